// The main frame's window table against real child windows in a real MDI client: port
// information builds the heard list, "All Ports" and one monitor per port; monitored frames
// reach them; a modal monitor command holds a port information back until it is done.
#include "app/MainFrame.h"

#include "app/VornMonitorApp.h"
#include "heard/MheardChild.h"
#include "monitor/ChildFrame.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/app/TabTexts.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TempFiles.h"

#include <commctrl.h>
#include <commdlg.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Notes, in order, the child windows that the MDI client creates and destroys.
class ChildWindowEvents {
public:
    explicit ChildWindowEvents(HWND client) : m_client(client)
    {
        s_current = this;
        m_hook = ::SetWindowsHookExA(WH_CBT, OnCbt, NULL, ::GetCurrentThreadId());
    }
    ~ChildWindowEvents()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }
    ChildWindowEvents(const ChildWindowEvents&) = delete;
    ChildWindowEvents& operator=(const ChildWindowEvents&) = delete;

    std::vector<HWND> created;
    std::vector<HWND> destroyed;
    // Each event in order: 'c' for a creation, 'd' for a destruction.
    std::string sequence;

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam)
    {
        ChildWindowEvents* self = s_current;
        const auto hWnd = reinterpret_cast<HWND>(wParam);
        if (self && code == HCBT_CREATEWND &&
            reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->hwndParent == self->m_client) {
            self->created.push_back(hWnd);
            self->sequence += 'c';
        }
        if (self && code == HCBT_DESTROYWND && ::GetParent(hWnd) == self->m_client) {
            self->destroyed.push_back(hWnd);
            self->sequence += 'd';
        }
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }

    static ChildWindowEvents* s_current;
    HWND m_client;
    HHOOK m_hook;
};

ChildWindowEvents* ChildWindowEvents::s_current = nullptr;

using namespace shell_test;

// Notes which of the watched windows first receive a message, themselves or a window inside
// them: each once, in the order in which their first message came.
class FirstMessages {
public:
    explicit FirstMessages(std::vector<HWND> watched) : m_watched(std::move(watched))
    {
        s_current = this;
        m_hook = ::SetWindowsHookExA(WH_CALLWNDPROC, OnMessage, NULL, ::GetCurrentThreadId());
    }
    ~FirstMessages()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }
    FirstMessages(const FirstMessages&) = delete;
    FirstMessages& operator=(const FirstMessages&) = delete;

    std::vector<HWND> reached;

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam)
    {
        FirstMessages* self = s_current;
        const HWND target = reinterpret_cast<CWPSTRUCT*>(lParam)->hwnd;
        if (self && code == HC_ACTION) {
            for (HWND watched : self->m_watched) {
                const bool inside = target == watched || ::IsChild(watched, target);
                if (inside && std::find(self->reached.begin(), self->reached.end(), watched) ==
                                  self->reached.end())
                    self->reached.push_back(watched);
            }
        }
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }

    static FirstMessages* s_current;
    std::vector<HWND> m_watched;
    HHOOK m_hook;
};

FirstMessages* FirstMessages::s_current = nullptr;

// The whole text of a window, however long.
std::string FullTextOf(HWND hWnd)
{
    std::string text(::GetWindowTextLengthA(hWnd) + 1, '\0');
    text.resize(::GetWindowTextA(hWnd, &text[0], static_cast<int>(text.size())));
    return text;
}

std::vector<std::string> TitlesOf(const std::vector<HWND>& windows)
{
    std::vector<std::string> titles;
    for (HWND hWnd : windows)
        titles.push_back(FullTextOf(hWnd));
    return titles;
}

