// The asynchronous socket against a listener on 127.0.0.1: connecting by address and by name,
// receiving, sending, the host closing, failed lookups and refused connects, and notifications
// that arrive on the creating thread and never reach a socket that was closed before them.
#include "framework/Socket.h"

#include "tests/support/LoopbackListener.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::ConnectLoopback;
using testing_support::LoopbackListener;
using testing_support::PumpUntil;
using testing_support::SendAll;

namespace {

// Drives CAsyncSocket on the test's own thread, with a loopback listener playing the host.
// RecordingSocket turns notifications into Events and collects the received bytes, and the tests
// judge that record. Notifications are delivered while messages are pumped, so a test pumps until
// the record shows what it waits for. ConnectTo covers the common start and hands the host's end
// of the connection to the caller, who closes it.
struct Event {
    char kind;  // 'R'eceive, 'C'onnect, 'X' close, 'S'end
    int error;
    DWORD thread;
};

// Records every notification and what each read returned.
class RecordingSocket : public CAsyncSocket {
public:
    std::vector<Event> events;
    std::string received;

    bool Saw(char kind) const
    {
        for (const Event& e : events)
            if (e.kind == kind)
                return true;
        return false;
    }
    // Throws when there is no such event, so callers wait with Saw first. The reference points
    // into the vector and lasts only until the next event is recorded.
    const Event& First(char kind) const
    {
        for (const Event& e : events)
            if (e.kind == kind)
                return e;
        throw std::logic_error("no such event");
    }

protected:
    void OnReceive(int error) override
    {
        Record('R', error);
        char buffer[256];
        // One read of at most 256 bytes per notification is enough: Winsock posts another FD_READ
        // after a recv that leaves data behind.
        const int n = Receive(buffer, sizeof buffer);
        // Zero means the host has closed and a negative value is an error; as a length, -1 would
        // turn into a huge size.
        if (n > 0)
            received.append(buffer, n);
    }
    void OnConnect(int error) override { Record('C', error); }
    void OnClose(int error) override { Record('X', error); }
    void OnSend(int error) override { Record('S', error); }

private:
    void Record(char kind, int error) { events.push_back({kind, error, GetCurrentThreadId()}); }
};

class AsyncSocketTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxSocketInit()); }

    // Starts a connect to the listener and waits for the host's side of it.
    SOCKET ConnectTo(RecordingSocket& client, LoopbackListener& listener, const char* host)
    {
        // 63 is 1 + 2 + 4 + 8 + 16 + 32, the event bits from FD_READ to FD_CLOSE.
        EXPECT_TRUE(client.Create(0, SOCK_STREAM, 63, NULL));
        // A connect that does not finish at once reports failure with WSAEWOULDBLOCK, which here
        // only means that the result follows in OnConnect.
        if (!client.Connect(host, listener.Port())) {
            EXPECT_EQ(WSAEWOULDBLOCK, static_cast<int>(GetLastError()));
        }
        // Can come before any pumping, because the system completes the connection without the
        // client's messages being dispatched.
        SOCKET peer = listener.Accept();
        EXPECT_NE(INVALID_SOCKET, peer);
        EXPECT_TRUE(PumpUntil([&] { return client.Saw('C'); }));
        return peer;
    }
};

TEST_F(AsyncSocketTest, ConnectsByAddressAndByNameWithNotificationsOnThisThread)
{
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        LoopbackListener listener;
        RecordingSocket client;
        SOCKET peer = ConnectTo(client, listener, host);
        // The wait inside ConnectTo does not end the test when it fails, and First would then
        // throw.
        ASSERT_TRUE(client.Saw('C'));
        EXPECT_EQ(0, client.First('C').error);
        for (const Event& e : client.events)
            EXPECT_EQ(GetCurrentThreadId(), e.thread) << e.kind;
        closesocket(peer);
    }
}

TEST_F(AsyncSocketTest, ReceivesWhatTheHostSendsAndSendsToIt)
{
    LoopbackListener listener;
    RecordingSocket client;
    SOCKET peer = ConnectTo(client, listener, "127.0.0.1");

    ASSERT_TRUE(SendAll(peer, "frame one;", 10));
    // Compares the accumulated text, so it does not matter how many reads the bytes arrive in. The
    // second message shows that notifications go on after the first read.
    ASSERT_TRUE(PumpUntil([&] { return client.received == "frame one;"; }));
    ASSERT_TRUE(SendAll(peer, "frame two", 9));
    ASSERT_TRUE(PumpUntil([&] { return client.received == "frame one;frame two"; }));
    EXPECT_EQ(GetCurrentThreadId(), client.First('R').thread);

    EXPECT_EQ(5, client.Send("hello", 5));
    EXPECT_EQ("hello", testing_support::ReceiveExactly(peer, 5));
    closesocket(peer);
}

