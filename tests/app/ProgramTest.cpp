// The program itself, started from the folder that the build puts it in with its splash picture
// and help pages, as a user starts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/ShellTestSupport.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestRegistry.h"

namespace {

using namespace shell_test;

// The build's bin folder, as Wine shows the build machine's files.
std::string ProgramFolder()
{
    // The macro is a string literal that joins onto the drive at compile time, so it has to be an
    // absolute path. Its slashes are then turned round for the Windows calls.
    std::string folder = "Z:" VORN_PROGRAM_FOLDER;
    for (char& c : folder)
        if (c == '/')
            c = '\\';
    return folder;
}

// Carries the search conditions into the enumeration callback and the window found back out. An
// empty class or title matches any window.
struct Found {
    DWORD process;
    std::string windowClass;
    std::string title;
    HWND hWnd;
};

// Returning FALSE ends the enumeration at the first match. Hidden windows are passed over, so a
// window counts only once it is on the screen.
BOOL CALLBACK FindTopWindow(HWND hWnd, LPARAM lParam)
{
    auto* found = reinterpret_cast<Found*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(hWnd, &process);
    if (process == found->process && IsWindowVisible(hWnd) &&
        (found->windowClass.empty() || ClassOf(hWnd) == found->windowClass) &&
        (found->title.empty() || TextOf(hWnd) == found->title)) {
        found->hWnd = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Enumerates again on each poll, because the windows appear some time after the process starts.
// The result stays NULL when none matched before the wait ended.
HWND WaitForTopWindow(DWORD process, const std::string& windowClass, const std::string& title)
{
    Found found = {process, windowClass, title, NULL};
    testing_support::PumpUntil(
        [&] {
            EnumWindows(FindTopWindow, reinterpret_cast<LPARAM>(&found));
            return found.hWnd != NULL;
        },
        10000);
    return found.hWnd;
}

class ProgramTest : public ::testing::Test {
protected:
    // The settings are written before the process starts, so the program can find the local
    // listener's address and port from its first read on.
    void SetUp() override
    {
        testing_support::ResetVornRegistry();
        WriteSetting("ComputerName", "127.0.0.1");
        WriteSetting("Port", listener.Port());
        std::string folder = ProgramFolder();
        std::string command = "\"" + folder + "\\VornMonitor.exe\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        // CreateProcessA takes the command line as a non-const buffer, hence the terminated copy.
        // The quotes keep a path with spaces together as one argument.
        std::vector<char> line(command.begin(), command.end());
        line.push_back('\0');
        ASSERT_TRUE(CreateProcessA(NULL, line.data(), NULL, NULL, FALSE, 0, NULL, folder.c_str(), &startup, &program))
            << command;
    }
    void TearDown() override
    {
        // A wait of 0 only asks whether the process still runs, so a failed test does not leave it
        // behind. After a failed start the handle is null, the wait does not time out and nothing
        // is terminated.
        if (WaitForSingleObject(program.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(program.hProcess, 1);
        CloseHandle(program.hThread);
        CloseHandle(program.hProcess);
    }
    testing_support::LoopbackListener listener;
    PROCESS_INFORMATION program = {};
};

TEST_F(ProgramTest, StartsWithItsSplashAndMainWindowAndEndsWhenTheMainWindowCloses)
{
    HWND mainWindow = WaitForTopWindow(program.dwProcessId, "", "VornMonitor");
    ASSERT_NE(mainWindow, HWND(NULL)) << "no main window";
    HWND splash = WaitForTopWindow(program.dwProcessId, "VornSplash", "");
    ASSERT_NE(splash, HWND(NULL)) << "no splash: its picture lies beside the program";
    RECT splashRect;
    GetWindowRect(splash, &splashRect);
    EXPECT_GT(splashRect.right - splashRect.left, 0) << "the splash picture was found in the program's folder";

    // Posting returns at once, and the wait below then covers the whole shutdown. The saved
    // placement is looked up only after the process has ended.
    PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(program.hProcess, 10000), WAIT_OBJECT_0);
    // Starts as a failure, so a call that leaves it untouched cannot pass for a clean exit.
    DWORD exitCode = 1;
    GetExitCodeProcess(program.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(HasStoredValue("KITBARS\\VornMonitor", "Placement")) << "the state saved on the way out";
}

}  // namespace
