// The main frame's connection to the host: connecting to the address in the settings, the
// prompt after a connect that fails at once, the toggle and its check mark, and the orderly end
// of a connection, against listeners on 127.0.0.1 and the prefix's registry.
#include "app/MainFrame.h"

#include "app/VornMonitorApp.h"
#include "host/CvnSocket.h"
#include "res/resource.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

#include <memory>

using testing_support::DialogAnswerer;
using testing_support::LoopbackListener;
using testing_support::PumpUntil;

namespace {

const char kPrompt[] = "Failed to connect to Corvane\nTry again?";

// Records what the frame's update handler sets.
class RecordingCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override { enabled.push_back(bOn); }
    void SetCheck(int nCheck) override { checks.push_back(nCheck); }

    std::vector<BOOL> enabled;
    std::vector<int> checks;
};

void UseHost(const char* name, unsigned short port)
{
    theApp.WriteProfileString("SETTINGS", "ComputerName", name);
    theApp.WriteProfileInt("SETTINGS", "Port", port);
}

// The first bytes the host gets on a new connection are the port-information request, which
// the connect's notification sends.
bool SentPortInfoRequest(SOCKET peer)
{
    u_long waiting = 0;
    PumpUntil([&] { return ioctlsocket(peer, FIONREAD, &waiting) != 0 || waiting >= 36; });
    const std::string request = testing_support::ReceiveExactly(peer, 36);
    return request.size() == 36 && request[4] == 'G';
}

// True once the peer has seen the end of the stream; false on a reset, on bytes that were still to
// come, or after the time limit.
bool SeesOrderlyEnd(SOCKET peer)
{
    const DWORD limitMs = 5000;
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&limitMs), sizeof limitMs);
    char byte;
    return recv(peer, &byte, 1, 0) == 0;
}

// A socket closed with bytes still unread resets the connection at once, so the peer's next
// send fails; after an orderly close it still goes out.
bool NotReset(SOCKET peer)
{
    return send(peer, "x", 1, 0) == 1;
}

// Waits, without dispatching the socket's notifications, until that many bytes wait to be read.
bool Waiting(SOCKET s, std::size_t bytes)
{
    const ULONGLONG deadline = GetTickCount64() + 5000;
    u_long waiting = 0;
    while (ioctlsocket(s, FIONREAD, &waiting) == 0 && waiting < bytes && GetTickCount64() < deadline)
        Sleep(10);
    return waiting == bytes;
}

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxSocketInit());
        testing_support::ResetVornRegistry();
        theApp.SetRegistryKey("VornMonitor");
        frame_ = std::make_unique<CMainFrame>();
    }

    void TearDown() override
    {
        frame_->DisconnectCvn();
        for (SOCKET peer : peers_)
            closesocket(peer);
    }

    // The toolbar's connect button, pressed.
    void PressToggle() { ASSERT_TRUE(frame_->OnCmdMsg(ID_CONNECT_CVN, CN_COMMAND, nullptr, nullptr)); }

    // The check mark that the button gets at its next update; the button is never disabled.
    int CheckMark()
    {
        RecordingCmdUI ui;
        ui.m_nID = ID_CONNECT_CVN;
        EXPECT_TRUE(frame_->OnCmdMsg(ID_CONNECT_CVN, CN_UPDATE_COMMAND_UI, &ui, nullptr));
        for (BOOL on : ui.enabled)
            EXPECT_TRUE(on);
        EXPECT_EQ(1u, ui.checks.size());
        return ui.checks.empty() ? -1 : ui.checks.back();
    }

    SOCKET Accept(LoopbackListener& listener)
    {
        const SOCKET peer = listener.Accept();
        if (peer != INVALID_SOCKET)
            peers_.push_back(peer);
        return peer;
    }

    std::unique_ptr<CMainFrame> frame_;
    std::vector<SOCKET> peers_;
};

