// corvane-sim.exe as a client sees it: started on a free port, asked for port information and
// monitoring over a real socket, one client after another.
#include "tests/sim/FeedDrain.h"
#include "tests/sim/HeaderGrammar.h"
#include "tests/sim/SimProcess.h"
#include "tests/sim/WireFrames.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/TempFiles.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using sim_test::SimProcess;
using sim_test::WireFrame;
using testing_support::ConnectLoopback;
using testing_support::ReceiveExactly;
using testing_support::SendAll;

// An upper limit for bytes that must come. It costs time only when something fails, while each
// Quiet() that holds spends its kQuietSpell in full.
constexpr unsigned kPatience = 20000;
// How long a test waits for bytes that must not come.
constexpr unsigned kQuietSpell = 1000;

// Owns one connection. INVALID_SOCKET stands for none, after a failed connect or after Close(), so
// closing twice does nothing. The destructor closes the socket, which is how a test leaves
// mid-stream.
class Client {
public:
    explicit Client(unsigned short port) : socket_(ConnectLoopback(port)) {}
    ~Client() { Close(); }

    bool Connected() const { return socket_ != INVALID_SOCKET; }
    void Close()
    {
        if (socket_ != INVALID_SOCKET)
            closesocket(socket_);
        socket_ = INVALID_SOCKET;
    }

    bool AskForPortInformation() { return SendRequest('G', ""); }
    bool AskForMonitoring() { return SendRequest('m', "TEST"); }
    // As a client does: port information, its answer, then monitoring.
    bool StartMonitoring() { return AskForPortInformation() && ReadFrame().has_value() && AskForMonitoring(); }

    std::optional<WireFrame> ReadFrame()
    {
        WireFrame frame;
        // The header has to come first, because its bytes 28 to 31 say how much text follows.
        // After a nullopt the bytes already taken are gone, so the stream can't be read on.
        frame.header = ReceiveExactly(socket_, 36, kPatience);
        if (frame.header.size() != 36)
            return std::nullopt;
        frame.text = ReceiveExactly(socket_, static_cast<int>(frame.DataLen()), kPatience);
        if (frame.text.size() != frame.DataLen())
            return std::nullopt;
        return frame;
    }

    std::vector<WireFrame> ReadFrames(int count)
    {
        std::vector<WireFrame> frames;
        // The count is checked before the next read, so a full set returns without waiting for a
        // frame that may not come. A failed read ends the loop and leaves the vector shorter.
        for (std::optional<WireFrame> frame; static_cast<int>(frames.size()) < count && (frame = ReadFrame());)
            frames.push_back(*frame);
        return frames;
    }

    // A byte that does arrive is consumed, so after a false result the next ReadFrame() would
    // start one byte into a header.
    bool Quiet() { return ReceiveExactly(socket_, 1, kQuietSpell).empty(); }

private:
    bool SendRequest(char kind, const char* call)
    {
        // Zeros fill the port and the length at 28, so no data follows the request. The call
        // fields at 8 and 18 are ten bytes each: nine characters and a closing zero fit, and
        // "TEST" takes bytes 8 to 11 and 18 to 21.
        char request[36] = {};
        request[4] = kind;
        memcpy(request + 8, call, strlen(call));
        memcpy(request + 18, call, strlen(call));
        return SendAll(socket_, request, sizeof request);
    }

    SOCKET socket_;
};

// The frames match, header and text, one by one; the first that differs is named.
void ExpectSameFrames(const std::vector<WireFrame>& expected, const std::vector<WireFrame>& received)
{
    EXPECT_EQ(expected.size(), received.size());
    // ASSERT_EQ leaves this helper, not the calling test. The size check above doesn't stop, so
    // the part that both sides have is still compared.
    for (std::size_t i = 0; i < std::min(expected.size(), received.size()); ++i)
        ASSERT_EQ(expected[i].header + expected[i].text, received[i].header + received[i].text) << "frame " << i;
}

