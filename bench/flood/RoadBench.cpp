// The road of a monitored frame through the program, step by step: the program's main frame and
// windows in this process, fed by corvane-sim over 127.0.0.1 as fast as the socket takes the
// frames and at a rate that the program keeps up with, read by the host link's receive machine on an asynchronous socket as the program's
// socket reads, and the application's message loop run here with each of its steps timed: the
// socket read, the three appends of each frame, the idle pass after each notification (command
// update and the frames' titles), the paint and the rest; and the monitors' rich-edit messages.
// Measures once every monitor is full. Not a test: it prints its figures.
//
// flood_road_bench [--ports N,N,...] [--road-rates R,R,...] [--road-seconds S], a rate of 0 being
// the host's full speed; other options are the flood benchmark's and are passed over.
#include "app/MainFrame.h"
#include "bench/flood/FloodOptions.h"
#include "app/VornMonitorApp.h"
#include "framework/AfxConstants.h"
#include "framework/Socket.h"
#include "heard/MheardChild.h"
#include "host/CvnReceiveMachine.h"
#include "monitor/ChildFrame.h"
#include "res/resource.h"
#include "tests/e2e/Session.h"
#include "tests/e2e/Settings.h"

#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kLineLimit = 1000;

double Now()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The steps of the road, in the order they are printed.
enum Step {
    kRead,          // the socket's recv
    kNotification,  // the rest of the read notification: its delivery and the frame cut
    kPortAppend,    // MonitorView::AddPacket on the frame's port monitor
    kAllAppend,     // MonitorView::AddPacket on All Ports
    kHeardMerge,    // MheardView::AddPacket
    kIdleUpdate,    // the first idle pass: command update and the frames' titles
    kIdleLater,     // the idle passes after the first (temporary objects)
    kPaint,         // WM_PAINT of any window
    kOther,         // every other message
    kRetrieve,      // GetMessage and PeekMessage, the waits for a message included
    kSteps
};

const char* const kStepNames[kSteps] = {
    "socket read (recv)",
    "notification: delivery, frame cut",
    "port monitor's AddPacket",
    "All Ports' AddPacket",
    "heard list's AddPacket",
    "idle: command update, titles",
    "idle: later passes",
    "paint (WM_PAINT)",
    "other messages",
    "message retrieval and waits",
};

struct Timings {
    double seconds[kSteps] = {};
    long frames = 0, reads = 0, notifications = 0, idlePasses = 0, paints = 0;
    bool measuring = false;

    void Add(Step step, double from)
    {
        if (measuring)
            seconds[step] += Now() - from;
    }
};

Timings g_timings;

struct MessageCost {
    long count = 0;
    double seconds = 0;
};

// The paints, by the window that handled them.
std::map<std::string, MessageCost> g_paintCosts;
HWND g_allPortsControl = NULL;
std::vector<HWND> g_portControls;

std::string WindowKind(HWND hwnd)
{
    if (hwnd == g_allPortsControl)
        return "All Ports monitor";
    if (std::find(g_portControls.begin(), g_portControls.end(), hwnd) != g_portControls.end())
        return "port monitor";
    char name[64] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

void AddCost(std::map<std::string, MessageCost>& costs, HWND hwnd, double from)
{
    if (!g_timings.measuring)
        return;
    const double seconds = Now() - from;
    MessageCost& cost = costs[WindowKind(hwnd)];
    ++cost.count;
    cost.seconds += seconds;
}

void PrintWindowCosts(const char* what, const std::map<std::string, MessageCost>& costs, long frames)
{
    std::printf("  %s, by window:%*s count/frame     us/frame\n", what, static_cast<int>(34 - std::strlen(what)), "");
    for (const auto& [kind, cost] : costs)
        std::printf("    %-42s %10.2f %12.1f\n", kind.c_str(), double(cost.count) / frames, 1e6 * cost.seconds / frames);
}

// The messages that the monitors' rich-edit controls handle while measuring: each control's
// window procedure is wrapped by one that times every message it is sent, by message number.
// By message number and, for some, what it asks: a caret or a range, redrawing off or on.
std::map<std::pair<UINT, int>, MessageCost> g_messageCosts;
std::map<HWND, WNDPROC> g_wrapped;
int g_messageDepth = 0;

LRESULT CALLBACK TimedControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC original = g_wrapped[hwnd];
    if (!g_timings.measuring || g_messageDepth > 0)
        return CallWindowProcA(original, hwnd, message, wParam, lParam);
    ++g_messageDepth;
    const double start = Now();
    const LRESULT result = CallWindowProcA(original, hwnd, message, wParam, lParam);
    // Apart from WM_SETREDRAW, whose kind is off or on, a message's kind is which of its kind
    // it is since redrawing was last switched off, at the start of an append.
    static std::map<UINT, int> sinceRedrawOff;
    if (message == WM_SETREDRAW && !wParam)
        sinceRedrawOff.clear();
    const int kind = message == WM_SETREDRAW ? wParam != FALSE : std::min(sinceRedrawOff[message]++, 9);
    MessageCost& cost = g_messageCosts[{message, kind}];
    ++cost.count;
    cost.seconds += Now() - start;
    --g_messageDepth;
    return result;
}

