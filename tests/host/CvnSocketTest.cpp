// The host link's socket against a listener on 127.0.0.1 that plays the host: the request at
// connect, the byte stream cut into writes at every kind of place, what reaches the main frame
// and the monitoring request that the listener reads back after every port information.
#include "host/CvnSocket.h"

#include "tests/host/RecordingOwner.h"
#include "tests/sim/SimProcess.h"
#include "tests/sim/WireFrames.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <memory>

using namespace host_test;
using testing_support::LoopbackListener;
using testing_support::PumpUntil;

namespace {

// Zero values are ordinary content here, whereas a char pointer to the same bytes would end the
// string at the first zero.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

// The two requests, byte by byte.
const std::string kPortInfoRequest = std::string(4, '\0') + Bytes({0x47}) + std::string(31, '\0');
// The parts add up to 4 + 4 + 4 + 6 + 4 + 14 = 36 bytes, with the two "TEST" fields at offsets 8
// and 18. TakeRequests cuts what the host receives into pieces of this length, so a changed part
// must keep the total.
const std::string kMonitoringRequest = std::string(4, '\0') + Bytes({0x6D, 0, 0, 0}) + "TEST" +
                                       std::string(6, '\0') + "TEST" + std::string(14, '\0');

// The socket as the main frame makes it, with every read it makes counted.
class ObservedSocket : public CvnSocket {
public:
    using CvnSocket::CvnSocket;

    int Receive(void* lpBuf, int nBufLen, int nFlags) override
    {
        // Noted before the base call, so a hand-over made after this read already finds it
        // counted, and a read that fails is counted too.
        asks.push_back(nBufLen);
        const int got = CvnSocket::Receive(lpBuf, nBufLen, nFlags);
        // A closed connection gives 0 and an error gives SOCKET_ERROR; neither adds bytes, and the
        // socket under test still gets the result unchanged.
        if (got > 0)
            read.append(static_cast<const char*>(lpBuf), got);
        return got;
    }

    std::vector<int> asks;
    std::string read;  // every byte read, in order
};

// Polls without waiting, since the timeout is zero. A connection closed by the other end also
// counts as readable, so the caller has to cope with a recv that returns 0.
bool Readable(SOCKET s)
{
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    timeval now = {0, 0};
    return select(0, &set, NULL, NULL, &now) == 1;
}

// Plays both ends on one thread: Write sends as the host and pumps messages so that the socket can
// read, the owner records what is handed over, and TakeRequests adds what came back to that same
// record.
class CvnSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxSocketInit());
        // Requests that the host has received so far join the record in the order they came.
        owner_.beforeEach = [this] { TakeRequests(); };
    }

    void TearDown() override
    {
        if (peer_ != INVALID_SOCKET)
            closesocket(peer_);
    }

    // A new connection from a new socket; the host's side checks the request that comes first.
    void Connect()
    {
        if (peer_ != INVALID_SOCKET)
            closesocket(peer_);
        owner_.handOvers.clear();
        // The receive state and the read counts start afresh with the new object, so nothing held
        // from an earlier stream case can leak into the next one.
        socket_ = std::make_unique<ObservedSocket>(&owner_);
        sent_.clear();
        pending_.clear();
        // Port 0 lets the system choose the local port. The third argument is the event mask, and
        // 63 sets the six bits from FD_READ (1) to FD_CLOSE (32).
        ASSERT_TRUE(socket_->Create(0, SOCK_STREAM, 63, NULL));
        // The socket is non-blocking, so the call normally returns FALSE with WSAEWOULDBLOCK while
        // the connection is still being made; any other error is a real failure.
        if (!socket_->Connect("127.0.0.1", listener_.Port())) {
            ASSERT_EQ(WSAEWOULDBLOCK, static_cast<int>(GetLastError()));
        }
        peer_ = listener_.Accept();
        ASSERT_NE(INVALID_SOCKET, peer_);
        // The system completes the connection without the message loop, so Accept can come first,
        // but the socket learns of it only through a notification that has to be pumped.
        ASSERT_TRUE(PumpUntil([&] { return socket_->m_bConnected; }));
        // Taking this request off the connection here also keeps it out of TakeRequests, which
        // would record it as an unknown '?' entry.
        ASSERT_EQ(kPortInfoRequest, testing_support::ReceiveExactly(peer_, 36));
        int keepAlive = 0;
        int size = sizeof keepAlive;
        getsockopt(socket_->m_hSocket, SOL_SOCKET, SO_KEEPALIVE, reinterpret_cast<char*>(&keepAlive), &size);
        ASSERT_NE(0, keepAlive) << "keep-alive switched on at connect";
    }

    // The host writes the bytes; returns once the socket has read all of them.
    void Write(const std::string& bytes)
    {
        sent_ += bytes;
        ASSERT_TRUE(testing_support::SendAll(peer_, bytes.data(), static_cast<int>(bytes.size())));
        // Both sizes are totals since Connect, so the wait also holds when one write is read in
        // several pieces.
        ASSERT_TRUE(PumpUntil([&] { return socket_->read.size() == sent_.size(); }))
            << socket_->read.size() << " of " << sent_.size() << " bytes read";
        // The hook set in SetUp collects requests only ahead of a hand-over, so the one that
        // follows the last port information has to be fetched here.
        TakeRequests();
    }

    // Reads what the socket has sent the host since, as monitoring requests.
    void TakeRequests()
    {
        while (Readable(peer_)) {
            char buffer[256];
            const int got = recv(peer_, buffer, sizeof buffer, 0);
            // Without this exit a closed connection would loop forever, because it stays readable.
            if (got <= 0)
                break;
            pending_.append(buffer, got);
        }
        // A read may end inside a request: of 80 bytes, two requests of 36 are recorded and 8 stay
        // in pending_ for the next call.
        for (; pending_.size() >= 36; pending_.erase(0, 36)) {
            if (pending_.compare(0, 36, kMonitoringRequest) == 0)
                owner_.handOvers.push_back(MonitoringRequest());
            else
                owner_.handOvers.push_back({'?', pending_.substr(0, 36), 0});
        }
    }

    const std::vector<HandOver>& HandOvers() const { return owner_.handOvers; }
    // Bytes read but not yet consumed. After 40 bytes of a longer frame the 36-byte header is used
    // up and 4 remain.
    std::int32_t Held() const { return socket_->m_rx.m_rxCount - socket_->m_rx.m_rxPos; }

    LoopbackListener listener_;
    RecordingOwner owner_;
    // Declared after owner_, so it is destroyed first and never outlives the owner whose pointer
    // it holds.
    std::unique_ptr<ObservedSocket> socket_;
    SOCKET peer_ = INVALID_SOCKET;
    std::string sent_;
    std::string pending_;  // part of a request
};