// A monitored frame as the host sends it for a station on the given port.
std::string MonitoredFrame(int port, const char* call)
{
    return " " + std::to_string(port) + ":Fm " + call +
           " To AB2EF Via AB3GH* <UI pid=F0 Len=12 >[14:03:27]\r" + "hello " + call + "\r";
}

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
{
    if (ClassOf(hWnd) != "#32770" || !::IsWindowVisible(hWnd))
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

// What happens while the save dialog of a monitor is open: a port information arrives, as the
// socket's notifications go on inside the dialog's own loop, and then a person answers the
// dialog with a file name.
struct DuringSaveDialog {
    CMainFrame* frame;
    const ChildWindowEvents* events;
    std::string path;
    std::string eventsWhileOpen = "not opened";

    static VOID CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD)
    {
        HWND dialog = NULL;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
        if (!dialog || !s_current)
            return;
        ::KillTimer(NULL, id);
        char portInfo[] = "1;A:New";
        s_current->frame->OnPortInfo(portInfo);
        s_current->eventsWhileOpen = s_current->events->sequence;
        const int kFileNameBox = 0x47c;
        ::SendMessageA(dialog, CDM_SETCONTROLTEXT, kFileNameBox,
                       reinterpret_cast<LPARAM>(s_current->path.c_str()));
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
    static DuringSaveDialog* s_current;
};

DuringSaveDialog* DuringSaveDialog::s_current = nullptr;

class WindowTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetVornRegistry();
        UseProgramKey();
        m_frame = LoadMainFrame();
        ASSERT_NE(nullptr, m_frame);
        m_frame->ActivateFrame(SW_SHOWNORMAL);
        theApp.mdiMenu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(129));
    }
    void TearDown() override
    {
        DestroyMainFrame(m_frame);
        m_frame = nullptr;
        ::DestroyMenu(theApp.mdiMenu);
        theApp.mdiMenu = NULL;
    }

    // Hands the text to the frame as the host link does: in a writable buffer.
    void PortInfo(const std::string& text)
    {
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        m_frame->OnPortInfo(buffer.data());
        PumpApp(20);  // the titles reach the captions at idle time
    }
    void Dispatch(const std::string& frame, int port)
    {
        std::vector<char> buffer(frame.begin(), frame.end());
        buffer.push_back('\0');
        m_frame->DispatchPacket(buffer.data(), static_cast<int>(frame.size()), port);
    }

    HWND Client() const { return m_frame->m_hWndMDIClient; }
    std::vector<HWND> Children() const
    {
        std::vector<HWND> children;
        for (HWND h = ::GetTopWindow(Client()); h; h = ::GetWindow(h, GW_HWNDNEXT))
            children.push_back(h);
        return children;
    }
    std::string MonitorText(CChildFrame* monitor) { return FullTextOf(monitor->m_wndView.m_hWnd); }
    int HeardRows()
    {
        HWND list = ::FindWindowExA(m_frame->m_pMheard->m_wndView.m_hWnd, NULL, WC_LISTVIEWA, NULL);
        return list ? static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : -1;
    }

    CMainFrame* m_frame = nullptr;
};

