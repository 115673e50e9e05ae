// How fast a visible monitor appends monitored frames once it holds its 1,000 lines, against the
// floor of the rich-edit control itself, under the same conditions in the same process:
//   (a) frames per second of MonitorView::AddPacket,
//   (b) frames per second of two plain inserts and one trim per frame into an identical control,
//   (c) a / b, and (d) the cost per frame at a 1,000-line limit over the cost at 100 lines.
// Frames of 80 to 200 bytes, as the stand-in host makes them, come in bursts of 20 with the
// message loop run between bursts, so that each burst is painted once.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/WinApp.h"
#include "monitor/ChildFrame.h"
#include "res/resource.h"

namespace {

// The program's registry key and title; an MDI frame of the framework as the main window.
CWinApp app("VornMonitor");

const int kBurst = 20;
const int kFramesPerRound = 1000;
const int kRounds = 4;

// Monitored frames of 80 to 200 bytes, the same sequence in every run.
std::vector<std::string> MakeFrames(int count)
{
    const char* calls[] = {"AB1CD-3", "DL2XYZ", "OE3ABC-15", "G4DEF", "PA5GHI-1", "F6JKL", "HB9MNO-7"};
    const char* kinds[] = {"<UI pid=F0 Len=%d >", "<I C S2 R5 pid=F0 Len=%d >", "<RR R3 >", "<SABM P >"};
    unsigned seed = 12345;
    auto next = [&seed](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    std::vector<std::string> frames;
    for (int i = 0; i < count; ++i) {
        char header[160];
        char kind[40];
        const unsigned dataLength = 20 + next(110);
        wsprintfA(kind, kinds[next(4)], dataLength);
        wsprintfA(header, "%2u:Fm %s To %s Via %s* %s[%02u:%02u:%02u]\r", 1 + next(4), calls[next(7)],
                  calls[next(7)], calls[next(7)], kind, next(24), next(60), next(60));
        std::string frame = header;
        while (frame.size() < std::string(header).size() + dataLength)
            frame += static_cast<char>('a' + next(26));
        frame += "\r";
        if (frame.size() > 200)
            frame.resize(199), frame += "\r";
        frames.push_back(frame);
    }
    return frames;
}

void RunMessageLoop()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (!app.PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

double Seconds()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// One way of appending a burst of frames to a monitor window.
using Append = void (*)(CChildFrame& monitor, const std::string* frames, int count);

void AppendToMonitor(CChildFrame& monitor, const std::string* frames, int count)
{
    for (int i = 0; i < count; ++i)
        monitor.m_wndView.AddPacket(frames[i].data(), static_cast<int>(frames[i].size()), 1);
}

// The control's own floor: two inserts and, past the limit, one trim per frame, with the
// redrawing suspended for the burst and one repaint after it.
void AppendToControl(CChildFrame& monitor, const std::string* frames, int count)
{
    CRichEditCtrl& control = monitor.m_wndView.GetRichEditCtrl();
    control.SendMessage(WM_SETREDRAW, FALSE);
    control.SetReadOnly(FALSE);
    for (int i = 0; i < count; ++i) {
        const std::string& frame = frames[i];
        const size_t headerEnd = frame.find('\r') + 1;
        const std::string header = frame.substr(0, headerEnd), data = frame.substr(headerEnd);
        if (control.GetLineCount() > monitor.m_wndView.m_nBufferLines) {
            control.SetSel(0, static_cast<long>(frame.size()));
            monitor.m_wndView.RemoveSelection();
        }
        control.SetSel(-1, -1);
        control.ReplaceSel(header.c_str());
        control.ReplaceSel(data.c_str());
    }
    control.SetReadOnly(TRUE);
    control.SendMessage(WM_SETREDRAW, TRUE);
    control.Invalidate(FALSE);
}

// Seconds per frame for count frames, in bursts, with the message loop run between them.
double Measure(CChildFrame& monitor, Append append, const std::vector<std::string>& frames, size_t& next,
               int count)
{
    monitor.MDIActivate();
    RunMessageLoop();
    const double start = Seconds();
    for (int done = 0; done < count; done += kBurst) {
        if (next + kBurst > frames.size())
            next = 0;
        append(monitor, &frames[next], kBurst);
        next += kBurst;
        RunMessageLoop();
    }
    return (Seconds() - start) / count;
}

void FillToLimit(CChildFrame& monitor, Append append, const std::vector<std::string>& frames, size_t& next)
{
    CRichEditCtrl& control = monitor.m_wndView.GetRichEditCtrl();
    while (control.GetLineCount() <= monitor.m_wndView.m_nBufferLines)
        Measure(monitor, append, frames, next, kBurst);
}

CChildFrame* OpenMonitor(CMDIFrameWnd& main, int limit)
{
    static const HMENU childMenu = LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_CHILDFRAME));
    auto* monitor = static_cast<CChildFrame*>(main.CreateNewChild(RUNTIME_CLASS(CChildFrame), IDR_CHILDFRAME,
                                                                  childMenu, NULL));
    if (!monitor)
        return nullptr;
    monitor->m_wndView.m_nBufferLines = limit;
    // The view is 800x600 pixels.
    CRect client, frame;
    monitor->m_wndView.GetClientRect(&client);
    monitor->GetWindowRect(&frame);
    monitor->SetWindowPos(nullptr, 0, 0, frame.Width() + 800 - client.Width(),
                          frame.Height() + 600 - client.Height(), SWP_NOZORDER);
    return monitor;
}

}  // namespace