TEST_F(AsyncSocketTest, HostClosingIsNotifiedAndReadsThenReturnZero)
{
    LoopbackListener listener;
    RecordingSocket client;
    SOCKET peer = ConnectTo(client, listener, "127.0.0.1");

    closesocket(peer);
    ASSERT_TRUE(PumpUntil([&] { return client.Saw('X'); }));
    EXPECT_EQ(0, client.First('X').error);
    char buffer[8];
    EXPECT_EQ(0, client.Receive(buffer, sizeof buffer));
}

TEST_F(AsyncSocketTest, NameThatCannotBeResolvedFailsAtOnceWithInvalidArgument)
{
    RecordingSocket client;
    ASSERT_TRUE(client.Create(0, SOCK_STREAM, 63, NULL));
    // The top-level domain .invalid is reserved and never resolves.
    EXPECT_FALSE(client.Connect("no-such-host.invalid", 8000));
    EXPECT_EQ(WSAEINVAL, static_cast<int>(GetLastError()));
    // Gives a late connect notification time to arrive before its absence is checked.
    testing_support::PumpFor(200);
    EXPECT_FALSE(client.Saw('C'));
}

TEST_F(AsyncSocketTest, RefusedConnectIsReportedThroughOnConnect)
{
    unsigned short port;
    {
        // Leaving this scope closes the listener, so the port was valid a moment ago but nobody
        // listens on it now.
        LoopbackListener closedAgain;
        port = closedAgain.Port();
    }
    RecordingSocket client;
    ASSERT_TRUE(client.Create(0, SOCK_STREAM, 63, NULL));
    EXPECT_FALSE(client.Connect("127.0.0.1", port));
    EXPECT_EQ(WSAEWOULDBLOCK, static_cast<int>(GetLastError()));
    ASSERT_TRUE(PumpUntil([&] { return client.Saw('C'); }));
    EXPECT_EQ(WSAECONNREFUSED, client.First('C').error);
}

// Waits, without dispatching, until a notification is queued for the thread's socket window.
bool NotificationQueued()
{
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (GetTickCount64() < deadline) {
        // Sleeping instead of pumping leaves the notification in the queue, which the caller
        // depends on.
        if (testing_support::SocketNotificationQueued())
            return true;
        Sleep(10);
    }
    return false;
}

TEST_F(AsyncSocketTest, NotificationForASocketClosedBeforeItArrivesIsDropped)
{
    LoopbackListener listener;
    RecordingSocket closed, open;
    SOCKET peerOfClosed = ConnectTo(closed, listener, "127.0.0.1");
    SOCKET peerOfOpen = ConnectTo(open, listener, "127.0.0.1");
    testing_support::PumpFor(100);  // the write notifications that follow a connect
    closed.events.clear();

    ASSERT_TRUE(SendAll(peerOfClosed, "late", 4));
    // The notification must be waiting before Close; otherwise there would be nothing to drop.
    ASSERT_TRUE(NotificationQueued());
    const SOCKET oldHandle = closed.m_hSocket;
    closed.Close();
    EXPECT_EQ(INVALID_SOCKET, closed.m_hSocket);
    // The system hands the closed socket's handle to the next new socket, which must not get the
    // notification meant for the closed one.
    RecordingSocket successor;
    ASSERT_TRUE(successor.Create(0, SOCK_STREAM, FD_READ | FD_CLOSE, NULL));
    // A precondition of the case: with a different handle, the empty record of successor would
    // prove nothing.
    EXPECT_EQ(oldHandle, successor.m_hSocket);

    ASSERT_TRUE(SendAll(peerOfOpen, "still here", 10));
    // The older notification is ahead in the queue, so pumping until this text arrives also
    // dispatches that one.
    ASSERT_TRUE(PumpUntil([&] { return open.received == "still here"; }));
    EXPECT_TRUE(closed.events.empty());
    EXPECT_TRUE(successor.events.empty());
    closesocket(peerOfClosed);
    closesocket(peerOfOpen);
}

TEST_F(AsyncSocketTest, CarriesItsRunTimeClass)
{
    RecordingSocket client;
    EXPECT_TRUE(client.IsKindOf(RUNTIME_CLASS(CAsyncSocket)));
    EXPECT_STREQ("CAsyncSocket", RUNTIME_CLASS(CAsyncSocket)->m_lpszClassName);
    EXPECT_EQ(RUNTIME_CLASS(CObject), RUNTIME_CLASS(CAsyncSocket)->m_pBaseClass);
}

}  // namespace
