// Start-up as the program runs it: the application object's own InitInstance, watched window by
// window as it creates them, then the exit through the message loop.
#include <gtest/gtest.h>

#include <vector>

#include "app/MainFrame.h"
#include "app/VornMonitorApp.h"
#include "framework/AfxConstants.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/TestRegistry.h"

namespace {

using namespace shell_test;

// Each window created during start-up, with what the application held at that moment.
struct Creation {
    HWND hWnd;
    std::string windowClass;
    CWnd* mainWnd;
    HMENU sharedMenu;
};
std::vector<Creation> g_created;

LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        g_created.push_back({hWnd, ClassOf(hWnd), theApp.m_pMainWnd, theApp.mdiMenu});
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

int IndexOf(HWND hWnd)
{
    for (size_t i = 0; i < g_created.size(); ++i)
        if (g_created[i].hWnd == hWnd)
            return static_cast<int>(i);
    return -1;
}

int IndexOfClass(const std::string& windowClass)
{
    for (size_t i = 0; i < g_created.size(); ++i)
        if (g_created[i].windowClass == windowClass)
            return static_cast<int>(i);
    return -1;
}

std::string MenuText(HMENU menu, int position)
{
    char text[64] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

// One start per process: the steps run in order and the program keeps running afterwards.
class StartupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testing_support::ResetVornRegistry();
        listener = new testing_support::LoopbackListener;
        WriteSetting("ComputerName", "127.0.0.1");
        WriteSetting("Port", listener->Port());
        HHOOK hook = SetWindowsHookExA(WH_CBT, OnCbt, NULL, GetCurrentThreadId());
        started = theApp.InitInstance();
        UnhookWindowsHookEx(hook);
    }
    static void TearDownTestSuite() { delete listener; }

    static testing_support::LoopbackListener* listener;
    static BOOL started;
};
testing_support::LoopbackListener* StartupTest::listener = nullptr;
BOOL StartupTest::started = FALSE;

TEST_F(StartupTest, SplashComesBeforeTheMainFrameWhichIsTheMainWindowBeforeItsCreation)
{
    ASSERT_TRUE(started);
    auto* frame = DYNAMIC_DOWNCAST(CMainFrame, theApp.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    int splash = IndexOfClass("VornSplash");
    int mainFrame = IndexOf(frame->m_hWnd);
    ASSERT_GE(splash, 0) << "the splash window was made";
    ASSERT_GE(mainFrame, 0);
    EXPECT_LT(splash, mainFrame);
    EXPECT_EQ(g_created[mainFrame].mainWnd, frame) << "the main window before its window exists";
    EXPECT_EQ(g_created[mainFrame].sharedMenu, HMENU(NULL)) << "the child menu comes after the frame";

    HWND splashWnd = g_created[splash].hWnd;
    EXPECT_TRUE(IsWindowVisible(splashWnd));
    EXPECT_TRUE(GetWindowLongA(splashWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(IsWindowVisible(frame->m_hWnd));
    EXPECT_EQ(TextOf(frame->m_hWnd), "VornMonitor");
    EXPECT_NE(GetClassLongPtrA(frame->m_hWnd, GCLP_HICON), 0) << "the program's icon";
    EXPECT_EQ(GetWindowLongA(frame->m_hWnd, GWL_STYLE) & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
}

TEST_F(StartupTest, ChildWindowsGetMenu129AndNoAcceleratorsOfTheirOwn)
{
    ASSERT_TRUE(started);
    HMENU menu = theApp.mdiMenu;
    ASSERT_NE(menu, HMENU(NULL));
    ASSERT_EQ(GetMenuItemCount(menu), 5);
    EXPECT_EQ(MenuText(menu, 3), "&Window");
    HMENU window = GetSubMenu(menu, 3);
    EXPECT_EQ(MenuText(window, 1), "&Tile Horizontaly");
    EXPECT_EQ(MenuText(window, 2), "Tile Verticaly");
    EXPECT_EQ(theApp.mdiAccel, HACCEL(NULL)) << "the resources hold no accelerator table 129";
}

// The host connection's socket is the first of the process, so its creation makes the thread's
// socket window: the moment of the first connect.
TEST_F(StartupTest, SharedMenuIsLoadedBeforeTheFirstConnectWhichReachesTheHost)
{
    ASSERT_TRUE(started);
    int socketWindow = IndexOfClass("VornSocketNotifier");
    ASSERT_GE(socketWindow, 0) << "start-up connected";
    EXPECT_EQ(g_created[socketWindow].sharedMenu, theApp.mdiMenu);
    EXPECT_GT(socketWindow, IndexOf(theApp.m_pMainWnd->m_hWnd));
    SOCKET host = listener->Accept();
    ASSERT_NE(host, INVALID_SOCKET) << "the program connects to the host of its settings";
    closesocket(host);
}

TEST_F(StartupTest, SettingsLandUnderTheProgramsKey)
{
    ASSERT_TRUE(started);
    EXPECT_STREQ(theApp.m_pszAppName, "VornMonitor");
    ASSERT_TRUE(theApp.WriteProfileInt("SETTINGS", "StartupTestValue", 7));
    DWORD value = 0, size = sizeof value;
    ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, "Software\\VornMonitor\\VornMonitor\\SETTINGS", "StartupTestValue",
                           RRF_RT_REG_DWORD, NULL, &value, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 7u);
}

// Defined last, so it runs last: Exit closes the main window, which ends the message loop with
// the exit code 0.
TEST_F(StartupTest, ExitEndsTheMessageLoop)
{
    ASSERT_TRUE(started);
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    HWND frame = theApp.m_pMainWnd->m_hWnd;
    theApp.m_pMainWnd->PostMessage(WM_COMMAND, ID_APP_EXIT);
    EXPECT_EQ(theApp.Run(), 0);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_TRUE(HasStoredValue("KITBARS\\VornMonitor", "Placement")) << "the bar state is saved on the way";
}

}  // namespace