TEST(SimEndToEnd, AnswersEachPortInformationRequestAndSendsFramesOnlyAfterMonitoring)
{
    SimProcess sim("--seed 1 --rate 0 --count 25 --ports \"3;1:Radio A;2:Radio B;3:Radio C\"");
    ASSERT_NE(0, sim.Port()) << sim.FirstLine();
    Client client(sim.Port());
    ASSERT_TRUE(client.Connected());
    EXPECT_TRUE(client.Quiet()) << "nothing before the first request";
    // Asking twice shows that the request can be repeated and that it doesn't start the frames by
    // itself.
    for (int answer = 0; answer < 2; ++answer) {
        ASSERT_TRUE(client.AskForPortInformation());
        const std::optional<WireFrame> info = client.ReadFrame();
        ASSERT_TRUE(info.has_value());
        // Bytes 28 to 31, the length, are replaced by zeros here; the text check below covers
        // them. The explicit lengths keep the zero bytes, at which a plain literal would end: 5 +
        // 31 makes the 36 header bytes.
        EXPECT_EQ(std::string("\0\0\0\0G", 5) + std::string(31, '\0'),
                  info->header.substr(0, 28) + std::string(4, '\0') + info->header.substr(32));
        EXPECT_EQ("3;1:Radio A;2:Radio B;3:Radio C", info->text);
        EXPECT_TRUE(client.Quiet()) << "one answer per request, no frames before monitoring";
    }
    ASSERT_TRUE(client.AskForMonitoring());
    const std::vector<WireFrame> frames = client.ReadFrames(25);
    ASSERT_EQ(25u, frames.size());
    for (const WireFrame& frame : frames) {
        SCOPED_TRACE(frame.text);
        EXPECT_EQ(std::string(20, '\0'), frame.header.substr(8, 20)) << "call fields";
        EXPECT_EQ(std::string(4, '\0'), frame.header.substr(32, 4)) << "reserved field";
        EXPECT_EQ(std::string(3, '\0'), frame.header.substr(5, 3)) << "kind bytes 5 to 7";
        EXPECT_TRUE(frame.Port() >= 0 && frame.Port() <= 2);
        const sim_test::ParsedHeader parsed = sim_test::ParseMonitoredFrame(frame.text);
        EXPECT_TRUE(parsed.counted);
        // The header counts ports from 0 and the text from 1, so port 2 in the header must read 3
        // in the text.
        EXPECT_EQ(frame.Port() + 1, parsed.port);
    }
    EXPECT_TRUE(client.Quiet()) << "no more than --count frames";
}

// One setting told twice: arguments go to the program, cut and hostile to the generator run inside
// the test. Both must say the same, or the comparison fails.
struct StreamCase {
    const char* arguments;
    corvane_sim::CutMode cut;
    bool hostile;
};

TEST(SimEndToEnd, EveryCutModeDeliversTheBytesThatTheSeedGives)
{
    const StreamCase cases[] = {
        {"--cut whole", corvane_sim::CutMode::Whole, false},
        {"--cut byte", corvane_sim::CutMode::Byte, false},
        {"--cut random", corvane_sim::CutMode::Random, false},
        {"--cut byte --hostile", corvane_sim::CutMode::Byte, true},
        {"--cut whole --hostile", corvane_sim::CutMode::Whole, true},
    };
    // Seed and count must equal those on the command line below.
    corvane_sim::Options options = sim_test::Seeded(9, 60);
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.arguments);
        options.cut = c.cut;
        options.hostile = c.hostile;
        SimProcess sim(std::string("--seed 9 --count 60 --rate 0 ") + c.arguments);
        ASSERT_NE(0, sim.Port()) << sim.FirstLine();
        Client client(sim.Port());
        ASSERT_TRUE(client.StartMonitoring());
        const std::vector<WireFrame> frames = client.ReadFrames(60);
        EXPECT_EQ(60u, frames.size());
        // The frames are put together again before they are compared, so this checks the bytes and
        // not where the sim cut them.
        ExpectSameFrames(sim_test::SplitStream(sim_test::DrainClient(options).bytes), frames);
        EXPECT_TRUE(client.Quiet());
    }
}

