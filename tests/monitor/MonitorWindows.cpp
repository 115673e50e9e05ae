/*
 * Drives real monitor windows inside the test program and reads back what they show. One main
 * frame is made at first use and serves as owner; it adds each request of a monitor to a record
 * that tests clear and compare. Opened monitors are remembered by window handle, so that closing
 * them at the end of a test copes with those already gone. Messages run through the application's
 * own loop, and the text helpers work on character positions of the rich edit control.
 */
#include "tests/monitor/MonitorWindows.h"

#include <ostream>

#include "tests/support/AppPump.h"

namespace monitor_test {

namespace {

std::vector<HWND>& OpenedMonitors()
{
    static std::vector<HWND> monitors;
    return monitors;
}

}  // namespace

bool MonitorsOwner::HoldClose(CMDIChildWnd* pMonitor)
{
    calls.push_back({'h', pMonitor});
    return holdCloses;
}

void MonitorsOwner::OnChildClosed(CMDIChildWnd* pChild)
{
    calls.push_back({'c', pChild});
}

void MonitorsOwner::BeginModalCommand(CMDIChildWnd* pMonitor)
{
    calls.push_back({'b', pMonitor});
}

void MonitorsOwner::EndModalCommand(CMDIChildWnd* pMonitor)
{
    calls.push_back({'e', pMonitor});
}

std::ostream& operator<<(std::ostream& out, const MonitorsOwner::Call& call)
{
    return out << "{'" << call.what << "', " << static_cast<const void*>(call.monitor) << "}";
}

CWinApp& App()
{
    return kit_test::App();
}

MonitorsOwner& MainFrame()
{
    // Made once and kept to the end of the program. The pump in here needs only the application
    // object; calling MainFrame() again from inside would re-enter this initialisation.
    static MonitorsOwner* frame = [] {
        MonitorsOwner* main = kit_test::OpenFrame<MonitorsOwner>();
        if (main) {
            main->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER);
            Pump();
        }
        return main;
    }();
    return *frame;
}

CChildFrame* OpenMonitor(const CRuntimeClass* pClass)
{
    auto* frame = static_cast<CChildFrame*>(MainFrame().CreateNewChild(pClass, 129, ChildMenu(), NULL));
    if (frame)
        OpenedMonitors().push_back(frame->m_hWnd);
    return frame;
}

void CloseMonitors()
{
    for (HWND monitor : OpenedMonitors()) {
        // The lookup gives null for a window that a test has already closed, and the cast passes
        // the null on, so such a handle is skipped.
        if (auto* frame = DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(monitor)))
            frame->MDIDestroy();
    }
    OpenedMonitors().clear();
    Pump(0);
}

bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs)
{
    return testing_support::PumpAppUntil(App(), done, timeoutMs);
}

void Pump(unsigned milliseconds)
{
    // The condition never holds, so the queue runs until the time is up.
    PumpUntil([] { return false; }, milliseconds);
}

void PostKey(HWND hWnd, UINT message, UINT vk, bool alt)
{
    const bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
    // The layout of a key message: repeat count 1 in the low word, the scan code from bit 16, Alt
    // in bit 29. A release also sets bits 30 and 31, for a key that was down and is now going up.
    LPARAM lParam = 1 | (static_cast<LPARAM>(MapVirtualKeyA(vk, 0)) << 16);
    if (alt)
        lParam |= 1 << 29;
    if (up)
        lParam |= (1u << 30) | (1u << 31);
    PostMessageA(hWnd, message, vk, lParam);
}

std::ostream& operator<<(std::ostream& out, const ColourRun& run)
{
    std::string shown;
    for (char c : run.text)
        shown += c == '\n' ? std::string("\\n") : std::string(1, c);
    char colour[16];
    wsprintfA(colour, "%06X", static_cast<unsigned>(run.colour));
    return out << "{\"" << shown << "\", 0x" << colour << "}";
}

std::string Text(CRichEditCtrl& control)
{
    const long length = control.GetTextLengthEx(GTL_DEFAULT);
    // One character more than the text, for the NUL that EM_GETTEXTRANGE writes; the resize takes
    // it off again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    TEXTRANGEA range = {{0, length}, &text[0]};
    control.SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    text.resize(static_cast<size_t>(length));
    // One character replaces one, so an index into the result is still a position in the control;
    // Runs depends on that.
    for (char& c : text)
        if (c == '\r')
            c = '\n';
    return text;
}

std::vector<ColourRun> Runs(CRichEditCtrl& control)
{
    const CHARRANGE kept = Selection(control);
    const std::string text = Text(control);
    std::vector<ColourRun> runs;
    for (long i = 0; i < static_cast<long>(text.size()); ++i) {
        // Selecting a single character makes the format returned that character's own, not a
        // mixture over a longer range.
        control.SetSel(i, i + 1);
        CHARFORMATA format = {};
        control.GetSelectionCharFormat(format);
        const COLORREF colour =
            format.dwEffects & CFE_AUTOCOLOR ? GetSysColor(COLOR_WINDOWTEXT) : format.crTextColor;
        if (runs.empty() || runs.back().colour != colour)
            runs.push_back({"", colour});
        runs.back().text += text[static_cast<size_t>(i)];
    }
    CHARRANGE back = kept;
    control.SetSel(back);
    return runs;
}

CHARRANGE Selection(CRichEditCtrl& control)
{
    CHARRANGE selection = {-1, -1};
    control.GetSel(selection);
    return selection;
}

void Fill(CRichEditCtrl& control, const std::string& text)
{
    // Read-only is lifted just for the insertion and set afterwards, whatever the state was
    // before.
    control.SetReadOnly(FALSE);
    control.SetSel(-1, -1);
    control.ReplaceSel(text.c_str());
    control.SetReadOnly(TRUE);
}

}  // namespace monitor_test