// The frame of 39 bytes: port 1, kind 'I', three data bytes.
const std::string kFrameAbc = Bytes({1, 0, 0, 0, 0x49, 0, 0, 0}) + std::string(20, '\0') +
                              Bytes({3, 0, 0, 0, 0, 0, 0, 0}) + "abc";

struct StreamCase {
    std::string name;
    std::vector<std::string> writes;
    std::vector<HandOver> expected;
    int state;  // receive state after the last write, with Held() bytes held
    int held;
};

std::vector<StreamCase> StreamCases()
{
    const std::string one = WireFrame(1, 'I', "first");
    const std::string two = WireFrame(2, 'S', "second");
    const std::string three = WireFrame(3, 'T', "third");
    const std::string four = WireFrame(4, 'U', "fourth, cut");
    // 36 header bytes and 18 of data make 54, so the cuts at 40, 45 and 50 all fall inside the
    // data.
    const std::string radio = WireFrame(5, 'I', "hello packet radio");
    // 3000 data bytes is the longest length that still arrives whole.
    const std::string full(3000, 'z');
    const std::string fullFrame = WireFrame(6, 'I', full);
    // Some results are less obvious. Ports 250 and 1000 are reported as 0, while 249 and -1 pass
    // unchanged. The upper two bytes of the kind are ignored, but the second one counts, so
    // 0x00000149 is not an 'I'. Excess length depends on the kind: a monitored frame of 5000 bytes
    // vanishes, while a port information of 3900 is handed over with its first 3000 and still
    // answered by a monitoring request. In both cases the next frame must come out intact.
    std::vector<StreamCase> cases = {
        {"the 39-byte frame", {kFrameAbc}, {Monitored("abc", 1)}, 0, 0},
        {"data cut at several places",
         {radio.substr(0, 40), radio.substr(40, 5), radio.substr(45, 5), radio.substr(50)},
         {Monitored("hello packet radio", 5)}, 0, 0},
        {"several frames in one read with a partial one behind",
         {one + two + three + four.substr(0, 20), four.substr(20)},
         {Monitored("first", 1), Monitored("second", 2), Monitored("third", 3), Monitored("fourth, cut", 4)},
         0, 0},
        {"a read ending exactly at a frame boundary", {one + two},
         {Monitored("first", 1), Monitored("second", 2)}, 0, 0},
        {"a header ending a read, its data still to come", {radio.substr(0, 36)}, {}, 1, 0},
        {"'I' without data", {WireFrame(3, 'I', "")}, {Monitored("", 3)}, 0, 0},
        {"'G' without data", {WireFrame(0, 'G', "")}, {PortInfo(""), MonitoringRequest()}, 0, 0},
        {"every 'G' is followed by one monitoring request",
         {WireFrame(0, 'G', "1;A:a"), WireFrame(0, 'G', "2;A:a;B:b") + one},
         {PortInfo("1;A:a"), MonitoringRequest(), PortInfo("2;A:a;B:b"), MonitoringRequest(),
          Monitored("first", 1)},
         0, 0},
        {"ports 249, 250, 1000 and -1",
         {WireFrame(249, 'I', "a") + WireFrame(250, 'I', "b") + WireFrame(1000, 'I', "c") +
          WireFrame(-1, 'I', "d")},
         {Monitored("a", 249), Monitored("b", 0), Monitored("c", 0), Monitored("d", -1)}, 0, 0},
        {"kind bytes 49 00 FF FF count, 49 01 00 00 is dropped",
         {WireFrame(1, 0xFFFF0049u, "counts") + WireFrame(1, 0x00000149u, "dropped") + one},
         {Monitored("counts", 1), Monitored("first", 1)}, 0, 0},
        {"a full-sized frame in pieces",
         {fullFrame.substr(0, 1000), fullFrame.substr(1000, 1000), fullFrame.substr(2000, 999),
          fullFrame.substr(2999) + one},
         {Monitored(full, 6), Monitored("first", 1)}, 0, 0},
        {"a monitored frame too long for the buffers", {WireFrame(1, 'I', std::string(5000, 'q')) + one},
         {Monitored("first", 1)}, 0, 0},
        {"a port information too long for the buffers",
         {WireFrame(0, 'G', std::string(3000, 'p') + std::string(900, 'r')) + one},
         {PortInfo(std::string(3000, 'p')), MonitoringRequest(), Monitored("first", 1)}, 0, 0},
    };
    // Runs from 1 to 38, so neither write is empty. Cuts below 36 split the header, 36 falls
    // between header and data, and 37 and 38 split the data.
    for (std::size_t cut = 1; cut < kFrameAbc.size(); ++cut)
        cases.push_back({"the 39-byte frame cut after byte " + std::to_string(cut),
                         {kFrameAbc.substr(0, cut), kFrameAbc.substr(cut)},
                         {Monitored("abc", 1)}, 0, 0});
    return cases;
}