TEST_F(WindowTableTest, PortInformationGivesTheWindowsAndTheirTitlesInCreationOrder)
{
    std::string manyPorts = "150";
    std::vector<std::string> hundredTitles = {"Mheard", "All Ports"};
    for (int port = 0; port < 150; ++port) {
        manyPorts += ";" + std::to_string(port) + ":Port " + std::to_string(port);
        if (port < 100)
            hundredTitles.push_back("Port " + std::to_string(port));
    }
    const struct {
        std::string earlier;  // an answer before, if any
        std::string text;
        std::vector<std::string> titles;
    } cases[] = {
        {"", "2;A:first;B:second", {"Mheard", "All Ports", "first", "second"}},
        {"", "1;NoColon", {"Mheard", "All Ports", "NoColon"}},
        {"", "1;A:B:C", {"Mheard", "All Ports", "B:C"}},
        {"", "2;;A;;B;", {"Mheard", "All Ports", "A", "B"}},
        {"", "0", {"Mheard", "All Ports"}},
        {"", "", {"Mheard", "All Ports"}},
        {"", "-2;A;B", {"Mheard", "All Ports"}},
        {"", "1;A;B;C", {"Mheard", "All Ports", "A"}},
        {"", "3;A:", {"Mheard", "All Ports", "", "", ""}},
        {"3;X;Y;Z", "3;A;B", {"Mheard", "All Ports", "A", "B", "Z"}},
        {"", manyPorts, hundredTitles},
        {"", "1;P:" + std::string(298, 'd'), {"Mheard", "All Ports", std::string(177, 'd')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("port information \"" + c.text.substr(0, 40) + "\"");
        if (!c.earlier.empty())
            PortInfo(c.earlier);
        ChildWindowEvents events(Client());
        PortInfo(c.text);
        EXPECT_EQ(c.titles, TitlesOf(events.created));
        EXPECT_EQ(c.titles.size(), Children().size());
        ASSERT_NE(nullptr, m_frame->m_pAllPorts);
        EXPECT_TRUE(::IsZoomed(m_frame->m_pAllPorts->m_hWnd));
        EXPECT_EQ(m_frame->m_pAllPorts->m_hWnd, m_frame->MDIGetActive()->m_hWnd);
        ASSERT_NE(nullptr, m_frame->m_pMheard);
        EXPECT_EQ(events.created[0], m_frame->m_pMheard->m_hWnd);
        // The tab strip shows the windows in the same order, "All Ports" selected.
        EXPECT_EQ(c.titles, TabTexts(m_frame->m_wndMDITabs));
        EXPECT_EQ(1, m_frame->m_wndMDITabs.GetCurSel());
        TearDown();
        SetUp();
    }
}

TEST_F(WindowTableTest, NextAnswerDestroysTheEarlierWindowsFirstPortsInOrder)
{
    PortInfo("2;A;B");
    const HWND port0 = m_frame->m_pPortMonitor[0]->m_hWnd;
    const HWND port1 = m_frame->m_pPortMonitor[1]->m_hWnd;
    const HWND mheard = m_frame->m_pMheard->m_hWnd;
    const HWND allPorts = m_frame->m_pAllPorts->m_hWnd;

    ChildWindowEvents events(Client());
    PortInfo("1;C");
    EXPECT_EQ((std::vector<HWND>{port0, port1, mheard, allPorts}), events.destroyed);
    EXPECT_EQ("ddddccc", events.sequence);
    EXPECT_EQ((std::vector<std::string>{"Mheard", "All Ports", "C"}), TitlesOf(events.created));
    EXPECT_EQ(nullptr, m_frame->m_pPortMonitor[1]);
}

TEST_F(WindowTableTest, AnAnswerAfterOneWithoutPortsLeavesNoEarlierWindow)
{
    PortInfo("0");
    ASSERT_EQ(2u, Children().size());
    const HWND mheard = m_frame->m_pMheard->m_hWnd;
    const HWND allPorts = m_frame->m_pAllPorts->m_hWnd;
    ChildWindowEvents events(Client());
    PortInfo("1;A");
    EXPECT_EQ((std::vector<HWND>{mheard, allPorts}), events.destroyed);
    EXPECT_EQ(3u, Children().size());
}

TEST_F(WindowTableTest, FrameReachesItsPortsMonitorThenAllPortsThenTheHeardList)
{
    PortInfo("2;A:first;B:second");
    const HWND port0 = m_frame->m_pPortMonitor[0]->m_hWnd;
    const HWND port1 = m_frame->m_pPortMonitor[1]->m_hWnd;
    const HWND allPorts = m_frame->m_pAllPorts->m_hWnd;
    const HWND mheard = m_frame->m_pMheard->m_hWnd;
    {
        FirstMessages order({port0, port1, allPorts, mheard});
        Dispatch(MonitoredFrame(1, "AB1CD"), 1);
        EXPECT_EQ((std::vector<HWND>{port1, allPorts, mheard}), order.reached);
    }
    PumpApp(20);
    EXPECT_NE(std::string::npos, MonitorText(m_frame->m_pPortMonitor[1]).find("hello AB1CD"));
    EXPECT_NE(std::string::npos, MonitorText(m_frame->m_pAllPorts).find("hello AB1CD"));
    EXPECT_EQ(std::string::npos, MonitorText(m_frame->m_pPortMonitor[0]).find("hello AB1CD"));
    EXPECT_EQ(1, HeardRows());
}

TEST_F(WindowTableTest, FrameForNoOpenPortMonitorStillReachesAllPortsAndTheHeardList)
{
    PortInfo("2;A;B");
    m_frame->m_pPortMonitor[0]->SendMessage(WM_CLOSE);  // the user closes port 0's monitor
    PumpApp(20);
    ASSERT_EQ(nullptr, m_frame->m_pPortMonitor[0]);

    const struct {
        int port;
        const char* call;
    } cases[] = {{0, "CL0SD"}, {-1, "NEG1"}, {2, "CNT2"}, {100, "TBL100"}, {1000, "FAR1K"}};
    int rows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "port " << c.port);
        Dispatch(MonitoredFrame(c.port, c.call), c.port);
        EXPECT_NE(std::string::npos, MonitorText(m_frame->m_pAllPorts).find(c.call));
        EXPECT_EQ(std::string::npos, MonitorText(m_frame->m_pPortMonitor[1]).find(c.call));
        EXPECT_EQ(++rows, HeardRows());
    }

    // The closed monitor comes back with the next answer, and nothing is destroyed twice.
    ChildWindowEvents events(Client());
    PortInfo("2;A;B");
    EXPECT_EQ(3u, events.destroyed.size());
    EXPECT_EQ(4u, Children().size());
    EXPECT_NE(nullptr, m_frame->m_pPortMonitor[0]);
}