TEST(SimEndToEnd, ServesTheNextClientAfterOneGoesMidStream)
{
    SimProcess sim("--seed 4 --rate 0 --cut byte");
    ASSERT_NE(0, sim.Port()) << sim.FirstLine();
    std::vector<WireFrame> first;
    {
        Client client(sim.Port());
        ASSERT_TRUE(client.StartMonitoring());
        first = client.ReadFrames(5);
        ASSERT_EQ(5u, first.size());
    }
    for (int next = 0; next < 2; ++next) {
        Client client(sim.Port());
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(client.AskForPortInformation());
        const std::optional<WireFrame> info = client.ReadFrame();
        ASSERT_TRUE(info.has_value()) << "client " << next + 2;
        EXPECT_EQ('G', info->KindLetter());
        ASSERT_TRUE(client.AskForMonitoring());
        ExpectSameFrames(first, client.ReadFrames(5));  // the same seed gives every client the same bytes
    }
}

TEST(SimEndToEnd, ReplaysTheFramesOfAFile)
{
    const std::string path = testing_support::TempPath("corvane_sim_replay.txt");
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // The doubled backslashes put escapes such as \r and \x00 into the file as text, for the sim
    // to decode. One space follows the port, so the second one belongs to the frame, which starts
    // with " 2:".
    const std::string content = "# two frames\r\nI 1  2:Fm AB1CD To AB2EF <UI pid=F0 Len=2 >[01:02:03]\\rhi\\r\r\n"
                                "X -1 \\x00\\xff\r\n";
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, NULL);
    // The file was opened with share mode 0, so the sim can't read it until this handle is closed.
    CloseHandle(file);
    {
        SimProcess sim("--rate 0 --replay \"" + path + "\"");
        ASSERT_NE(0, sim.Port()) << sim.FirstLine();
        Client client(sim.Port());
        ASSERT_TRUE(client.StartMonitoring());
        const std::vector<WireFrame> frames = client.ReadFrames(2);
        ASSERT_EQ(2u, frames.size());
        EXPECT_EQ(1, frames[0].Port());
        EXPECT_EQ(" 2:Fm AB1CD To AB2EF <UI pid=F0 Len=2 >[01:02:03]\rhi\r", frames[0].text);
        EXPECT_EQ('X', frames[1].KindLetter());
        EXPECT_EQ(-1, frames[1].Port());
        EXPECT_EQ(std::string("\0\xff", 2), frames[1].text);
        EXPECT_TRUE(client.Quiet());
    }
    DeleteFileA(path.c_str());
}

TEST(SimEndToEnd, HelpAndWrongCommandLines)
{
    DWORD exitCode = 99;
    // RunToEnd sets exitCode to STILL_ACTIVE before it waits, so a run that hangs fails the exit
    // code check, and no value carries over from an earlier run.
    const std::string help = SimProcess::RunToEnd("--help", exitCode);
    EXPECT_EQ(0u, exitCode);
    for (const char* option : {"--bind", "--port", "--ports", "--rate", "--count", "--seed", "--cut", "--replay", "--hostile"})
        EXPECT_NE(std::string::npos, help.find(option)) << option;
    const std::string wrong = SimProcess::RunToEnd("--cut sideways", exitCode);
    EXPECT_EQ(2u, exitCode);
    EXPECT_NE(std::string::npos, wrong.find("--cut takes whole, random or byte")) << wrong;
    const std::string missing = SimProcess::RunToEnd("--replay no-such-file.txt", exitCode);
    EXPECT_EQ(2u, exitCode);
    EXPECT_NE(std::string::npos, missing.find("cannot read no-such-file.txt")) << missing;
}

}  // namespace