TEST_F(ConnectionTest, WithoutSettingsConnectsToLocalhostPort8000)
{
    LoopbackListener listener(8000);
    EXPECT_EQ(0, CheckMark());
    frame_->ConnectCvn();
    ASSERT_NE(nullptr, frame_->m_pSocket);
    const SOCKET peer = Accept(listener);
    ASSERT_NE(INVALID_SOCKET, peer);
    ASSERT_TRUE(PumpUntil([&] { return CheckMark() == 1; }));
    EXPECT_TRUE(SentPortInfoRequest(peer));
    EXPECT_EQ(frame_.get(), frame_->m_pSocket->m_pOwner);
}

TEST_F(ConnectionTest, ToggleDisconnectsAndReconnectsToTheAddressStoredMeanwhile)
{
    LoopbackListener first, second;
    UseHost("127.0.0.1", first.Port());
    PressToggle();
    const SOCKET firstPeer = Accept(first);
    ASSERT_NE(INVALID_SOCKET, firstPeer);
    ASSERT_TRUE(PumpUntil([&] { return CheckMark() == 1; }));

    UseHost("localhost", second.Port());
    PressToggle();
    EXPECT_EQ(nullptr, frame_->m_pSocket);
    EXPECT_EQ(0, CheckMark());
    EXPECT_TRUE(SentPortInfoRequest(firstPeer));
    EXPECT_TRUE(SeesOrderlyEnd(firstPeer));

    PressToggle();
    const SOCKET secondPeer = Accept(second);
    ASSERT_NE(INVALID_SOCKET, secondPeer);
    EXPECT_TRUE(SentPortInfoRequest(secondPeer));
    EXPECT_TRUE(PumpUntil([&] { return CheckMark() == 1; }));
}

TEST_F(ConnectionTest, AfterTheHostClosedTheFirstPressDiscardsAndTheSecondConnects)
{
    LoopbackListener listener;
    UseHost("127.0.0.1", listener.Port());
    PressToggle();
    SOCKET peer = Accept(listener);
    ASSERT_NE(INVALID_SOCKET, peer);
    ASSERT_TRUE(PumpUntil([&] { return CheckMark() == 1; }));

    shutdown(peer, SD_BOTH);
    ASSERT_TRUE(PumpUntil([&] { return CheckMark() == 0; }));
    EXPECT_NE(nullptr, frame_->m_pSocket) << "the dead connection stays until a press";

    PressToggle();
    EXPECT_EQ(nullptr, frame_->m_pSocket) << "the first press only discards";
    EXPECT_EQ(0, CheckMark());

    PressToggle();
    ASSERT_NE(nullptr, frame_->m_pSocket);
    const SOCKET again = Accept(listener);
    ASSERT_NE(INVALID_SOCKET, again);
    EXPECT_TRUE(SentPortInfoRequest(again));
    EXPECT_TRUE(PumpUntil([&] { return CheckMark() == 1; }));
}

// True once the system has failed the socket's connect.
bool ConnectFailed(SOCKET s)
{
    fd_set failed;
    FD_ZERO(&failed);
    FD_SET(s, &failed);
    timeval now = {0, 0};
    return select(0, NULL, NULL, &failed, &now) == 1;
}

// Waits, without dispatching, until the system has failed the socket's connect and queued the
// notification that says so.
bool ConnectFailureQueued(SOCKET s)
{
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (!(ConnectFailed(s) && testing_support::SocketNotificationQueued())) {
        if (GetTickCount64() >= deadline)
            return false;
        Sleep(10);
    }
    return true;
}

TEST_F(ConnectionTest, ConnectThatFailsLaterShowsNoPromptAndStaysUnchecked)
{
    unsigned short port;
    {
        LoopbackListener closedAgain;
        port = closedAgain.Port();
    }
    UseHost("127.0.0.1", port);
    DialogAnswerer answerer({IDYES});
    frame_->ConnectCvn();
    ASSERT_NE(nullptr, frame_->m_pSocket) << "the connect is under way";
    ASSERT_TRUE(ConnectFailureQueued(frame_->m_pSocket->m_hSocket));
    ASSERT_TRUE(PumpUntil([] { return !testing_support::SocketNotificationQueued(); })) << "dispatched";
    EXPECT_TRUE(answerer.Answered().empty());
    EXPECT_EQ(0, CheckMark());
    EXPECT_NE(nullptr, frame_->m_pSocket);
    PressToggle();
    EXPECT_EQ(nullptr, frame_->m_pSocket);
}