int main()
{
    app.SetRegistryKey("VornMonitor");
    auto* main = new CMDIFrameWnd;
    app.m_pMainWnd = main;
    if (!main->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        std::fprintf(stderr, "no main frame\n");
        return 1;
    }
    main->SetWindowPos(nullptr, 0, 0, 1000, 860, SWP_NOZORDER);
    main->ShowWindow(SW_SHOW);
    RunMessageLoop();

    CChildFrame* monitor = OpenMonitor(*main, 1000);
    CChildFrame* floor = OpenMonitor(*main, 1000);
    CChildFrame* small = OpenMonitor(*main, 100);
    if (!monitor || !floor || !small) {
        std::fprintf(stderr, "no monitor window\n");
        return 1;
    }
    const std::vector<std::string> frames = MakeFrames(4000);
    size_t next = 0;
    FillToLimit(*monitor, AppendToMonitor, frames, next);
    FillToLimit(*floor, AppendToControl, frames, next);
    FillToLimit(*small, AppendToMonitor, frames, next);

    // The three alternate, so that the machine's changing load falls on each alike.
    double monitorCost = 0, floorCost = 0, smallCost = 0;
    for (int round = 0; round < kRounds; ++round) {
        monitorCost += Measure(*monitor, AppendToMonitor, frames, next, kFramesPerRound) / kRounds;
        floorCost += Measure(*floor, AppendToControl, frames, next, kFramesPerRound) / kRounds;
        smallCost += Measure(*small, AppendToMonitor, frames, next, kFramesPerRound) / kRounds;
    }
    const double a = 1 / monitorCost, b = 1 / floorCost;
    std::printf("frames per burst %d, %d frames each after the monitors were full, view 800x600\n", kBurst,
                kFramesPerRound * kRounds);
    std::printf("(a) AddPacket at a 1,000-line limit:       %8.1f frames/s\n", a);
    std::printf("(b) control floor at a 1,000-line limit:   %8.1f frames/s\n", b);
    const double growth = monitorCost / smallCost;
    std::printf("(c) a / b:                                  %8.2f   (target >= 0.8: %s)\n", a / b,
                a / b >= 0.8 ? "met" : "NOT met");
    std::printf("(d) cost at 1,000 lines / cost at 100:      %8.2f   (target <= 1.5: %s; 100 lines: %.1f frames/s)\n",
                growth, growth <= 1.5 ? "met" : "NOT met", 1 / smallCost);
    main->DestroyWindow();
    return 0;
}