void WrapControl(CChildFrame* monitor)
{
    const HWND control = monitor ? monitor->m_wndView.m_hWnd : NULL;
    if (control == NULL || g_wrapped.count(control))
        return;
    g_wrapped[control] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TimedControlProc)));
}

const char* MessageName(UINT message)
{
    static const std::map<UINT, const char*> names = {
        {WM_SETREDRAW, "WM_SETREDRAW"},         {WM_PAINT, "WM_PAINT"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},       {WM_CLEAR, "WM_CLEAR"},
        {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"}, {WM_IDLEUPDATECMDUI, "WM_IDLEUPDATECMDUI"},
        {WM_NCPAINT, "WM_NCPAINT"},             {EM_EXGETSEL, "EM_EXGETSEL"},
        {EM_EXSETSEL, "EM_EXSETSEL"},           {EM_GETTEXTLENGTHEX, "EM_GETTEXTLENGTHEX"},
        {EM_SETREADONLY, "EM_SETREADONLY"},     {EM_GETLINECOUNT, "EM_GETLINECOUNT"},
        {EM_HIDESELECTION, "EM_HIDESELECTION"}, {EM_GETCHARFORMAT, "EM_GETCHARFORMAT"},
        {EM_SETCHARFORMAT, "EM_SETCHARFORMAT"}, {EM_REPLACESEL, "EM_REPLACESEL"},
        {EM_SCROLLCARET, "EM_SCROLLCARET"},     {EM_SETUNDOLIMIT, "EM_SETUNDOLIMIT"},
        {EM_EMPTYUNDOBUFFER, "EM_EMPTYUNDOBUFFER"}, {EM_POSFROMCHAR, "EM_POSFROMCHAR"},
        {EM_GETSCROLLPOS, "EM_GETSCROLLPOS"},   {EM_SETSCROLLPOS, "EM_SETSCROLLPOS"},
    };
    const auto found = names.find(message);
    return found == names.end() ? nullptr : found->second;
}

void PrintMessageCosts(long frames)
{
    std::printf("  the monitors' rich-edit controls, by message (#n: its n-th in an append): count/frame us/frame\n");
    for (const auto& [key, cost] : g_messageCosts) {
        const auto [message, kind] = key;
        const char* name = MessageName(message);
        char text[64];
        if (name == nullptr)
            std::snprintf(text, sizeof text, "0x%04X", message);
        else if (message == WM_SETREDRAW)
            std::snprintf(text, sizeof text, "%s %s", name, kind ? "TRUE" : "FALSE");
        else
            std::snprintf(text, sizeof text, "%s #%d", name, kind + 1);
        std::printf("    %-42s %10.2f %12.1f\n", text, double(cost.count) / frames, 1e6 * cost.seconds / frames);
    }
}

// The host link's socket with each step of its read notification timed: the receive machine's
// pass, with the reads and the main frame's routing of each frame done as the program does them.
class TimedSocket : public CAsyncSocket {
public:
    explicit TimedSocket(CMainFrame& frame) : frame_(frame) {}
    bool notified = false;  // a read notification ran since this was last cleared
    double framesTime = 0;  // the time of the frames' routing in the current notification

protected:
    // As the program's socket: the connect asks for the port information.
    void OnConnect(int) override
    {
        const CvnFrameHeader request = CvnPortInfoRequest();
        Send(&request, sizeof request, 0);
    }
    void OnReceive(int nErrorCode) override
    {
        notified = true;
        CAsyncSocket::OnReceive(nErrorCode);
        Link link(*this);
        machine_.RunPass(link);
    }

private:
    class Link : public CvnReceiveLink {
    public:
        explicit Link(TimedSocket& socket) : socket_(socket) {}
        int Read(char* buffer, int length) override
        {
            const double start = Now();
            const int read = socket_.Receive(buffer, length, 0);
            g_timings.Add(kRead, start);
            socket_.framesTime += Now() - start;
            if (g_timings.measuring && read > 0)
                ++g_timings.reads;
            return read;
        }
        void PortInfo(char* text) override { socket_.frame_.OnPortInfo(text); }
        // As CMainFrame::DispatchPacket routes it, each consumer timed.
        void MonitoredFrame(char* data, int length, int port) override
        {
            CMainFrame& frame = socket_.frame_;
            const double start = Now();
            if (frame.m_bClosing)
                return;
            double from = Now();
            if (port >= 0 && port < frame.m_nPorts && frame.m_pPortMonitor[port])
                frame.m_pPortMonitor[port]->m_wndView.AddPacket(data, length, port);
            g_timings.Add(kPortAppend, from);
            from = Now();
            if (frame.m_pAllPorts)
                frame.m_pAllPorts->m_wndView.AddPacket(data, length, port);
            g_timings.Add(kAllAppend, from);
            from = Now();
            if (frame.m_pMheard)
                frame.m_pMheard->m_wndView.AddPacket(data, length, port);
            g_timings.Add(kHeardMerge, from);
            if (g_timings.measuring)
                ++g_timings.frames;
            socket_.framesTime += Now() - start;
        }
        void SendMonitoringRequest() override
        {
            const CvnFrameHeader request = CvnMonitoringRequest();
            socket_.Send(&request, sizeof request, 0);
        }

    private:
        TimedSocket& socket_;
    };

    CMainFrame& frame_;
    CvnReceiveMachine machine_;
};

// The idle pass of the application's message loop, timed.
BOOL IdlePass(LONG count)
{
    const double from = Now();
    if (count == 0 && g_timings.measuring)
        ++g_timings.idlePasses;
    const BOOL more = theApp.OnIdle(count);
    g_timings.Add(count == 0 ? kIdleUpdate : kIdleLater, from);
    return more;
}

// The application's message loop, each step timed, until the condition holds.
template <typename Condition>
void RunLoop(TimedSocket& socket, Condition done)
{
    MSG msg;
    LONG idleCount = 0;
    while (!done()) {
        double from = Now();
        while (!PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            g_timings.Add(kRetrieve, from);
            if (!IdlePass(idleCount++))
                break;
            from = Now();
        }
        from = Now();
        if (!GetMessageA(&msg, NULL, 0, 0))
            return;
        g_timings.Add(kRetrieve, from);
        from = Now();
        socket.notified = false;
        socket.framesTime = 0;
        if (!theApp.PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (socket.notified) {
            if (g_timings.measuring) {
                g_timings.seconds[kNotification] += Now() - from - socket.framesTime;
                ++g_timings.notifications;
            }
        } else if (msg.message == WM_PAINT) {
            AddCost(g_paintCosts, msg.hwnd, from);
            g_timings.Add(kPaint, from);
            if (g_timings.measuring)
                ++g_timings.paints;
        } else {
            g_timings.Add(kOther, from);
        }
        // Painting and the system timer do not restart the idle pass; no mouse moves here.
        if (msg.message != WM_PAINT && msg.message != 0x0118)
            idleCount = 0;
    }
}

long LineCount(CChildFrame* monitor)
{
    return monitor ? monitor->m_wndView.GetRichEditCtrl().GetLineCount() : 0;
}

bool MonitorsFull(const CMainFrame& frame)
{
    if (frame.m_nPorts == 0 || LineCount(frame.m_pAllPorts) <= kLineLimit)
        return false;
    for (int port = 0; port < frame.m_nPorts; ++port) {
        if (LineCount(frame.m_pPortMonitor[port]) <= kLineLimit)
            return false;
    }
    return true;
}

void PrintTimings(unsigned ports, unsigned rate, double wall)
{
    const Timings& t = g_timings;
    const std::string host = rate == 0 ? "at full speed" : "at " + std::to_string(rate) + " frames/s";
    std::printf("road on %u ports, host %s, every monitor full: %ld frames in %.1f s, %.1f frames/s; "
                "%ld reads (%.2f frames each), %ld read notifications, %ld idle passes, %ld paints\n",
                ports, host.c_str(), t.frames, wall, t.frames / wall, t.reads, t.reads ? double(t.frames) / t.reads : 0.0,
                t.notifications, t.idlePasses, t.paints);
    std::printf("  %-42s %12s %8s\n", "step", "us/frame", "share");
    double total = 0;
    for (int step = 0; step < kSteps; ++step) {
        total += t.seconds[step];
        std::printf("  %-42s %12.1f %7.1f%%\n", kStepNames[step], 1e6 * t.seconds[step] / t.frames,
                    100 * t.seconds[step] / wall);
    }
    std::printf("  %-42s %12.1f %7.1f%%\n", "all steps", 1e6 * total / t.frames, 100 * total / wall);
}

void MeasureRoad(unsigned ports, unsigned rate, unsigned seconds)
{
    e2e::Session session;
    if (!session.StartHost({"--seed", "1", "--rate", std::to_string(rate), "--ports", flood::PortsText(ports)})) {
        std::printf("road on %u ports: the host did not start\n", ports);
        return;
    }
    auto* frame = new CMainFrame;
    theApp.m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        std::printf("road on %u ports: no main frame\n", ports);
        return;
    }
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    g_timings = Timings();
    g_wrapped.clear();
    {
        TimedSocket socket(*frame);
        socket.Create(0, SOCK_STREAM, FD_READ | FD_CONNECT | FD_CLOSE, NULL);
        const DWORD port = e2e::StoredNumber("SETTINGS", "Port").value_or(0);
        socket.Connect("127.0.0.1", port);

        const double filling = Now();
        RunLoop(socket, [&] { return MonitorsFull(*frame) || Now() - filling > 900; });
        if (!MonitorsFull(*frame)) {
            std::printf("road on %u ports: the monitors did not fill\n", ports);
        } else {
            WrapControl(frame->m_pAllPorts);
            g_allPortsControl = frame->m_pAllPorts->m_wndView.m_hWnd;
            g_portControls.clear();
            for (int port = 0; port < frame->m_nPorts; ++port) {
                WrapControl(frame->m_pPortMonitor[port]);
                g_portControls.push_back(frame->m_pPortMonitor[port]->m_wndView.m_hWnd);
            }
            g_messageCosts.clear();
            g_paintCosts.clear();
            g_timings.measuring = true;
            const double start = Now();
            RunLoop(socket, [&] { return Now() - start > seconds; });
            g_timings.measuring = false;
            PrintTimings(ports, rate, Now() - start);
            PrintWindowCosts("paints", g_paintCosts, g_timings.frames);
            PrintMessageCosts(g_timings.frames);
        }
        socket.Close();
    }
    frame->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    std::vector<unsigned> portCounts = {8, 2};
    std::vector<unsigned> rates = {0, 100};
    unsigned seconds = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--ports")
            portCounts = flood::NumberList(argv[i + 1]);
        else if (option == "--road-rates")
            rates = flood::NumberList(argv[i + 1]);
        else if (option == "--road-seconds")
            seconds = static_cast<unsigned>(std::atoi(argv[i + 1]));
    }
    AfxSocketInit();
    theApp.SetRegistryKey("VornMonitor");
    theApp.mdiMenu = LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_CHILDFRAME));
    for (unsigned ports : portCounts) {
        for (unsigned rate : rates)
            MeasureRoad(ports, rate, seconds);
    }
    return 0;
}
