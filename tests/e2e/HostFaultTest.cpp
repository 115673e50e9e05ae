// The program under a hostile or failing host: malformed frames at a high rate, a host killed in
// the middle of a frame, and the connection toggled again and again. It never crashes or hangs,
// counts what it must count, and keeps its handles, windows and memory flat.
#include "tests/e2e/Session.h"
#include "tests/e2e/Settings.h"
#include "tests/sim/HeaderGrammar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using e2e::Session;
using e2e::WaitFor;
using sim_test::WireFrame;

constexpr UINT kConnectToggle = 143;
constexpr int kPorts = 2;
const std::string kPortInformation = "2;1:north;2:south";

// Outside CI the loads are long ones: VORN_LONG_FAULT_TESTS set.
bool LongLoads()
{
    return std::getenv("VORN_LONG_FAULT_TESTS") != nullptr;
}

bool Toggle(const Session& session)
{
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(session.MainWindow(), WM_COMMAND, kConnectToggle, 0, SMTO_NORMAL, e2e::kPatience,
                               &answer) != 0;
}

// How many of the frames the heard list counts, at least and at most: a frame the host link,
// the routing and the header grammar all pass is counted; a frame of 2501 to 3000 bytes, whose
// fit in the receive buffer depends on how its bytes arrive, and a frame for a port without a
// monitor may or may not be.
struct CountBounds {
    long sure = 0;
    long possible = 0;
};

CountBounds Countable(const std::vector<WireFrame>& frames)
{
    CountBounds bounds;
    for (const WireFrame& frame : frames) {
        if (!frame.Monitored() || frame.DataLen() > 3000 || !sim_test::ParseMonitoredFrame(frame.text).counted)
            continue;
        const bool doubtful = frame.DataLen() > 2500 || frame.Port() < 0 || frame.Port() >= kPorts;
        ++(doubtful ? bounds.possible : bounds.sure);
    }
    return bounds;
}

TEST(HostFaultTest, HostileFramesAtAHighRateAreCountedByTheRulesAndNeverStopTheProgram)
{
    // The traffic ends with a well-formed frame, whose arrival in "All Ports" shows that every
    // frame before it has been handled.
    const long wanted = LongLoads() ? 100000 : 1500;
    std::vector<std::string> arguments = {"--seed", "17", "--rate", "0", "--hostile", "--ports", kPortInformation,
                                          "--count", std::to_string(wanted + 200)};
    std::vector<WireFrame> frames = e2e::FramesSentFor(arguments);
    size_t last = static_cast<size_t>(wanted);
    while (last < frames.size() && e2e::PlainMonitoredFrames({frames[last]}).empty())
        ++last;
    ASSERT_LT(last, frames.size());
    frames.resize(last + 1);
    arguments.back() = std::to_string(frames.size());
    const CountBounds bounds = Countable(frames);
    const std::string lastText = frames.back().text;

    Session session;
    ASSERT_TRUE(session.StartHost(arguments));
    ASSERT_TRUE(session.StartProgram());
    ASSERT_TRUE(WaitFor(
        [&] {
            EXPECT_TRUE(session.Responsive());
            const std::optional<inspector::RichEditContents> all = session.Monitor("All Ports");
            return all && all->text.size() >= lastText.size() &&
                   all->text.compare(all->text.size() - lastText.size(), lastText.size(), lastText) == 0;
        },
        LongLoads() ? 3600000 : 300000));
    const long counted = session.CountedPackets();
    EXPECT_GE(counted, bounds.sure);
    EXPECT_LE(counted, bounds.sure + bounds.possible);
    EXPECT_TRUE(session.ProgramRunning());
    EXPECT_TRUE(session.Responsive());
    session.Screenshot("hostile-load");
}