TEST_F(CvnSocketTest, CutsTheStreamIntoFramesWhereverTheReadsEnd)
{
    for (const StreamCase& c : StreamCases()) {
        SCOPED_TRACE(c.name);
        Connect();
        // A failed ASSERT inside Connect leaves only Connect, so the test has to stop itself
        // before it uses a half-made connection.
        if (HasFatalFailure())
            return;
        for (const std::string& bytes : c.writes) {
            Write(bytes);
            // The expectation is worked out from the bytes sent so far, so a frame handed over too
            // early or too late fails at the write concerned. The literal list checked after the
            // loop does not depend on that calculation.
            ASSERT_EQ(ExpectedHandOvers(sent_), HandOvers()) << "after " << sent_.size() << " bytes";
        }
        EXPECT_EQ(c.expected, HandOvers());
        EXPECT_EQ(c.state, socket_->m_rx.m_rxState);
        EXPECT_EQ(c.held, Held());
        EXPECT_EQ("", pending_) << "nothing but whole requests";
    }
}

TEST_F(CvnSocketTest, FramesCompleteInOneReadAreHandedOverInThatPass)
{
    Connect();
    std::vector<std::size_t> readOfHandOver;
    // Replaces the hook from SetUp. Each entry is the number of reads made when a hand-over
    // happens, so equal entries mean the same read. Monitoring requests go straight into the
    // record and add no entry.
    owner_.beforeEach = [&] { readOfHandOver.push_back(socket_->asks.size()); };
    const std::string partial = WireFrame(9, 'I', "later");
    // The write is 37 + 41 + 37 + 10 = 125 bytes, well within a single read of 1400.
    Write(WireFrame(1, 'I', "a") + WireFrame(0, 'G', "1;P:x") + WireFrame(2, 'U', "b") +
          partial.substr(0, 10));
    ASSERT_EQ(3u, readOfHandOver.size());
    EXPECT_EQ(readOfHandOver[0], readOfHandOver[2]) << "all three in one pass";
    EXPECT_EQ(CvnReceiveMachine::kPartHeaderHeld, socket_->m_rx.m_rxState);
    EXPECT_EQ(10, Held());

    Write(partial.substr(10));
    ASSERT_EQ(4u, readOfHandOver.size());
    EXPECT_EQ(readOfHandOver[2] + 1, readOfHandOver[3]) << "the next read completes the held frame";
}