TEST_F(ConnectionTest, NameThatCannotBeResolvedPromptsUntilTheAnswerIsNo)
{
    UseHost("no-such-host.invalid", 8000);
    DialogAnswerer answerer({IDYES, IDYES, IDNO});
    frame_->ConnectCvn();
    EXPECT_EQ(nullptr, frame_->m_pSocket) << "No leaves no connection object";
    EXPECT_EQ(0, CheckMark());
    const auto answered = answerer.Answered();
    ASSERT_EQ(3u, answered.size());
    for (const auto& prompt : answered)
        EXPECT_EQ(kPrompt, prompt.text);
}

TEST_F(ConnectionTest, YesAtThePromptConnectsWithTheSettingsReadAfresh)
{
    LoopbackListener listener;
    UseHost("no-such-host.invalid", listener.Port());
    HICON shown = NULL;
    DialogAnswerer answerer({IDYES}, [&](HWND prompt) {
        shown = reinterpret_cast<HICON>(SendDlgItemMessageA(prompt, 0x0440, STM_GETICON, 0, 0));
        UseHost("127.0.0.1", listener.Port());
    });
    frame_->ConnectCvn();
    ASSERT_EQ(1u, answerer.Answered().size());
    EXPECT_EQ(kPrompt, answerer.Answered()[0].text);
    EXPECT_EQ(LoadIconA(NULL, IDI_INFORMATION), shown) << "the information icon";
    ASSERT_NE(nullptr, frame_->m_pSocket);
    const SOCKET peer = Accept(listener);
    ASSERT_NE(INVALID_SOCKET, peer);
    EXPECT_TRUE(SentPortInfoRequest(peer));
}

TEST_F(ConnectionTest, DisconnectEndsTheStreamAfterReadingWhatTheHostSent)
{
    LoopbackListener listener;
    UseHost("127.0.0.1", listener.Port());
    frame_->ConnectCvn();
    const SOCKET peer = Accept(listener);
    ASSERT_NE(INVALID_SOCKET, peer);
    ASSERT_TRUE(PumpUntil([&] { return CheckMark() == 1; }));
    ASSERT_TRUE(SentPortInfoRequest(peer));

    // Bytes that arrive and are not read before the disconnect.
    const std::string unread(170, 'u');
    ASSERT_TRUE(testing_support::SendAll(peer, unread.data(), static_cast<int>(unread.size())));
    ASSERT_TRUE(Waiting(frame_->m_pSocket->m_hSocket, unread.size()));

    frame_->DisconnectCvn();
    EXPECT_EQ(nullptr, frame_->m_pSocket);
    EXPECT_TRUE(SeesOrderlyEnd(peer)) << "the send side shut down";
    EXPECT_TRUE(NotReset(peer)) << "closed with nothing left unread";
    frame_->DisconnectCvn();  // without a connection: nothing happens
    EXPECT_EQ(nullptr, frame_->m_pSocket);
}

TEST_F(ConnectionTest, DestroyingTheMainWindowEndsTheConnectionInOrder)
{
    LoopbackListener listener;
    UseHost("127.0.0.1", listener.Port());
    CMainFrame* mainFrame = shell_test::LoadMainFrame();
    ASSERT_NE(nullptr, mainFrame);
    mainFrame->ConnectCvn();
    const SOCKET peer = Accept(listener);
    ASSERT_NE(INVALID_SOCKET, peer);
    ASSERT_TRUE(PumpUntil([&] { return mainFrame->m_pSocket->m_bConnected; }));
    ASSERT_TRUE(SentPortInfoRequest(peer));
    const std::string unread(120, 'u');
    ASSERT_TRUE(testing_support::SendAll(peer, unread.data(), static_cast<int>(unread.size())));
    ASSERT_TRUE(Waiting(mainFrame->m_pSocket->m_hSocket, unread.size()));

    shell_test::DestroyMainFrame(mainFrame);
    EXPECT_TRUE(SeesOrderlyEnd(peer)) << "the send side shut down";
    EXPECT_TRUE(NotReset(peer)) << "closed with nothing left unread";
}

}  // namespace
