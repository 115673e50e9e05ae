#include "bench/flood/FloodFloor.h"

#include <richedit.h>

#include <algorithm>
#include <string>

namespace flood {

namespace {

constexpr size_t kSocketRead = 1400;
constexpr COLORREF kHeadColour = 0xFF0000;

void SetColour(HWND edit, COLORREF colour)
{
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    if (!(format.dwEffects & CFE_AUTOCOLOR) && format.crTextColor == colour)
        return;
    format.dwMask = CFM_COLOR;
    format.dwEffects = 0;
    format.crTextColor = colour;
    SendMessageA(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

void CaretToEnd(HWND edit)
{
    const LRESULT end = SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0);
    CHARRANGE range = {static_cast<LONG>(end), static_cast<LONG>(end)};
    SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

// The monitor's append of one frame whose lines end with CR, with the control's painting
// suspended: line ends made LF, the oldest text trimmed over the limit, the header line and the
// data inserted in their colours, the view following the newest text; one repaint left for when
// the queue is idle, unless the control is covered, as a monitor behind a maximised one is.
void Append(HWND edit, const std::string& text, int lineLimit, bool covered)
{
    SendMessageA(edit, WM_SETREDRAW, FALSE, 0);
    std::string fixed = text;
    for (char& c : fixed)
        c = c == '\r' ? '\n' : c;
    const size_t headerEnd = fixed.find('\n');
    const std::string header = fixed.substr(0, headerEnd) + "\n";
    const std::string data = headerEnd == std::string::npos ? "" : fixed.substr(headerEnd + 1);

    CHARRANGE selection;
    SendMessageA(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    GETTEXTLENGTHEX lengthQuery = {GTL_DEFAULT, CP_ACP};
    SendMessageA(edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthQuery), 0);
    SendMessageA(edit, EM_SETREADONLY, FALSE, 0);
    const bool trim = SendMessageA(edit, EM_GETLINECOUNT, 0, 0) > lineLimit;
    if (trim) {
        SendMessageA(edit, EM_HIDESELECTION, TRUE, 0);
        CHARRANGE oldest = {0, static_cast<LONG>(fixed.size())};
        SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&oldest));
        // Removed with a dropped undo record, as the monitor removes it.
        SendMessageA(edit, EM_SETUNDOLIMIT, 1, 0);
        SendMessageA(edit, WM_CLEAR, 0, 0);
        SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);
        SendMessageA(edit, EM_SETUNDOLIMIT, 0, 0);
    }
    CaretToEnd(edit);
    SetColour(edit, kHeadColour);
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(header.c_str()));
    CaretToEnd(edit);
    if (!data.empty()) {
        SetColour(edit, GetSysColor(COLOR_WINDOWTEXT));
        SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(data.c_str()));
    }
    CaretToEnd(edit);
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
    if (trim)
        SendMessageA(edit, EM_HIDESELECTION, FALSE, 0);
    SendMessageA(edit, EM_SETREADONLY, TRUE, 0);
    SendMessageA(edit, WM_SETREDRAW, TRUE, 0);
    if (!covered)
        InvalidateRect(edit, NULL, FALSE);
}

bool Full(HWND edit, int lineLimit)
{
    return SendMessageA(edit, EM_GETLINECOUNT, 0, 0) > lineLimit;
}

// The frames appended between its start and its stop, and the time they took.
class Phase {
public:
    bool Started() const { return started_; }
    long Frames() const { return frames_; }
    void Start()
    {
        started_ = true;
        QueryPerformanceCounter(&start_);
    }
    void Count(long frames)
    {
        if (started_ && !stopped_)
            frames_ += frames;
    }
    void Stop()
    {
        if (started_ && !stopped_) {
            stopped_ = true;
            QueryPerformanceCounter(&end_);
        }
    }
    FloorRate Figures() const
    {
        FloorRate rate;
        rate.frames = frames_;
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        if (frames_ > 0 && end_.QuadPart > start_.QuadPart)
            rate.framesPerSecond = static_cast<double>(frames_) * static_cast<double>(frequency.QuadPart) /
                                   static_cast<double>(end_.QuadPart - start_.QuadPart);
        return rate;
    }

private:
    bool started_ = false, stopped_ = false;
    long frames_ = 0;
    LARGE_INTEGER start_ = {}, end_ = {};
};

