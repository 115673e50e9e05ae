// The receive machine fed from a script: long streams of mixed frames cut into reads at random,
// and the frames too long for its buffers, which it must get past without losing what follows.
#include "tests/host/ReceiveScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace host_test;

namespace {

std::string RandomBytes(std::mt19937& rng, std::size_t length)
{
    std::string bytes(length, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng() & 0xFF);
    return bytes;
}

std::size_t Between(std::mt19937& rng, std::size_t low, std::size_t high)
{
    return std::uniform_int_distribution<std::size_t>(low, high)(rng);
}

// One frame of the given sort, with random contents.
std::string RandomFrame(std::mt19937& rng, int sort)
{
    static const std::int32_t ports[] = {0, 1, 7, 99, 249, 250, 1000, -1, -250};
    static const std::uint32_t monitoredKinds[] = {'I', 'S', 'T', 'U', 0xFFFF0049u};
    static const std::uint32_t otherKinds[] = {'H', 'X', 'g', 0x0149u, 0x4700u, 0x6Du};
    const std::int32_t port = ports[Between(rng, 0, 8)];
    const std::uint32_t monitored = monitoredKinds[Between(rng, 0, 4)];
    switch (sort) {
    case 0: return WireFrame(port, monitored, RandomBytes(rng, Between(rng, 1, 700)));
    case 1: return WireFrame(port, monitored, RandomBytes(rng, Between(rng, 2400, 3000)));
    case 2: return WireFrame(port, monitored, "");
    case 3: return WireFrame(port, 'G', RandomBytes(rng, Between(rng, 0, 300)));
    case 4: return WireFrame(port, otherKinds[Between(rng, 0, 5)], RandomBytes(rng, Between(rng, 0, 900)));
    case 5: return WireFrame(port, monitored, RandomBytes(rng, Between(rng, 3001, 9000)));
    case 6: return WireFrame(port, 'G', RandomBytes(rng, Between(rng, 3001, 7000)));
    default: return WireFrame(port, otherKinds[Between(rng, 0, 5)], RandomBytes(rng, Between(rng, 3001, 5000)));
    }
}

// Mostly reads of random size up to the ask, some of it whole, with failed and empty reads.
ReadPlan RandomReads(std::mt19937& rng)
{
    return [&rng](int asked) {
        const std::size_t roll = Between(rng, 0, 99);
        if (roll < 4)
            return -1;
        if (roll < 8)
            return 0;
        if (roll < 30)
            return asked;
        return static_cast<int>(Between(rng, 1, asked));
    };
}

TEST(ReceiveMachineTest, MixedStreamsCutAtRandomComeOutFrameByFrame)
{
    for (unsigned seed : {1u, 2u, 3u, 42u, 4711u, 20240601u, 987654321u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        std::vector<int> sorts;
        for (int i = 0; i < 320; ++i)
            sorts.push_back(i % 8);
        std::shuffle(sorts.begin(), sorts.end(), rng);
        std::string stream;
        for (int sort : sorts)
            stream += RandomFrame(rng, sort);

        auto machine = std::make_unique<CvnReceiveMachine>();
        ScriptedRun run(*machine, stream, RandomReads(rng));
        run.RunToEnd();
        ASSERT_EQ("", run.Fault());
        EXPECT_EQ(ExpectedHandOvers(stream), run.HandOvers());
        EXPECT_EQ(CvnReceiveMachine::kExpectHeader, machine->m_rxState) << "the stream ends at a frame's end";
        EXPECT_EQ(0u, machine->m_skipLeft);
    }
}

ReadPlan ReadsOf(int size)
{
    return [size](int asked) { return std::min(size, asked); };
}

TEST(ReceiveMachineTest, FramesTooLongForTheBuffersAreGotPast)
{
    const std::string text3000(3000, 'x');
    const std::string long5000 = std::string(3000, 'a') + std::string(2000, 'b');
    const std::string after = WireFrame(2, 'I', "after");
    struct Case {
        const char* name;
        std::string stream;
        int readSize;
        std::vector<HandOver> expected;
    } cases[] = {
        {"a full-sized frame in small pieces", WireFrame(1, 'I', text3000) + after, 100,
         {Monitored(text3000, 1), Monitored("after", 2)}},
        {"a full-sized frame whose header ends a read", WireFrame(1, 'S', text3000) + after, 36,
         {Monitored(text3000, 1), Monitored("after", 2)}},
        {"a monitored frame one byte too long", WireFrame(1, 'I', text3000 + "y") + after, 1400,
         {Monitored("after", 2)}},
        {"a long monitored frame in pieces", WireFrame(1, 'U', long5000) + after, 333,
         {Monitored("after", 2)}},
        {"a long frame of another kind", WireFrame(1, 'H', long5000) + after, 1400,
         {Monitored("after", 2)}},
        {"a long port information", WireFrame(0, 'G', long5000) + after, 500,
         {PortInfo(std::string(3000, 'a')), MonitoringRequest(), Monitored("after", 2)}},
        {"a long port information read byte by byte", WireFrame(0, 'G', long5000) + after, 1,
         {PortInfo(std::string(3000, 'a')), MonitoringRequest(), Monitored("after", 2)}},
        {"a length field of four gigabytes", WireFrame(1, 'I', "abc", 0xFFFFFFFFu) + after, 1400,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto machine = std::make_unique<CvnReceiveMachine>();
        ScriptedRun run(*machine, c.stream, ReadsOf(c.readSize));
        run.RunToEnd();
        ASSERT_EQ("", run.Fault());
        EXPECT_EQ(c.expected, run.HandOvers());
        EXPECT_EQ(ExpectedHandOvers(c.stream), run.HandOvers()) << "the reference agrees";
    }
}

}  // namespace
