// The test helpers themselves: a message box answered by button, a loopback round trip, and the
// registry reset.
#include "tests/support/DialogAnswerer.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

using namespace testing_support;

TEST(DialogAnswerer, PressesTheGivenButtonsInTurn)
{
    DialogAnswerer answerer({IDNO, IDYES});
    EXPECT_EQ(IDNO, MessageBoxA(NULL, "First?", "Caption", MB_YESNO));
    EXPECT_EQ(IDYES, MessageBoxA(NULL, "Second?", "Caption", MB_YESNO | MB_ICONINFORMATION));
    auto answered = answerer.Answered();
    ASSERT_EQ(2u, answered.size());
    EXPECT_EQ("Caption", answered[0].caption);
    EXPECT_EQ("First?", answered[0].text);
    EXPECT_EQ("Second?", answered[1].text);
}

TEST(LoopbackListener, AcceptsAClientAndCarriesBytes)
{
    LoopbackListener listener;
    ASSERT_NE(0, listener.Port());
    SOCKET client = ConnectLoopback(listener.Port());
    ASSERT_NE(INVALID_SOCKET, client);
    SOCKET server = listener.Accept();
    ASSERT_NE(INVALID_SOCKET, server);
    ASSERT_TRUE(SendAll(client, "hello", 5));
    EXPECT_EQ("hello", ReceiveExactly(server, 5));
    closesocket(client);
    EXPECT_EQ("", ReceiveExactly(server, 1, 1000));  // peer closed: nothing more
    closesocket(server);
}

int g_timerTicks = 0;

void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD)
{
    ++g_timerTicks;
}

TEST(MessagePump, DispatchesUntilTheConditionHoldsOrTheTimeRunsOut)
{
    g_timerTicks = 0;
    UINT_PTR timer = SetTimer(NULL, 0, 10, CountTick);
    EXPECT_TRUE(PumpUntil([] { return g_timerTicks >= 3; }));
    KillTimer(NULL, timer);
    EXPECT_FALSE(PumpUntil([] { return false; }, 50));
}

TEST(TestRegistry, LeavesAnEmptyProgramKey)
{
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\VornMonitor\\Leftover", 0, NULL, 0,
                                             KEY_ALL_ACCESS, NULL, &key, NULL));
    RegCloseKey(key);
    ResetVornRegistry();
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\VornMonitor", 0, KEY_READ, &key));
    DWORD subkeys = 99, values = 99;
    RegQueryInfoKeyA(key, NULL, NULL, NULL, &subkeys, NULL, NULL, &values, NULL, NULL, NULL, NULL);
    RegCloseKey(key);
    EXPECT_EQ(0u, subkeys);
    EXPECT_EQ(0u, values);
}