TEST_F(WindowTableTest, NothingIsRoutedBeforeTheFirstAnswerOrWhileClosing)
{
    Dispatch(MonitoredFrame(0, "EARLY"), 0);  // no window to reach yet
    EXPECT_TRUE(Children().empty());

    PortInfo("1;A");
    m_frame->m_bClosing = TRUE;
    Dispatch(MonitoredFrame(0, "LATE"), 0);
    EXPECT_EQ(std::string::npos, MonitorText(m_frame->m_pAllPorts).find("LATE"));
    EXPECT_EQ(std::string::npos, MonitorText(m_frame->m_pPortMonitor[0]).find("LATE"));
    EXPECT_EQ(0, HeardRows());

    PortInfo("1;A");  // a new answer opens the routing again
    EXPECT_FALSE(m_frame->m_bClosing);
    Dispatch(MonitoredFrame(0, "AGAIN"), 0);
    EXPECT_NE(std::string::npos, MonitorText(m_frame->m_pPortMonitor[0]).find("AGAIN"));
}

TEST_F(WindowTableTest, PortInformationIsHeldUntilTheLastModalCommandIsDone)
{
    PortInfo("1;Old");
    const std::vector<HWND> before = Children();
    ChildWindowEvents events(Client());
    {
        CMainFrame::ModalCommandGuard outer(m_frame);
        {
            CMainFrame::ModalCommandGuard inner(m_frame);
            PortInfo("1;Held");
            PortInfo("2;First:one;Second:two");  // the latest answer is the one that counts
            EXPECT_TRUE(events.sequence.empty());
        }
        EXPECT_TRUE(events.sequence.empty());  // one command still runs
        EXPECT_EQ(before, Children());
    }
    PumpApp(20);
    EXPECT_EQ("dddcccc", events.sequence);
    EXPECT_EQ((std::vector<std::string>{"Mheard", "All Ports", "one", "two"}),
              TitlesOf(events.created));
}

}  // namespace

namespace {

TEST_F(WindowTableTest, PortInformationDuringAMonitorsSaveDialogWaitsUntilTheTextIsSaved)
{
    PortInfo("1;A:Old");
    Dispatch(MonitoredFrame(0, "SAVED1"), 0);
    const std::string path = testing_support::TempPath("vorn-window-table-save.rtf");
    ::DeleteFileA(path.c_str());

    ChildWindowEvents events(Client());
    DuringSaveDialog during{m_frame, &events, path};
    DuringSaveDialog::s_current = &during;
    const UINT_PTR timer = ::SetTimer(NULL, 0, 50, DuringSaveDialog::OnTimer);
    ASSERT_EQ(m_frame->m_pAllPorts, m_frame->MDIGetActive());
    m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);  // "Save..." on the active monitor
    ::KillTimer(NULL, timer);
    DuringSaveDialog::s_current = nullptr;
    PumpApp(20);

    EXPECT_EQ("", during.eventsWhileOpen);  // no window went or came while the dialog was open
    std::string saved;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        saved.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
        std::fclose(file);
    }
    EXPECT_NE(std::string::npos, saved.find("hello SAVED1"));  // the old view's text
    EXPECT_EQ("dddccc", events.sequence);
    EXPECT_EQ((std::vector<std::string>{"Mheard", "All Ports", "New"}), TitlesOf(events.created));
    ::DeleteFileA(path.c_str());
}

}  // namespace
