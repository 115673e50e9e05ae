// Start-up when Windows Sockets cannot start: the message that says so, and the end of start-up
// before any window of the program exists. Windows Sockets start under Wine whatever is asked of
// them, so this test program links a start that fails in place of the framework's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/VornMonitorApp.h"
#include "framework/Socket.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/TestRegistry.h"

int g_socketStarts = 0;

BOOL AfxSocketInit(WSADATA*)
{
    ++g_socketStarts;
    return FALSE;
}

namespace {

using namespace shell_test;

std::vector<std::string> g_createdClasses;

LRESULT CALLBACK NoteCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND)
        g_createdClasses.push_back(ClassOf(reinterpret_cast<HWND>(wParam)));
    return CallNextHookEx(NULL, code, wParam, lParam);
}

// Whether the message box shows the system's exclamation icon.
bool ShowsExclamation(HWND box)
{
    const HICON exclamation = LoadIconA(NULL, IDI_EXCLAMATION);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && ClassOf(child) == "Static")
            return reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0)) == exclamation;
    }
    return false;
}

TEST(StartupSocketsFailureTest, ShowsItsMessageAndEndsStartUpBeforeAnyWindowOfTheProgram)
{
    testing_support::ResetVornRegistry();
    bool exclamation = false;
    BOOL started = TRUE;
    std::vector<testing_support::AnsweredDialog> answered;
    {
        testing_support::DialogAnswerer person({IDOK}, [&](HWND box) { exclamation = ShowsExclamation(box); });
        HHOOK hook = SetWindowsHookExA(WH_CBT, NoteCreation, NULL, GetCurrentThreadId());
        started = theApp.InitInstance();
        UnhookWindowsHookEx(hook);
        answered = person.Answered();
    }
    EXPECT_FALSE(started);
    EXPECT_EQ(1, g_socketStarts);
    ASSERT_EQ(1u, answered.size()) << "one message box, answered with OK";
    EXPECT_EQ("VornMonitor", answered[0].caption);
    EXPECT_EQ("Windows sockets initialization failed.", answered[0].text);
    EXPECT_TRUE(exclamation);

    // Nothing after the sockets' start ran: no splash, no main window, no program key, no menu.
    EXPECT_EQ(nullptr, theApp.m_pMainWnd);
    for (const std::string& windowClass : g_createdClasses) {
        EXPECT_NE("VornSplash", windowClass);
        EXPECT_FALSE(windowClass.rfind("FwWnd", 0) == 0) << "a window of the framework: " << windowClass;
    }
    EXPECT_EQ(nullptr, theApp.m_pszRegistryKey);
    EXPECT_EQ(HMENU(NULL), theApp.mdiMenu);
}

}  // namespace
