// Start-up when the splash window cannot be made: the failure is caught and the program starts
// without it.
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "app/VornMonitorApp.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/TestRegistry.h"

namespace {

using namespace shell_test;

// A window class of the splash's name whose windows refuse to be created: the splash finds the
// class registered and its window creation fails.
LRESULT CALLBACK RefuseCreation(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        return FALSE;
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

TEST(StartupWithoutSplashTest, SplashThatCannotBeMadeLeavesStartUpGoing)
{
    testing_support::ResetVornRegistry();
    testing_support::LoopbackListener listener;
    WriteSetting("ComputerName", "127.0.0.1");
    WriteSetting("Port", listener.Port());
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = RefuseCreation;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "VornSplash";
    ASSERT_NE(RegisterClassExA(&wc), 0);

    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_EQ(FindWindowA("VornSplash", NULL), HWND(NULL));
    auto* frame = DYNAMIC_DOWNCAST(CMainFrame, theApp.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(IsWindowVisible(frame->m_hWnd));
    EXPECT_NE(theApp.mdiMenu, HMENU(NULL));
    DestroyMainFrame(frame);
}

}  // namespace
