// The flood benchmark: corvane-sim at increasing rates on 8 ports and on 2 against
// VornMonitor.exe as a user runs it, and the floor of the same appends on as many bare rich-edit
// controls as the program has monitors, in one process. Prints, per rate, the frames the program
// keeps up with and its worst response time, the ratios against the targets, and its memory and
// object counts after 10,000 frames and after 200,000. Not a test: it measures.
//
// flood_bench [--ports N,N,...] [--minute SECONDS] [--long FRAMES] [--long-rate R] [--rates R,R,...]
//             [--floor-size WxH]
#include "bench/flood/FloodFloor.h"
#include "bench/flood/FloodOptions.h"
#include "tests/e2e/Session.h"
#include "tests/e2e/Settings.h"
#include "tests/support/LoopbackListener.h"

#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <future>

namespace {

using e2e::Session;
using e2e::WaitFor;
using flood::NumberList;
using flood::PortsText;

constexpr int kLineLimit = 1000;
constexpr unsigned kFillPatience = 600000;

struct Plan {
    std::vector<unsigned> portCounts = {8, 2};  // the long run has the first
    unsigned minuteSeconds = 60;
    long longFrames = 200000;
    unsigned longRate = 0;  // frames/s of the long run; 0: the highest rate kept up with
    std::vector<unsigned> rates = {50, 100, 150, 200, 400, 800, 1600, 2000};
    SIZE floorSize = {0, 0};  // the floor's size when no rate run measured the program's
};

Plan ReadPlan(int argc, char** argv)
{
    Plan plan;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--minute")
            plan.minuteSeconds = static_cast<unsigned>(std::atoi(argv[i + 1]));
        else if (option == "--long")
            plan.longFrames = std::atol(argv[i + 1]);
        else if (option == "--long-rate")
            plan.longRate = static_cast<unsigned>(std::atoi(argv[i + 1]));
        else if (option == "--floor-size")
            std::sscanf(argv[i + 1], "%ldx%ld", &plan.floorSize.cx, &plan.floorSize.cy);
        else if (option == "--rates")
            plan.rates = NumberList(argv[i + 1]);
        else if (option == "--ports")
            plan.portCounts = NumberList(argv[i + 1]);
    }
    return plan;
}

std::vector<std::string> SimArguments(unsigned ports, unsigned rate)
{
    return {"--seed", "1", "--rate", std::to_string(rate), "--ports", PortsText(ports)};
}

double Seconds(ULONGLONG fromMs)
{
    return static_cast<double>(GetTickCount64() - fromMs) / 1000.0;
}

// The sim alone, its frames drained by a client that keeps up with anything: what it can send.
double SimCapacity(unsigned rate, unsigned seconds)
{
    Session session;
    if (!session.StartHost(SimArguments(8, rate)))
        return 0;
    const std::optional<DWORD> port = e2e::StoredNumber("SETTINGS", "Port");
    const SOCKET client = testing_support::ConnectLoopback(static_cast<unsigned short>(port.value_or(0)));
    if (client == INVALID_SOCKET)
        return 0;
    char request[36] = {};
    request[4] = 'G';
    testing_support::SendAll(client, request, sizeof request);
    request[4] = 'm';
    testing_support::SendAll(client, request, sizeof request);
    std::string held;
    long frames = -1;  // the port information's answer is not counted
    const ULONGLONG start = GetTickCount64();
    char buffer[65536];
    while (Seconds(start) < seconds) {
        const int received = recv(client, buffer, sizeof buffer, 0);
        if (received <= 0)
            break;
        held.append(buffer, static_cast<size_t>(received));
        std::string rest;
        frames += static_cast<long>(sim_test::SplitStream(held, &rest).size());
        held.swap(rest);
    }
    closesocket(client);
    return static_cast<double>(frames) / Seconds(start);
}

HWND AllPortsControl(const Session& session)
{
    const HWND child = session.Child("All Ports");
    return child != NULL ? inspector::FindDescendant(child, "RichEdit") : NULL;
}

long LineCount(HWND control)
{
    DWORD_PTR lines = 0;
    if (control == NULL || !SendMessageTimeoutA(control, EM_GETLINECOUNT, 0, 0, SMTO_NORMAL, 10000, &lines))
        return 0;
    return static_cast<long>(lines);
}

