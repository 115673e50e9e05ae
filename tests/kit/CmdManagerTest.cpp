// Command profiles: binding windows, registering menus and keeping the command state.
#include <gtest/gtest.h>

#include "framework/WinApp.h"
#include "kit/CmdManager.h"
#include "tests/support/TestRegistry.h"

namespace {

class CmdManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetVornRegistry();
        app_.SetRegistryKey("VornMonitor");
        frame_ = CreateWindowA("STATIC", "frame", WS_OVERLAPPED, 0, 0, 100, 100, NULL, NULL, NULL, NULL);
        child_ = CreateWindowA("STATIC", "child", WS_CHILD, 0, 0, 10, 10, frame_, NULL, NULL, NULL);
    }
    void TearDown() override { DestroyWindow(frame_); }

    CWinApp app_{"VornMonitor"};
    CExtCmdManager manager_;
    HWND frame_ = NULL, child_ = NULL;
};

TEST_F(CmdManagerTest, ASetUpProfileHasItsWindowAndItsDescendantsBound)
{
    EXPECT_TRUE(manager_.ProfileSetup("VornMonitor", frame_));
    EXPECT_TRUE(manager_.ProfileWndAdd("VornMonitor", frame_));
    CExtCmdProfile* profile = manager_.ProfileGet("VornMonitor");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(manager_.ProfileFromWnd(frame_), profile);
    EXPECT_EQ(manager_.ProfileFromWnd(child_), profile);
    EXPECT_EQ(manager_.ProfileFromWnd(GetDesktopWindow()), nullptr);
    EXPECT_FALSE(manager_.ProfileWndAdd("Other", frame_)) << "no such profile";
}

TEST_F(CmdManagerTest, RemovingTheWindowUnbindsItAndCanTakeTheProfileAlong)
{
    manager_.ProfileSetup("VornMonitor", frame_);
    bool removed = true;
    EXPECT_TRUE(manager_.ProfileWndRemove(frame_, false, &removed));
    EXPECT_FALSE(removed);
    EXPECT_EQ(manager_.ProfileFromWnd(frame_), nullptr);
    EXPECT_NE(manager_.ProfileGet("VornMonitor"), nullptr);

    manager_.ProfileWndAdd("VornMonitor", frame_);
    EXPECT_TRUE(manager_.ProfileWndRemove(frame_, true, &removed));
    EXPECT_TRUE(removed);
    EXPECT_EQ(manager_.ProfileGet("VornMonitor"), nullptr);
    EXPECT_FALSE(manager_.ProfileWndRemove(frame_, false, nullptr)) << "no longer bound";
}

TEST_F(CmdManagerTest, BothMenusRegisterEveryCommandWithItsTextAndTip)
{
    manager_.ProfileSetup("VornMonitor", frame_);
    EXPECT_TRUE(manager_.UpdateFromMenu("VornMonitor", 128, false, true));
    EXPECT_TRUE(manager_.UpdateFromMenu("VornMonitor", 129, false, true));
    CExtCmdProfile* profile = manager_.ProfileGet("VornMonitor");
    struct Case {
        UINT id;
        const char* text;
        const char* tip;
    } cases[] = {
        {57600, "&New\tCtrl+N", "New"},   {57634, "&Copy\tCtrl+C", "Copy"},
        {32793, "Menu Bar", "Menu Bar"},  {57650, "&Cascade", "Cascade"},
        {57664, "&About VornMonitor...", "About VornMonitor..."},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(profile->commands.count(c.id), 1u) << c.id;
        EXPECT_EQ(profile->commands[c.id].menuText, c.text);
        EXPECT_EQ(profile->TipText(c.id), c.tip);
    }
    EXPECT_EQ(profile->commands.count(0), 0u) << "separators are no commands";
    EXPECT_EQ(profile->TipText(143), "") << "on the toolbar only";
    EXPECT_FALSE(manager_.UpdateFromMenu("VornMonitor", 999, false, true)) << "no such menu";
}

TEST_F(CmdManagerTest, WithoutRecursionOnlyTheMenusOwnItemsCount)
{
    manager_.ProfileSetup("VornMonitor", frame_);
    manager_.UpdateFromMenu("VornMonitor", 128, false, false);
    EXPECT_TRUE(manager_.ProfileGet("VornMonitor")->commands.empty());
}

TEST_F(CmdManagerTest, ReplacingOldTextsOnlyWhenAsked)
{
    manager_.ProfileSetup("VornMonitor", frame_);
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 57600, "Another text");
    manager_.UpdateFromMenu("VornMonitor", menu, false, true);
    manager_.UpdateFromMenu("VornMonitor", 128, false, true);
    EXPECT_EQ(manager_.ProfileGet("VornMonitor")->commands[57600].menuText, "Another text");
    manager_.UpdateFromMenu("VornMonitor", 128, true, true);
    EXPECT_EQ(manager_.ProfileGet("VornMonitor")->commands[57600].menuText, "&New\tCtrl+N");
    DestroyMenu(menu);
}

TEST_F(CmdManagerTest, TheCommandStateGoesToTheRegistryAndComesBackIntoANewManager)
{
    manager_.ProfileSetup("VornMonitor", frame_);
    manager_.UpdateFromMenu("VornMonitor", 128, false, true);
    manager_.OnCommandChosen(child_, 57603);
    manager_.OnCommandChosen(child_, 57603);
    manager_.OnCommandChosen(frame_, 32794);
    EXPECT_TRUE(manager_.SerializeState("VornMonitor", "VornMonitor", "VornMonitor", true));

    CExtCmdManager later;
    later.ProfileSetup("VornMonitor", frame_);
    later.UpdateFromMenu("VornMonitor", 128, false, true);
    EXPECT_TRUE(later.SerializeState("VornMonitor", "VornMonitor", "VornMonitor", false));
    CExtCmdProfile* profile = later.ProfileGet("VornMonitor");
    EXPECT_EQ(profile->commands[57603].usage, 2u);
    EXPECT_EQ(profile->commands[32794].usage, 1u);
    EXPECT_EQ(profile->commands[57607].usage, 0u);
    EXPECT_EQ(profile->commands[57603].menuText, "Save...");
}

TEST_F(CmdManagerTest, LoadingWithNothingStoredOrUnderAnotherKeyFails)
{
    manager_.ProfileSetup("VornMonitor", frame_);
    EXPECT_FALSE(manager_.SerializeState("VornMonitor", "VornMonitor", "VornMonitor", false));
    EXPECT_FALSE(manager_.SerializeState("VornMonitor", "Elsewhere", "VornMonitor", true));
    EXPECT_FALSE(manager_.SerializeState("Unknown", "VornMonitor", "VornMonitor", true));
}

TEST_F(CmdManagerTest, AStoredStateOfTheWrongSizeIsIgnored)
{
    manager_.ProfileSetup("VornMonitor", frame_);
    manager_.UpdateFromMenu("VornMonitor", 128, false, true);
    BYTE odd[5] = {1, 2, 3, 4, 5};
    app_.WriteProfileBinary("KITCOMMANDS", "VornMonitor", odd, sizeof odd);
    EXPECT_FALSE(manager_.SerializeState("VornMonitor", "VornMonitor", "VornMonitor", false));
    EXPECT_EQ(manager_.ProfileGet("VornMonitor")->commands[57600].usage, 0u);
}

}  // namespace
