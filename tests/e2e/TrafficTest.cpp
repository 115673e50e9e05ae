// Monitored frames from the stand-in host reach every window: each port's monitor, "All Ports"
// and the heard list, in the colours of the stored settings, however the stream is cut, and
// the well-formed ones still do among hostile frames.
#include "tests/e2e/Session.h"
#include "tests/e2e/Settings.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using e2e::MonitorColours;
using e2e::Session;
using e2e::WaitFor;
using sim_test::WireFrame;

// Compares what the program's windows hold with frames that the test works out for itself. One
// argument list both starts the host and goes to FramesSentFor, so the expected frames belong to
// the same run. The first three tests share one body, differ in how the stream is cut, and demand
// the exact text, colour runs and station totals. The last test only asks that the well-formed
// frames appear in order. An index into this list is also the port number given to
// PlainMonitoredFrames, so its order has to match the --ports argument.
const std::vector<std::string> kPortTitles = {"north", "south"};

// The word after "Fm" in a header line: the source call.
std::string SourceCall(const std::string& text)
{
    // In "1:Fm ABC To XYZ" the match is at 1, so the call starts at 5 and runs to the space at 8,
    // which gives "ABC". Without a later space the length becomes huge and substr takes the rest
    // of the text.
    const size_t from = text.find(":Fm ");
    if (from == std::string::npos)
        return "";
    const size_t start = from + 4;
    return text.substr(start, text.find(' ', start) - start);
}

// The zero defaults matter: Stations creates an entry by looking up a new call and counts on from
// there.
struct Station {
    long packets = 0;
    long bytes = 0;
};

std::map<std::string, Station> Stations(const std::vector<WireFrame>& frames)
{
    std::map<std::string, Station> stations;
    for (const WireFrame& frame : frames) {
        Station& station = stations[SourceCall(frame.text)];
        ++station.packets;
        // The 4 skips "Len=" itself; atol then stops at the first character that is not a digit,
        // so "Len=12>" adds 12.
        station.bytes += std::atol(frame.text.c_str() + frame.text.find("Len=") + 4);
    }
    return stations;
}

std::map<std::string, Station> HeardStations(const inspector::ListViewContents& list)
{
    std::map<std::string, Station> stations;
    // Column 1 holds the call, 5 the packets and 6 the bytes. A second row for the same call would
    // replace the first, not add to it.
    for (const std::vector<std::string>& row : list.rows)
        stations[row[1]] = {std::atol(row[5].c_str()), std::atol(row[6].c_str())};
    return stations;
}

// Runs the traffic of the arguments through the program and checks every window against it.
void ExpectEveryWindowShowsTheTraffic(const std::string& cut, const std::string& screenshot)
{
    const std::vector<std::string> arguments = {"--seed", "5",    "--count", "60", "--rate",
                                                "0",      "--cut", cut,      "--ports", "2;1:north;2:south"};
    const std::vector<WireFrame> frames = e2e::PlainMonitoredFrames(e2e::FramesSentFor(arguments));
    // Keeps the comparison from passing on next to no traffic, and guarantees the first frame that
    // is read below.
    ASSERT_GT(frames.size(), 30u);
    MonitorColours colours;
    colours.head = 0x0000C0;
    colours.own = 0x00A000;
    // Taking the call from the traffic itself makes sure that the colour for the own call has a
    // frame to show up in.
    colours.ownCall = SourceCall(frames[0].text);

    Session session;
    // Stored before StartProgram, so the values are already in place when the program starts.
    e2e::StoreNumber("SETTINGS", "MONITORHEADCOLOR", colours.head);
    e2e::StoreNumber("SETTINGS", "MONITORMYCOLOR", colours.own);
    e2e::StoreString("SETTINGS", "MYCALL", colours.ownCall);
    ASSERT_TRUE(session.StartHost(arguments));
    ASSERT_TRUE(session.StartProgram());
    // The windows are read once below, without retrying, so the packet count has to reach the
    // expected number first.
    ASSERT_TRUE(WaitFor([&] { return session.CountedPackets() == static_cast<long>(frames.size()); }))
        << "counted " << session.CountedPackets() << " of " << frames.size();

    const std::optional<inspector::RichEditContents> all = session.Monitor("All Ports");
    ASSERT_TRUE(all);
    const inspector::RichEditContents expected = e2e::ExpectedMonitor(frames, colours);
    EXPECT_EQ(all->text, expected.text);
    EXPECT_EQ(all->runs, expected.runs);
    for (int port = 0; port < static_cast<int>(kPortTitles.size()); ++port) {
        const std::optional<inspector::RichEditContents> monitor = session.Monitor(kPortTitles[port]);
        ASSERT_TRUE(monitor) << kPortTitles[port];
        // The same frames narrowed to one port: index 0 is "north", 1 is "south".
        const inspector::RichEditContents expectedPort =
            e2e::ExpectedMonitor(e2e::PlainMonitoredFrames(frames, port), colours);
        EXPECT_EQ(monitor->text, expectedPort.text) << kPortTitles[port];
        EXPECT_EQ(monitor->runs, expectedPort.runs) << kPortTitles[port];
    }
    const std::optional<inspector::ListViewContents> heard = session.HeardList();
    ASSERT_TRUE(heard);
    const std::map<std::string, Station> counted = HeardStations(*heard), sent = Stations(frames);
    // Equal sizes plus a hit for each sent call mean that the list holds exactly the sent calls,
    // with no extra station.
    EXPECT_EQ(counted.size(), sent.size());
    for (const auto& [call, station] : sent) {
        // Has to be fatal, because at() below throws for a call that is not in the map.
        ASSERT_EQ(counted.count(call), 1u) << call;
        EXPECT_EQ(counted.at(call).packets, station.packets) << call;
        EXPECT_EQ(counted.at(call).bytes, station.bytes) << call;
    }
    session.Screenshot(screenshot);
}