// Every monitor, All Ports and each port's, holds more lines than its limit.
bool MonitorsFull(const Session& session, unsigned ports)
{
    const std::vector<HWND> children = session.Children();
    long monitors = 0;
    for (HWND child : children) {
        const HWND control = inspector::FindDescendant(child, "RichEdit");
        if (control == NULL)
            continue;
        if (LineCount(control) <= kLineLimit)
            return false;
        ++monitors;
    }
    return monitors == static_cast<long>(ports) + 1;
}

std::vector<SIZE> PortMonitorSizes(const Session& session)
{
    std::vector<SIZE> sizes;
    const HWND all = session.Child("All Ports");
    for (HWND child : session.Children()) {
        const HWND control = child == all ? NULL : inspector::FindDescendant(child, "RichEdit");
        RECT rect = {};
        if (control != NULL && GetClientRect(control, &rect))
            sizes.push_back({rect.right, rect.bottom});
    }
    return sizes;
}

// The monitored frames among the first `sent` frames of the seeded traffic.
long MonitoredAmongFirst(unsigned ports, unsigned long long sent)
{
    std::vector<std::string> arguments = SimArguments(ports, 0);
    arguments.insert(arguments.end(), {"--count", std::to_string(sent)});
    long monitored = 0;
    for (const sim_test::WireFrame& frame : e2e::FramesSentFor(arguments))
        monitored += frame.Monitored() ? 1 : 0;
    return monitored;
}

// The frames the host had sent when its client went, from its report.
unsigned long long FramesSentToClient(const Session& session)
{
    const std::string output = session.HostOutput();
    const std::string mark = "client gone after ";
    const size_t at = output.rfind(mark);
    return at == std::string::npos ? 0 : std::strtoull(output.c_str() + at + mark.size(), nullptr, 10);
}

void PrintResources(const char* when, const inspector::ProcessResources& resources)
{
    std::printf("  after %s frames: resident %.1f MB, GDI objects %lu, USER objects %lu, windows %lu, handles %lu\n",
                when, static_cast<double>(resources.workingSet) / 1048576.0,
                static_cast<unsigned long>(resources.gdiObjects), static_cast<unsigned long>(resources.userObjects),
                static_cast<unsigned long>(resources.windows), static_cast<unsigned long>(resources.handles));
}

struct RateRun {
    bool ran = false;
    double countedPerSecond = 0;  // over the measured minute
    long countedFrames = 0;  // in the measured minute
    double monitoredPerSecond = 0;  // what the host sent of monitored frames, over the whole run
    long backlog = 0;  // monitored frames sent but not counted when the program was closed
    double worstMs = 0;
    SIZE allPortsSize = {0, 0};
    std::vector<SIZE> portSizes;  // of the port monitors' controls
};

// The program against the host at one rate: every monitor filled to its line limit, then measured.
RateRun RunAtRate(unsigned ports, unsigned rate, unsigned minuteSeconds)
{
    RateRun run;
    Session session;
    if (!session.StartHost(SimArguments(ports, rate)) || !session.StartProgram())
        return run;
    const ULONGLONG started = GetTickCount64();
    if (!WaitFor([&] { return MonitorsFull(session, ports); }, kFillPatience))
        return run;
    RECT rect = {};
    GetClientRect(AllPortsControl(session), &rect);
    run.allPortsSize = {rect.right, rect.bottom};
    run.portSizes = PortMonitorSizes(session);
    const long counted0 = session.CountedPackets();
    const ULONGLONG measuring = GetTickCount64();
    std::future<inspector::ResponseWatch> watch = std::async(std::launch::async, [&] {
        return inspector::WatchResponse(session.MainWindow(), 50, minuteSeconds * 1000);
    });
    const inspector::ResponseWatch response = watch.get();
    const long counted1 = session.CountedPackets();
    const double measured = Seconds(measuring);
    const double total = Seconds(started);
    session.CloseProgram();
    WaitFor([&] { return FramesSentToClient(session) > 0; }, 10000);
    const long monitoredSent = MonitoredAmongFirst(ports, FramesSentToClient(session));
    run.ran = true;
    run.countedFrames = counted1 - counted0;
    run.countedPerSecond = static_cast<double>(run.countedFrames) / measured;
    run.monitoredPerSecond = static_cast<double>(monitoredSent) / total;
    run.backlog = monitoredSent - counted1;
    run.worstMs = response.worstMs;
    return run;
}

