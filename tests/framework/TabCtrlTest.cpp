// A tab control in a framework window, as the MDI tab strip uses it: tabs with texts and
// parameters, selection, hit testing, deletion, images, and a click whose selection change the
// parent reflects to the control's own map.
#include "framework/Controls.h"
#include "framework/Gdi.h"

#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts the selection changes that come back to the control from its parent. The fixture below
// puts a Strip with three tabs into a popup window and gives the tests helpers to add a tab, read
// its text and find its centre. The tests then drive the control through its wrapper methods or,
// for the click, through mouse messages to the window.
class Strip : public CTabCtrl {
public:
    int selectionChanges = 0;

protected:
    void OnSelChange(NMHDR*, LRESULT* result)
    {
        ++selectionChanges;
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Strip, CTabCtrl)
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

class TabCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // When a fatal check fails here, the test body is skipped, but TearDown still runs.
        ASSERT_TRUE(parent.CreateEx(0, fw::DefaultWindowClass(), "Tabs", WS_POPUP | WS_VISIBLE,
                                    50, 50, 500, 200, NULL, NULL));
        ASSERT_TRUE(strip.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_FOCUSNEVER,
                                 CRect(0, 0, 480, 28), &parent, 42));
        for (const char* title : {"Mheard", "All Ports", "Port 1"})
            Insert(title);
    }
    // Destroying the parent window destroys the strip's window with it.
    void TearDown() override { parent.DestroyWindow(); }

    void Insert(const char* title)
    {
        TCITEMA item = {};
        item.mask = TCIF_TEXT | TCIF_PARAM | TCIF_IMAGE;
        item.pszText = const_cast<char*>(title);
        // The count before the insertion is the index of the new tab, so tabs are appended: the
        // three of SetUp get images 0, 1 and 2 and parameters 1000, 1001 and 1002.
        item.iImage = strip.GetItemCount();
        item.lParam = 1000 + strip.GetItemCount();
        EXPECT_EQ(item.iImage, strip.InsertItem(item.iImage, &item));
    }
    std::string Text(int index)
    {
        char buffer[256] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        // The control writes no more than this many characters, the terminator included.
        item.cchTextMax = sizeof buffer;
        strip.GetItem(index, &item);
        return buffer;
    }
    CPoint CentreOf(int index)
    {
        CRect r;
        // The rectangle comes back in the strip's client coordinates, which the hit test and the
        // mouse messages use as well.
        strip.SendMessage(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(static_cast<RECT*>(&r)));
        return r.CenterPoint();
    }

    CWnd parent;
    Strip strip;
};

TEST_F(TabCtrlTest, TabsKeepTextsAndParametersInOrder)
{
    EXPECT_EQ(3, strip.GetItemCount());
    EXPECT_EQ("All Ports", Text(1));
    TCITEMA item = {};
    item.mask = TCIF_PARAM;
    ASSERT_TRUE(strip.GetItem(2, &item));
    EXPECT_EQ(1002, item.lParam);

    // With only the text in the mask, SetItem leaves the tab's parameter and image alone.
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("Port 7");
    ASSERT_TRUE(strip.SetItem(2, &item));
    EXPECT_EQ("Port 7", Text(2));

    ASSERT_TRUE(strip.DeleteItem(0));
    EXPECT_EQ(2, strip.GetItemCount());
    EXPECT_EQ("All Ports", Text(0));
}

TEST_F(TabCtrlTest, SelectingGivesThePreviousSelection)
{
    // The first tab inserted into an empty control becomes the selected one.
    EXPECT_EQ(0, strip.GetCurSel());
    EXPECT_EQ(0, strip.SetCurSel(2));
    EXPECT_EQ(2, strip.GetCurSel());
    EXPECT_EQ(2, strip.SetCurSel(1));
    EXPECT_EQ(-1, strip.SetCurSel(7));  // no such tab
    EXPECT_EQ(0, strip.selectionChanges);  // a selection by message notifies nobody
}

TEST_F(TabCtrlTest, HitTestFindsTheTabUnderAPoint)
{
    for (int i = 0; i < 3; ++i) {
        TCHITTESTINFO hit = {CentreOf(i), 0};
        EXPECT_EQ(i, strip.HitTest(&hit));
    }
    // Height 20 is within the 28 pixels of the strip, but x 470 lies to the right of the last of
    // the three short tabs.
    TCHITTESTINFO outside = {CPoint(470, 20), 0};
    EXPECT_EQ(-1, strip.HitTest(&outside));
}

TEST_F(TabCtrlTest, ClickOnAnotherTabIsReflectedToTheStrip)
{
    const CPoint point = CentreOf(2);
    strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    strip.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    EXPECT_TRUE(testing_support::PumpUntil([&] { return strip.selectionChanges > 0; }));
    EXPECT_EQ(2, strip.GetCurSel());
    // The wait ends at the first notification, so this exact count also catches a second one.
    EXPECT_EQ(1, strip.selectionChanges);
}

TEST_F(TabCtrlTest, ImagesAreGivenAndRemoved)
{
    CImageList icons;
    // Room for one image, growing by one, so the loop below makes the list grow; index -1 appends
    // each icon.
    ASSERT_TRUE(icons.Create(16, 16, ILC_MASK | ILC_COLORDDB, 1, 1));
    HICON icon = LoadIcon(NULL, IDI_APPLICATION);
    for (int i = 0; i < 3; ++i)
        ImageList_ReplaceIcon(icons, -1, icon);
    // SetImageList returns the list that was set before: none at first, then this same one.
    EXPECT_EQ(nullptr, strip.SetImageList(icons));
    EXPECT_EQ(icons.m_hImageList, strip.SetImageList(icons));

    // Takes the image out of the list itself, which leaves two of three, and renumbers the tabs
    // that use later images.
    strip.RemoveImage(0);
    EXPECT_EQ(2, icons.GetImageCount());
    TCITEMA item = {};
    item.mask = TCIF_IMAGE;
    strip.GetItem(2, &item);
    EXPECT_EQ(1, item.iImage);  // the images behind the removed one move down
    // icons is local and goes before the strip does, so the strip lets go of the list first.
    strip.SetImageList(NULL);
}

}  // namespace
