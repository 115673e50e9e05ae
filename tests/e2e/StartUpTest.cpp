// Start-up as a user sees it: the splash first, then the windows of the port information in
// order, "All Ports" maximised and its tab, the second, selected.
#include "tests/e2e/Session.h"

#include <gtest/gtest.h>

namespace {

using e2e::Session;
using e2e::WaitFor;

bool SplashShows(DWORD processId)
{
    for (const inspector::TopLevelWindow& window : inspector::TopLevelWindows(processId)) {
        if (window.className == "VornSplash" && window.visible)
            return true;
    }
    return false;
}

TEST(StartUpTest, SplashThenThePortWindowsWithAllPortsMaximisedAndSelected)
{
    Session session;
    ASSERT_TRUE(session.StartHost({"--seed", "11", "--count", "0", "--ports", "3;A:north;B:east;C:south:west"}));
    ASSERT_TRUE(session.StartProgram());
    EXPECT_TRUE(SplashShows(session.ProgramId())) << "the splash shows while the main window first shows";

    ASSERT_TRUE(WaitFor([&] { return session.ChildTitles().size() == 5; }));
    std::vector<std::string> titles = session.ChildTitles();
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles[0], "All Ports");
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"All Ports", "Mheard", "east", "north", "south:west"}));
    EXPECT_TRUE(IsZoomed(session.Child("All Ports")));

    ASSERT_TRUE(WaitFor([&] {
        const std::optional<inspector::TabStripContents> tabs = session.Tabs();
        return tabs && tabs->texts.size() == 5;
    }));
    const std::optional<inspector::TabStripContents> tabs = session.Tabs();
    EXPECT_EQ(tabs->texts, (std::vector<std::string>{"Mheard", "All Ports", "north", "east", "south:west"}));
    EXPECT_EQ(tabs->selected, 1);
    session.Screenshot("start-up");
    // The splash goes by itself, after its five seconds.
    EXPECT_TRUE(WaitFor([&] { return !SplashShows(session.ProgramId()); }, 20000));
}

}  // namespace
