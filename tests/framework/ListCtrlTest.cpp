// A report list in a framework window, as the heard list uses it: columns and their header,
// exact extended styles, rows whose other cells the parent supplies when asked, repainting a row,
// sorting by item data, and column widths.
#include "framework/Controls.h"
#include "framework/Gdi.h"

#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kListId = 100;

// The parent answers every cell after the first from a table indexed by item data.
class ListParent : public CWnd {
public:
    CListCtrl list;
    std::vector<std::string> names;
    int textRequests = 0;

protected:
    void OnGetDispInfo(NMHDR* header, LRESULT* result)
    {
        NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(header);
        ++textRequests;
        text_ = names[info->item.lParam] + "/" + std::to_string(info->item.iSubItem);
        info->item.pszText = const_cast<char*>(text_.c_str());
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    std::string text_;
};

BEGIN_MESSAGE_MAP(ListParent, CWnd)
    ON_NOTIFY(LVN_GETDISPINFOA, kListId, OnGetDispInfo)
END_MESSAGE_MAP()

class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, fw::DefaultWindowClass(), "List", WS_POPUP | WS_VISIBLE,
                                    50, 50, 500, 300, NULL, NULL));
        ASSERT_TRUE(parent.list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT,
                                       CRect(0, 0, 480, 250), &parent, kListId));
        EXPECT_EQ(0, parent.list.InsertColumn(0, "RPort", LVCFMT_LEFT, 50));
        EXPECT_EQ(1, parent.list.InsertColumn(1, "Call", LVCFMT_LEFT, 80));
        EXPECT_EQ(2, parent.list.InsertColumn(2, "Packets", LVCFMT_RIGHT, 70));
    }
    void TearDown() override { parent.DestroyWindow(); }

    void AddRow(const char* first, const char* name)
    {
        parent.names.push_back(name);
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = parent.list.GetItemCount();
        item.pszText = const_cast<char*>(first);
        item.lParam = static_cast<LPARAM>(parent.names.size() - 1);
        EXPECT_EQ(item.iItem, parent.list.InsertItem(&item));
    }
    std::string CellText(int row, int column)
    {
        char buffer[64] = "";
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        parent.list.SendMessage(LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        return buffer;
    }
    LPARAM RowData(int row)
    {
        LVITEMA item = {};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        parent.list.SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        return item.lParam;
    }

    ListParent parent;
};

TEST_F(ListCtrlTest, HeaderHoldsTheColumnsWithTheirAlignment)
{
    CHeaderCtrl* header = parent.list.GetHeaderCtrl();
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(3, header->GetItemCount());
    HDITEMA item = {};
    char text[32] = "";
    item.mask = HDI_FORMAT | HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(header->GetItem(2, &item));
    EXPECT_STREQ("Packets", text);
    EXPECT_EQ(HDF_RIGHT, item.fmt & HDF_JUSTIFYMASK);
}

TEST_F(ListCtrlTest, HeaderItemTakesAnImageAndGivesItBack)
{
    CImageList arrows;
    ASSERT_TRUE(arrows.Create(8, 7, ILC_MASK, 4, 2));
    CHeaderCtrl* header = parent.list.GetHeaderCtrl();
    header->SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(arrows.m_hImageList));

    HDITEMA item = {};
    item.mask = HDI_FORMAT | HDI_IMAGE;
    ASSERT_TRUE(header->GetItem(1, &item));
    item.fmt |= HDF_IMAGE;
    item.iImage = 1;
    ASSERT_TRUE(header->SetItem(1, &item));

    HDITEMA back = {};
    back.mask = HDI_FORMAT | HDI_IMAGE;
    ASSERT_TRUE(header->GetItem(1, &back));
    EXPECT_TRUE(back.fmt & HDF_IMAGE);
    EXPECT_EQ(1, back.iImage);
    back.fmt &= ~HDF_IMAGE;
    back.mask = HDI_FORMAT;
    header->SetItem(1, &back);
    ASSERT_TRUE(header->GetItem(1, &back));
    EXPECT_FALSE(back.fmt & HDF_IMAGE);
    header->SendMessage(HDM_SETIMAGELIST, 0, 0);
}

TEST_F(ListCtrlTest, ExtendedStylesBecomeExactlyTheGivenOnes)
{
    parent.list.SetExtendedStyle(0x471);
    EXPECT_EQ(0x471, parent.list.SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
    parent.list.SetExtendedStyle(LVS_EX_GRIDLINES);
    EXPECT_EQ(LVS_EX_GRIDLINES, parent.list.SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}

TEST_F(ListCtrlTest, FirstCellIsStoredAndTheOthersComeFromTheParent)
{
    AddRow("1", "AB1CD");
    AddRow("2", "AB2EF");
    EXPECT_EQ(2, parent.list.GetItemCount());
    EXPECT_EQ("2", CellText(1, 0));
    EXPECT_EQ("AB1CD/1", CellText(0, 1));
    EXPECT_EQ("AB2EF/2", CellText(1, 2));
}

TEST_F(ListCtrlTest, UpdatingARowAsksForItsTextsAgain)
{
    AddRow("1", "AB1CD");
    ASSERT_TRUE(testing_support::PumpUntil([&] { return parent.textRequests > 0; })) << "the row was painted";
    const int before = parent.textRequests;
    EXPECT_TRUE(parent.list.Update(0));
    parent.list.UpdateWindow();
    EXPECT_GT(parent.textRequests, before);
}

int CALLBACK ByNameDescending(LPARAM a, LPARAM b, LPARAM names)
{
    const auto& table = *reinterpret_cast<const std::vector<std::string>*>(names);
    return -lstrcmpA(table[a].c_str(), table[b].c_str());
}

TEST_F(ListCtrlTest, SortingReordersRowsByTheirItemData)
{
    AddRow("1", "BBB");
    AddRow("2", "CCC");
    AddRow("3", "AAA");
    ASSERT_TRUE(parent.list.SortItems(ByNameDescending, reinterpret_cast<DWORD_PTR>(&parent.names)));
    EXPECT_EQ(1, RowData(0));
    EXPECT_EQ(0, RowData(1));
    EXPECT_EQ(2, RowData(2));
    EXPECT_EQ("3", CellText(2, 0));
    EXPECT_EQ(1u, parent.list.GetItemData(0));
    EXPECT_EQ(2u, parent.list.GetItemData(2));
}

TEST_F(ListCtrlTest, ColumnWidthsRoundTrip)
{
    EXPECT_EQ(80, parent.list.GetColumnWidth(1));
    EXPECT_TRUE(parent.list.SetColumnWidth(1, 123));
    EXPECT_EQ(123, parent.list.GetColumnWidth(1));
}

TEST(ListCtrlWithoutWindowTest, HasNoHeader)
{
    CListCtrl list;
    EXPECT_EQ(nullptr, list.GetHeaderCtrl());
}

}  // namespace