TEST(TrafficTest, WholeFramesReachEveryWindowInTheStoredColours)
{
    ExpectEveryWindowShowsTheTraffic("whole", "traffic-whole");
}

TEST(TrafficTest, AStreamCutIntoSingleBytesGivesTheSameWindows)
{
    // Nothing but the cutting changes, so a program that took each read for a whole frame would
    // fail here.
    ExpectEveryWindowShowsTheTraffic("byte", "traffic-byte");
}

TEST(TrafficTest, AStreamCutAnywhereGivesTheSameWindows)
{
    ExpectEveryWindowShowsTheTraffic("random", "traffic-random");
}

// Where the texts of the frames stand in the monitor's text, in order; npos for the first that is
// not there.
size_t FindInOrder(const std::string& text, const std::vector<WireFrame>& frames, size_t& found)
{
    // The search resumes behind each match, so two frames with equal text need two occurrences. On
    // failure found is the index of the missing frame; on success it equals the number of frames.
    // An empty list succeeds with 0.
    size_t at = 0;
    for (found = 0; found < frames.size(); ++found) {
        at = text.find(frames[found].text, at);
        if (at == std::string::npos)
            return std::string::npos;
        at += frames[found].text.size();
    }
    return at;
}

TEST(TrafficTest, AmongHostileFramesTheProgramStaysResponsiveAndAppendsTheWellFormedOnes)
{
    const std::vector<std::string> arguments = {"--seed", "9", "--count", "200", "--rate", "100", "--hostile",
                                                "--ports", "2;1:north;2:south"};
    const std::vector<WireFrame> plain = e2e::PlainMonitoredFrames(e2e::FramesSentFor(arguments));
    ASSERT_GT(plain.size(), 40u);

    Session session;
    // Room for all of it: no frame's text is trimmed away before it is looked for.
    e2e::StoreNumber("SETTINGS", "MONITORBUFFERLINES", 100000);
    ASSERT_TRUE(session.StartHost(arguments));
    ASSERT_TRUE(session.StartProgram());
    size_t found = 0;
    // Each poll searches from the beginning again, and the message reports how far the last one
    // got. A failed Responsive check is recorded without ending the wait.
    ASSERT_TRUE(WaitFor([&] {
        EXPECT_TRUE(session.Responsive());
        const std::optional<inspector::RichEditContents> all = session.Monitor("All Ports");
        return all && FindInOrder(all->text, plain, found) != std::string::npos;
    })) << "the well-formed frames up to number " << found << " of " << plain.size() << " are in All Ports";
    for (int port = 0; port < static_cast<int>(kPortTitles.size()); ++port) {
        const std::optional<inspector::RichEditContents> monitor = session.Monitor(kPortTitles[port]);
        ASSERT_TRUE(monitor);
        EXPECT_NE(FindInOrder(monitor->text, e2e::PlainMonitoredFrames(plain, port), found), std::string::npos)
            << kPortTitles[port] << ": missing the well-formed frame number " << found;
    }
    EXPECT_TRUE(session.ProgramRunning());
    EXPECT_TRUE(session.Responsive());
    session.Screenshot("hostile");
}

}  // namespace
