// Closing the main window stores the heard list's column widths, the bar state and the window's
// place, and the next start brings them back.
#include "tests/e2e/Session.h"
#include "tests/e2e/Settings.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

using e2e::Session;
using e2e::WaitFor;

constexpr UINT kToolbar = 59392;  // the toolbar's window id and the command that shows or hides it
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

}  // namespace
