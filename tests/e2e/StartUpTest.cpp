// Start-up as a user sees it: the splash first, then the windows of the port information in
// order, "All Ports" maximised and its tab, the second, selected.
#include "tests/e2e/Session.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using e2e::Session;
using e2e::WaitFor;

const std::vector<std::string> kTitles = {"All Ports", "Mheard", "east", "north", "south:west"};

// The splash lies above the main window: it comes first in the top-level windows' z-order.
bool SplashAboveMainWindow(const Session& session)
{
    for (const inspector::TopLevelWindow& window : inspector::TopLevelWindows(session.ProgramId())) {
        if (window.className == "VornSplash")
            return true;
        if (window.handle == session.MainWindow())
            return false;
    }
    return false;
}

std::vector<std::string> Sorted(std::vector<std::string> texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST(StartUpTest, SplashThenThePortWindowsWithAllPortsMaximisedAndSelected)
{
    Session session;
    ASSERT_TRUE(session.StartHost({"--seed", "11", "--count", "0", "--ports", "3;A:north;B:east;C:south:west"}));
    ASSERT_TRUE(session.StartProgram());
    EXPECT_TRUE(session.Splash() != NULL) << "the splash shows while the main window first shows";
    EXPECT_TRUE(SplashAboveMainWindow(session));

    // The titles reach the windows at their next title update.
    EXPECT_TRUE(WaitFor([&] { return Sorted(session.ChildTitles()) == kTitles; }))
        << testing::PrintToString(session.ChildTitles());
    const std::vector<std::string> titles = session.ChildTitles();
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles[0], "All Ports");
    EXPECT_TRUE(IsZoomed(session.Child("All Ports")));

    std::optional<inspector::TabStripContents> tabs;
    EXPECT_TRUE(WaitFor([&] {
        tabs = session.Tabs();
        return tabs && Sorted(tabs->texts) == kTitles;
    }));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->texts, (std::vector<std::string>{"Mheard", "All Ports", "north", "east", "south:west"}));
    EXPECT_EQ(tabs->selected, 1);
    session.Screenshot("start-up");
    // The splash goes by itself, after its five seconds.
    EXPECT_TRUE(WaitFor([&] { return session.Splash() == NULL; }, 20000));
}

}  // namespace