// The program fed at a rate it keeps up with, for as long as the long run's frames take: its
// resources after 10,000 and after those frames, and how fast it counted between the readings,
// which shows a cost that grows with the time run. At the host's full speed the program falls
// behind (the rate runs show where) and the readings would take hours.
void RunLong(unsigned ports, long longFrames, unsigned rate)
{
    Session session;
    if (!session.StartHost(SimArguments(ports, rate)) || !session.StartProgram()) {
        std::printf("  the program did not start\n");
        return;
    }
    const ULONGLONG started = GetTickCount64();
    ULONGLONG lastReading = started;
    long lastCounted = 0;
    // Read twice a second only: each reading of the heard list costs the program some work.
    const auto resourcesAt = [&](long frames) -> std::optional<inspector::ProcessResources> {
        const ULONGLONG deadline = GetTickCount64() + 3600000;
        long counted = 0;
        while ((counted = session.CountedPackets()) < frames) {
            if (GetTickCount64() > deadline || !session.ProgramRunning())
                return std::nullopt;
            Sleep(500);
        }
        std::printf("  counted %.1f frames/s since the last reading\n",
                    static_cast<double>(counted - lastCounted) / Seconds(lastReading));
        lastReading = GetTickCount64();
        lastCounted = counted;
        return inspector::ReadProcessResources(session.ProgramId());
    };
    // Each reading is printed when taken, so that a long run stopped early still tells something.
    const std::optional<inspector::ProcessResources> early = resourcesAt(10000);
    if (!early) {
        std::printf("  the program did not count 10,000 frames in time\n");
        return;
    }
    PrintResources("10,000", *early);
    // Readings on the way as well, so that a run stopped early still shows the trend.
    std::optional<inspector::ProcessResources> late;
    for (long reading : {20000L, 50000L, 100000L, longFrames}) {
        if (reading > longFrames)
            continue;
        late = resourcesAt(reading);
        if (!late) {
            std::printf("  the program did not count %ld frames in time\n", reading);
            return;
        }
        PrintResources(std::to_string(reading).c_str(), *late);
        if (reading == longFrames)
            break;
    }
    const double resident = static_cast<double>(late->workingSet) / static_cast<double>(early->workingSet);
    std::printf("  ratios late/early: resident %.3f (target <= 1.1: %s), GDI %.3f, USER %.3f, windows %.3f, handles %.3f\n",
                resident, resident <= 1.1 ? "met" : "NOT met", early->gdiObjects ? static_cast<double>(late->gdiObjects) / early->gdiObjects : 0.0,
                early->userObjects ? static_cast<double>(late->userObjects) / early->userObjects : 0.0,
                static_cast<double>(late->windows) / static_cast<double>(early->windows),
                static_cast<double>(late->handles) / static_cast<double>(early->handles));
    if (early->gdiObjects == 0 && early->userObjects == 0)
        std::printf("  (GDI and USER objects read 0: Wine does not count them for GetGuiResources)\n");
    std::printf("  (%ld frames counted in %.0f s)\n", session.CountedPackets(), Seconds(started));
    session.CloseProgram();
}

// Whether a figure meets its target, for the lines that give both.
const char* Verdict(bool met)
{
    return met ? "met" : "NOT met";
}