TEST_F(CvnSocketTest, ReadsAsk1400BytesWithNothingHeldAnd500WithPartOfAFrame)
{
    Connect();
    const std::string frame = WireFrame(1, 'I', "data bytes");
    // Drops the reads made while connecting, so that the list below covers the three writes alone.
    socket_->asks.clear();
    Write(frame.substr(0, 20));
    Write(frame.substr(20, 20));
    Write(frame.substr(40));
    // The third read finds the header consumed and 4 data bytes held, which still counts as part
    // of a frame. The exact list also shows that the socket makes one read for each write and does
    // not try again until nothing is left.
    EXPECT_EQ((std::vector<int>{1400, 500, 500}), socket_->asks);
}

TEST_F(CvnSocketTest, HostClosingClearsOnlyTheConnectedFlag)
{
    Connect();
    const std::string frame = WireFrame(1, 'I', "held data");
    Write(frame.substr(0, 40));
    closesocket(peer_);
    // Keeps TearDown from closing the same handle twice.
    peer_ = INVALID_SOCKET;
    ASSERT_TRUE(PumpUntil([&] { return !socket_->m_bConnected; }));
    EXPECT_NE(INVALID_SOCKET, socket_->m_hSocket) << "the socket stays open until the frame discards it";
    EXPECT_EQ(CvnReceiveMachine::kHeaderHeld, socket_->m_rx.m_rxState);
    EXPECT_EQ(4, Held());
    EXPECT_TRUE(HandOvers().empty());
}

TEST(CvnSocketClassTest, CarriesItsRunTimeClassWithoutDynamicCreation)
{
    EXPECT_STREQ("CvnSocket", RUNTIME_CLASS(CvnSocket)->m_lpszClassName);
    // CRuntimeClass has this member only when MFC is linked statically; with _AFXDLL the base
    // class is reached through a function pointer instead.
    EXPECT_EQ(RUNTIME_CLASS(CAsyncSocket), RUNTIME_CLASS(CvnSocket)->m_pBaseClass);
    // A null pointer here means that CreateObject cannot make the class, which fits a constructor
    // that needs an owner.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CvnSocket)->m_pfnCreateObject);
    RecordingOwner owner;
    CvnSocket socket(&owner);
    EXPECT_TRUE(socket.IsKindOf(RUNTIME_CLASS(CAsyncSocket)));
    EXPECT_FALSE(socket.m_bConnected);
    EXPECT_EQ(CvnReceiveMachine::kExpectHeader, socket.m_rx.m_rxState);
    EXPECT_EQ(&owner, socket.m_pOwner);
}

// The stand-in host in its hostile mode, its writes cut at random: what the socket reads comes
// out frame by frame, frames too long for the buffers dropped and none after them lost.
TEST(CvnSocketWithHostTest, HostileTrafficOfTheStandInHostComesOutFrameByFrame)
{
    ASSERT_TRUE(AfxSocketInit());
    const std::size_t frames = 200;
    for (const char* seed : {"5", "23"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        sim_test::SimProcess sim("--rate 0 --cut random --hostile --count " + std::to_string(frames) +
                                 " --seed " + seed);
        ASSERT_NE(0, sim.Port()) << sim.FirstLine();
        RecordingOwner owner;
        ObservedSocket socket(&owner);
        ASSERT_TRUE(socket.Create(0, SOCK_STREAM, 63, NULL));
        // The result is not checked because a pending connection also returns FALSE; a real
        // failure shows up as the wait below running out.
        socket.Connect("127.0.0.1", sim.Port());
        // The port-information answer, then every frame.
        ASSERT_TRUE(PumpUntil([&] { return sim_test::SplitStream(socket.read).size() == frames + 1; },
                              30000));

        std::vector<HandOver> expected;
        // No listener reads the requests back in this test, so the owner's record holds none and
        // the 'm' entries have to leave the expected list.
        for (const HandOver& handOver : ExpectedHandOvers(socket.read))
            if (handOver.what != 'm')
                expected.push_back(handOver);
        EXPECT_EQ(expected, owner.handOvers);
        EXPECT_EQ(CvnReceiveMachine::kExpectHeader, socket.m_rx.m_rxState);
        // Guards the test itself: if a seed produced no frame above 3000 data bytes, the
        // comparison would pass without having tried the dropping of long frames.
        bool tooLong = false;
        for (const sim_test::WireFrame& frame : sim_test::SplitStream(socket.read))
            tooLong = tooLong || frame.DataLen() > 3000;
        EXPECT_TRUE(tooLong) << "the traffic holds frames too long for the buffers";
    }
}

}  // namespace