TEST(HostFaultTest, AHostKilledInTheMiddleOfAFrameThenStartedAgainIsReconnectedByTheToggle)
{
    const std::vector<std::string> endless = {"--seed", "4", "--rate", "0", "--cut", "byte", "--ports", kPortInformation};
    Session session;
    ASSERT_TRUE(session.StartHost(endless));
    ASSERT_TRUE(session.StartProgram());
    ASSERT_TRUE(WaitFor([&] { return session.CountedPackets() >= 5; }));
    const std::vector<HWND> before = session.Children();
    // One byte a write: the host goes with a frame half sent.
    session.StopHost();

    const std::vector<std::string> counted = {"--seed", "4", "--count", "12", "--rate", "0", "--ports", kPortInformation};
    const long frames = static_cast<long>(e2e::PlainMonitoredFrames(e2e::FramesSentFor(counted)).size());
    ASSERT_TRUE(session.StartHost(counted));
    ASSERT_TRUE(Toggle(session));
    ASSERT_TRUE(Toggle(session));
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<HWND> now = session.Children();
        return now.size() == before.size() && std::find(before.begin(), before.end(), now[0]) == before.end() &&
               session.CountedPackets() == frames;
    })) << "counted " << session.CountedPackets() << " of " << frames;
    EXPECT_TRUE(session.Responsive());
    DWORD exitCode = 1;
    EXPECT_TRUE(session.CloseProgram(&exitCode));
    EXPECT_EQ(exitCode, 0u);
}

TEST(HostFaultTest, ToggledAgainAndAgainTheProgramKeepsItsHandlesWindowsAndMemoryFlat)
{
    const std::vector<std::string> arguments = {"--seed", "8", "--count", "4", "--rate", "0", "--ports", kPortInformation};
    const long frames = static_cast<long>(e2e::PlainMonitoredFrames(e2e::FramesSentFor(arguments)).size());
    Session session;
    ASSERT_TRUE(session.StartHost(arguments));
    ASSERT_TRUE(session.StartProgram());
    ASSERT_TRUE(WaitFor([&] { return session.CountedPackets() == frames; }));
    const auto reconnect = [&] {
        const std::vector<HWND> before = session.Children();
        return Toggle(session) && Toggle(session) && WaitFor([&] {
                   const std::vector<HWND> now = session.Children();
                   return now.size() == 4 && std::find(before.begin(), before.end(), now[0]) == before.end() &&
                          session.CountedPackets() == frames;
               });
    };
    // Warmed up first: the first connections fill the caches of the system's libraries, and the
    // splash, a window of its own, has gone after its five seconds.
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<inspector::TopLevelWindow> windows = inspector::TopLevelWindows(session.ProgramId());
        return std::none_of(windows.begin(), windows.end(),
                            [](const inspector::TopLevelWindow& window) { return window.className == "VornSplash"; });
    }));
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(reconnect()) << "toggle pair " << i << ": " << session.Children().size() << " windows, "
                                 << session.CountedPackets() << " of " << frames << " frames counted";
    const std::optional<inspector::ProcessResources> early = inspector::ReadProcessResources(session.ProgramId());
    ASSERT_TRUE(early);

    // 1,000 pairs in a long run; in CI as many as a minute takes.
    const ULONGLONG deadline = GetTickCount64() + 60000;
    int done = 0;
    for (; LongLoads() ? done < 1000 : GetTickCount64() < deadline; ++done)
        ASSERT_TRUE(reconnect()) << "toggle pair " << done;
    const std::optional<inspector::ProcessResources> late = inspector::ReadProcessResources(session.ProgramId());
    ASSERT_TRUE(late);
    std::printf("%d toggle pairs: handles %lu -> %lu, windows %lu -> %lu, resident %zu -> %zu bytes\n", done,
                early->handles, late->handles, early->windows, late->windows, early->workingSet, late->workingSet);
    EXPECT_LE(late->handles, early->handles + 10);
    EXPECT_EQ(late->windows, early->windows);
    EXPECT_LE(late->gdiObjects, early->gdiObjects + 10);
    EXPECT_LE(late->userObjects, early->userObjects + 10);
    EXPECT_LE(static_cast<double>(late->workingSet), 1.25 * static_cast<double>(early->workingSet));
}

}  // namespace