// The rate runs and the floor on that many ports, with the ratios against the targets; returns
// the highest rate kept up with (0: none).
unsigned MeasurePorts(unsigned ports, const Plan& plan)
{
    std::printf("program on %u ports at increasing rates (%u s each once every monitor holds %d lines):\n", ports,
                plan.minuteSeconds, kLineLimit);
    std::printf("  %8s %14s %14s %10s %12s\n", "rate", "sent mon./s", "counted/s", "backlog", "worst ms");
    unsigned highestKeptUp = 0;
    bool fellBehind = false;
    double worstAtHighest = 0;
    double bestCounted = 0;
    long bestFrames = 0;
    SIZE allPortsSize = plan.floorSize;
    std::vector<SIZE> portSizes(ports, plan.floorSize);
    for (unsigned rate : plan.rates) {
        const RateRun run = RunAtRate(ports, rate, plan.minuteSeconds);
        if (!run.ran) {
            std::printf("  %8u  the program did not fill its monitors\n", rate);
            break;
        }
        allPortsSize = run.allPortsSize;
        portSizes = run.portSizes;
        if (run.countedPerSecond > bestCounted) {
            bestCounted = run.countedPerSecond;
            bestFrames = run.countedFrames;
        }
        // Kept up: no more than half a second of frames waiting, and counting as fast as sent.
        const bool countsAsSent = run.countedPerSecond >= 0.95 * run.monitoredPerSecond;
        const bool keptUp = run.backlog <= static_cast<long>(rate / 2 + 5) && countsAsSent;
        std::printf("  %8u %14.1f %14.1f %10ld %12.1f%s\n", rate, run.monitoredPerSecond, run.countedPerSecond,
                    run.backlog, run.worstMs, keptUp ? "" : "  falls behind");
        fellBehind = fellBehind || !keptUp;
        if (!fellBehind) {
            highestKeptUp = rate;
            worstAtHighest = run.worstMs;
        }
        // The best counted rate is the program's own only once it counts less than it is sent.
        if (!countsAsSent)
            break;
    }
    std::printf("%u ports: highest rate with nothing falling behind: %u frames/s (target >= 100: %s)\n", ports,
                highestKeptUp, Verdict(highestKeptUp >= 100));
    if (highestKeptUp > 0)
        std::printf("%u ports: worst response at %u frames/s: %.1f ms (target <= 100 ms: %s)\n", ports, highestKeptUp,
                    worstAtHighest, Verdict(worstAtHighest <= 100));

    if (allPortsSize.cx > 0) {
        std::vector<std::string> arguments = SimArguments(ports, 0);
        // Under Wine the appends grow slower with the work a control has been through: once full,
        // the floor's controls take as many frames as the program counted in its best minute.
        const long everyFullFrames = std::max(400L, bestFrames);
        arguments.insert(arguments.end(), {"--count", std::to_string(8000 + 2 * everyFullFrames)});
        std::vector<sim_test::WireFrame> frames;
        for (const sim_test::WireFrame& frame : e2e::FramesSentFor(arguments)) {
            if (frame.Monitored())
                frames.push_back(frame);
        }
        const flood::FloorFigures floor = flood::MeasureFloor(frames, portSizes, allPortsSize, kLineLimit, everyFullFrames);
        std::printf("%u ports floor: bare rich-edit controls, All Ports %ldx%ld and %zu port controls", ports,
                    allPortsSize.cx, allPortsSize.cy, portSizes.size());
        for (SIZE size : portSizes)
            std::printf(" %ldx%ld", size.cx, size.cy);
        std::printf("\n%u ports floor with All Ports full: %.1f frames/s over %ld frames\n", ports,
                    floor.allFull.framesPerSecond, floor.allFull.frames);
        std::printf("%u ports floor with every control full: %.1f frames/s over %ld frames\n", ports,
                    floor.everyFull.framesPerSecond, floor.everyFull.frames);
        // Most of the measured minute runs with every monitor full.
        if (floor.everyFull.framesPerSecond > 0) {
            const double ratio = bestCounted / floor.everyFull.framesPerSecond;
            std::printf("%u ports: program's best counted rate %.1f / floor with every control full %.1f: %.3f "
                        "(target >= 0.9: %s)\n",
                        ports, bestCounted, floor.everyFull.framesPerSecond, ratio, Verdict(ratio >= 0.9));
        }
    }
    return highestKeptUp;
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    const Plan plan = ReadPlan(argc, argv);
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);

    std::printf("host alone: corvane-sim --rate 2000 on 8 ports sends %.0f frames/s\n", SimCapacity(2000, 5));

    // With no rates (--rates ""), only the long run.
    unsigned firstHighest = 0;
    for (size_t i = 0; i < plan.portCounts.size() && !plan.rates.empty(); ++i) {
        const unsigned highest = MeasurePorts(plan.portCounts[i], plan);
        if (i == 0)
            firstHighest = highest;
    }

    if (plan.longFrames > 0 && !plan.portCounts.empty()) {
        const unsigned ports = plan.portCounts.front();
        const unsigned rate = plan.longRate > 0 ? plan.longRate : firstHighest > 0 ? firstHighest : 100;
        std::printf("program on %u ports at %u frames/s for %ld frames:\n", ports, rate, plan.longFrames);
        RunLong(ports, plan.longFrames, rate);
    }
    return 0;
}