void PumpQueue()
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The monitors' default font: 9-point Fixedsys, asked for as the monitor asks.
HFONT MonitorFont()
{
    LOGFONTA font = {};
    const HDC screen = GetDC(NULL);
    font.lfHeight = -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(NULL, screen);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = FIXED_PITCH | FF_DONTCARE;
    lstrcpyA(font.lfFaceName, "Fixedsys");
    return CreateFontIndirectA(&font);
}

HWND CreateMonitor(HWND parent, SIZE size, HFONT font)
{
    const HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "RichEdit20A", "",
                                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE |
                                          ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL | ES_SAVESEL | ES_SELECTIONBAR,
                                      0, 0, size.cx, size.cy, parent, NULL, GetModuleHandleA(NULL), NULL);
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // Lines wrap at the window's width, as in the rich-edit view.
    SendMessageA(edit, EM_SETTARGETDEVICE, 0, 0);
    // As in the monitor, the trimmed text is not kept for an undo.
    SendMessageA(edit, EM_SETUNDOLIMIT, 0, 0);
    return edit;
}

}  // namespace

FloorFigures MeasureFloor(const std::vector<sim_test::WireFrame>& frames, const std::vector<SIZE>& portSizes,
                          SIZE allPortsSize, int lineLimit, long everyFullFrames)
{
    LoadLibraryA("riched20.dll");
    const HWND window = CreateWindowExA(0, "Static", "flood floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                        0, 0, allPortsSize.cx + 16, allPortsSize.cy + 40, NULL, NULL,
                                        GetModuleHandleA(NULL), NULL);
    // The port controls lie behind the visible one, which is created last and so on top.
    const HFONT font = MonitorFont();
    std::vector<HWND> portControls;
    for (SIZE size : portSizes)
        portControls.push_back(CreateMonitor(window, size, font));
    const HWND all = CreateMonitor(window, allPortsSize, font);
    const int ports = static_cast<int>(portControls.size());
    SetWindowPos(all, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The visible control has the keyboard focus, as the program's active monitor has: the
    // control then moves its caret with every change of the selection.
    SetForegroundWindow(window);
    SetFocus(all);

    FloorFigures figures;
    Phase allFull, everyFull;
    for (size_t next = 0; next < frames.size() && everyFull.Frames() < everyFullFrames;) {
        size_t burstBytes = 0;
        long burstFrames = 0;
        for (; next < frames.size() && burstBytes < kSocketRead; ++next, ++burstFrames) {
            const sim_test::WireFrame& frame = frames[next];
            burstBytes += frame.header.size() + frame.text.size();
            const int port = frame.Port();
            if (port >= 0 && port < ports)
                Append(portControls[port], frame.text, lineLimit, true);
            Append(all, frame.text, lineLimit, false);
        }
        PumpQueue();
        allFull.Count(burstFrames);
        everyFull.Count(burstFrames);
        if (!allFull.Started() && Full(all, lineLimit))
            allFull.Start();
        if (!everyFull.Started() && std::all_of(portControls.begin(), portControls.end(),
                                                [&](HWND edit) { return Full(edit, lineLimit); })) {
            allFull.Stop();
            everyFull.Start();
        }
    }
    allFull.Stop();
    everyFull.Stop();
    figures.allFull = allFull.Figures();
    figures.everyFull = everyFull.Figures();
    DestroyWindow(window);
    DeleteObject(font);
    return figures;
}

}  // namespace flood
