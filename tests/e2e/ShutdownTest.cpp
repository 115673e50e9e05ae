// Closing the main window stores the heard list's column widths, the bar state and the window's
// place, and the next start brings them back. A close that comes while a monitor's save dialog
// is open waits until the dialog is answered.
#include "tests/e2e/Session.h"
#include "tests/e2e/Settings.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

using e2e::Session;
using e2e::WaitFor;

constexpr UINT kToolbar = 59392;  // the toolbar's window id and the command that shows or hides it
constexpr UINT kSave = 57603;
constexpr int kCallColumn = 1;

HWND HeardListControl(const Session& session)
{
    const HWND child = session.Child("Mheard");
    return child != NULL ? inspector::FindDescendant(child, "SysListView32") : NULL;
}

// The toolbar, wherever the kit docks it in the frame.
bool ToolbarVisible(const Session& session)
{
    struct Search {
        HWND found;
    } search{NULL};
    EnumChildWindows(
        session.MainWindow(),
        [](HWND window, LPARAM context) -> BOOL {
            if (GetDlgCtrlID(window) != static_cast<int>(kToolbar))
                return TRUE;
            reinterpret_cast<Search*>(context)->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found != NULL && IsWindowVisible(search.found);
}

RECT Placement(const Session& session)
{
    RECT rect = {};
    GetWindowRect(session.MainWindow(), &rect);
    return rect;
}

TEST(ShutdownTest, ColumnWidthsBarStateAndPlaceComeBackAtTheNextStart)
{
    Session session;
    ASSERT_TRUE(session.StartHost({"--seed", "3", "--count", "5", "--rate", "0"}));
    ASSERT_TRUE(session.StartProgram());
    ASSERT_TRUE(WaitFor([&] { return HeardListControl(session) != NULL; }));
    ASSERT_TRUE(ToolbarVisible(session));

    SendMessageA(HeardListControl(session), LVM_SETCOLUMNWIDTH, kCallColumn, 123);
    DWORD_PTR answer = 0;
    ASSERT_TRUE(SendMessageTimeoutA(session.MainWindow(), WM_COMMAND, kToolbar, 0, SMTO_NORMAL, e2e::kPatience, &answer));
    EXPECT_FALSE(ToolbarVisible(session));
    SetWindowPos(session.MainWindow(), NULL, 40, 30, 900, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitFor([&] { return Placement(session).left == 40 && Placement(session).right == 940; }));
    const RECT placed = Placement(session);

    DWORD exitCode = 1;
    ASSERT_TRUE(session.CloseProgram(&exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(e2e::StoredNumber("MHEARD", "HOWMANYCOLUMNS"), std::optional<DWORD>(8));
    EXPECT_EQ(e2e::StoredNumber("MHEARD", "Col1"), std::optional<DWORD>(123));
    EXPECT_TRUE(e2e::BarStateStored());

    ASSERT_TRUE(session.StartProgram());
    ASSERT_TRUE(WaitFor([&] { return HeardListControl(session) != NULL; }));
    EXPECT_EQ(SendMessageA(HeardListControl(session), LVM_GETCOLUMNWIDTH, kCallColumn, 0), 123);
    EXPECT_FALSE(ToolbarVisible(session));
    const RECT again = Placement(session);
    EXPECT_EQ(again.left, placed.left);
    EXPECT_EQ(again.top, placed.top);
    EXPECT_EQ(again.right, placed.right);
    EXPECT_EQ(again.bottom, placed.bottom);
    session.Screenshot("next-start");
}

// The program's open dialog, when one shows.
HWND OpenDialog(const Session& session)
{
    for (const inspector::TopLevelWindow& window : inspector::TopLevelWindows(session.ProgramId())) {
        if (window.className == "#32770" && window.visible)
            return window.handle;
    }
    return NULL;
}

// Posts WM_CLOSE to the window, as another program would, and waits until the program has taken
// it: its messages are handled in the order posted, so once a toolbar command posted after the
// close has hidden the toolbar, the close has been handled too.
bool PostCloseAndWaitUntilTaken(const Session& session, HWND frame, HWND window)
{
    return PostMessageA(window, WM_CLOSE, 0, 0) && PostMessageA(frame, WM_COMMAND, kToolbar, 0) &&
           WaitFor([&] { return !ToolbarVisible(session); });
}

TEST(ShutdownTest, ACloseDuringAMonitorsSaveDialogWaitsUntilTheDialogIsAnswered)
{
    const struct {
        const char* name;
        bool mainWindow;  // else the "All Ports" monitor's window
    } cases[] = {{"main-window", true}, {"monitor", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        ASSERT_TRUE(session.StartHost({"--seed", "3", "--count", "5", "--rate", "0"}));
        ASSERT_TRUE(session.StartProgram());
        ASSERT_TRUE(WaitFor([&] { return session.CountedPackets() > 0 && ToolbarVisible(session); }));
        const HWND frame = session.MainWindow();
        const HWND monitor = session.Child("All Ports");
        ASSERT_NE(monitor, HWND(NULL));
        const size_t children = session.Children().size();

        // "Save..." on the active monitor, "All Ports".
        ASSERT_TRUE(PostMessageA(frame, WM_COMMAND, kSave, 0));
        HWND dialog = NULL;
        ASSERT_TRUE(WaitFor([&] { return (dialog = OpenDialog(session)) != NULL; }));
        ASSERT_TRUE(PostCloseAndWaitUntilTaken(session, frame, c.mainWindow ? frame : monitor));
        EXPECT_TRUE(IsWindow(frame));
        EXPECT_TRUE(IsWindow(monitor));
        EXPECT_EQ(session.Children().size(), children);
        EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog is still there to answer";
        session.Screenshot(std::string("close-during-save-") + c.name);

        ASSERT_TRUE(inspector::PressButton(session.ProgramId(), inspector::WindowTitle(dialog), "Cancel"));
        DWORD exitCode = 1;
        if (c.mainWindow) {
            // Closed as after a close of its own: connection ended, state saved, exit code 0.
            ASSERT_TRUE(session.WaitForExit(&exitCode));
        } else {
            EXPECT_TRUE(WaitFor([&] { return !IsWindow(monitor); }));
            EXPECT_EQ(session.Children().size(), children - 1);
            EXPECT_TRUE(session.Responsive());
            ASSERT_TRUE(session.CloseProgram(&exitCode));
        }
        EXPECT_EQ(exitCode, 0u);
        EXPECT_TRUE(WaitFor([&] { return session.HostOutput().find("client gone after 5 frames") != std::string::npos; }))
            << session.HostOutput();
        EXPECT_EQ(e2e::StoredNumber("MHEARD", "HOWMANYCOLUMNS"), std::optional<DWORD>(8));
        EXPECT_TRUE(e2e::BarStateStored());
    }
}

}  // namespace
