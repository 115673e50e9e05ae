/*
 * Counts monitored frames per calling station and shows the totals in a report list. AddPacket
 * parses a frame, then merges it into the record found by call or appends a record and a row. A
 * row's item data is its record's index, which cell formatting, sorting and the row map rely on,
 * so records keep their places while rows move. A column click advances the sort cycle, sorts once
 * and notes the rows again; later frames do not re-sort. OnCreate builds the list before restoring
 * widths, and OnDestroy saves them while the list still exists.
 */
#include "heard/MheardView.h"

#include <cstring>
#include <utility>

#include "framework/WinApp.h"
#include "heard/Counters.h"
#include "heard/SortCycle.h"
#include "res/resource.h"
#include "vorn/DebugTrace.h"

namespace {

const char kSection[] = "MHEARD";
const char kColumnCountEntry[] = "HOWMANYCOLUMNS";
// Default passed when reading a width, so that a missing entry can be told from a stored one.
const int kWidthNotStored = 10000000;
// Pixels of this colour in the arrow bitmaps become transparent.
const COLORREF kArrowMask = RGB(255, 0, 0);

struct Column {
    const char* title;
    int format;
    int width;
};

// The order must match ColumnIndex, and "First Heard" must stay at heard::kFirstHeardColumn, 3,
// where the sort cycle's reset expects it.
const Column kColumns[] = {
    {"RPort", LVCFMT_LEFT, 50},        {"Call", LVCFMT_LEFT, 80},
    {"Destination", LVCFMT_LEFT, 80},  {"First Heard", LVCFMT_LEFT, 100},
    {"Last Heard", LVCFMT_LEFT, 100},  {"Packets", LVCFMT_RIGHT, 80},
    {"Bytes", LVCFMT_RIGHT, 50},       {"Digi", LVCFMT_LEFT, 100},
};

enum ColumnIndex { kPort, kCall, kDest, kFirstHeard, kLastHeard, kPackets, kBytes, kDigi };

// SYSTEMTIME keeps the weekday ahead of the day, so its fields do not compare in order as they
// lie; FILETIME gives one ascending number.
int CompareSystemTimes(const SYSTEMTIME& first, const SYSTEMTIME& second)
{
    FILETIME a, b;
    ::SystemTimeToFileTime(&first, &a);
    ::SystemTimeToFileTime(&second, &b);
    return ::CompareFileTime(&a, &b);
}

// The registry entry of a column's width: "Col" and the column number.
void WidthEntry(char (&entry)[16], int column)
{
    ::wsprintfA(entry, "Col%d", column);
}

}  // namespace

IMPLEMENT_DYNCREATE(MheardView, CWnd)

BEGIN_MESSAGE_MAP(MheardView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_NOTIFY(LVN_GETDISPINFOA, kListId, OnGetDispInfo)
    ON_NOTIFY(LVN_COLUMNCLICK, kListId, OnColumnClick)
END_MESSAGE_MAP()

MheardView::MheardView() = default;

MheardView::~MheardView()
{
    DebugTrace("MheardView::~MheardView()");
    m_records.clear();
    DebugTrace("MheardView::~MheardView() END");
}

// ---- Counting frames

void MheardView::AddPacket(const char* text, int length, int /*port: the text names the port*/)
{
    heard::HeaderFields fields;
    if (!heard::ParseMonitoredFrame(text, length, fields))
        return;
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    const HeardRecord record(fields, now);

    // The call was cut to 9 characters by the parser, so longer calls that share their first 9
    // count as one station.
    const int index = FindRecord(record.call);
    if (index >= 0) {
        m_records[index]->Merge(record);
        RepaintRow(index);
        return;
    }
    // Only a new station's record is kept on the heap.
    m_records.push_back(std::make_unique<HeardRecord>(record));
    // The record has to be in m_records first, because InsertRow reads its port from there.
    InsertRow(static_cast<int>(m_records.size()) - 1);
}

int MheardView::FindRecord(const char* call) const
{
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (std::strcmp(m_records[i]->call, call) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// A new row at the end, whatever the order: it holds the port's text and the record's index.
void MheardView::InsertRow(int index)
{
    char port[16];
    ::wsprintfA(port, "%d", m_records[index]->port);
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    // Rows are never removed, so a new record's index equals the row count and the row lands at
    // the end.
    item.iItem = index;
    item.pszText = port;
    item.lParam = index;
    // Grows in step with m_records, so entry i belongs to record i; a failed insert stores -1,
    // which RepaintRow skips.
    m_rowOfRecord.push_back(m_wndList.InsertItem(&item));
}

// Repaints the row that shows the record, wherever sorting has put it.
void MheardView::RepaintRow(int index)
{
    const int row = m_rowOfRecord[index];
    if (row >= 0)
        m_wndList.Update(row);
}

void MheardView::NoteRowsOfRecords()
{
    // Inverts the list's row-to-record data: if record 2 now stands in row 0, m_rowOfRecord[2]
    // becomes 0.
    const int rows = m_wndList.GetItemCount();
    for (int row = 0; row < rows; ++row)
        m_rowOfRecord[m_wndList.GetItemData(row)] = row;
}

// ---- Cell texts

void MheardView::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFOA*>(pNMHDR);
    const HeardRecord& record = *m_records[info->item.lParam];
    // The list gets a pointer into the view's single cell buffer, so the text holds only until the
    // next cell is formatted.
    info->item.pszText = const_cast<char*>(FormatCell(record, info->item.iSubItem));
    *pResult = 0;
}

const char* MheardView::FormatCell(const HeardRecord& record, int column)
{
    switch (column) {
    case kPort:
        ::wsprintfA(m_szCellText, "%d", record.port);
        break;
    case kCall:
        ::wsprintfA(m_szCellText, "%s", record.call);
        break;
    case kDest:
        ::wsprintfA(m_szCellText, "%s", record.dest);
        break;
    case kFirstHeard:
        return FormatTime(record.firstHeard);
    case kLastHeard:
        return FormatTime(record.lastHeard);
    case kPackets:
        ::wsprintfA(m_szCellText, "%d", record.packets);
        break;
    case kBytes:
        ::wsprintfA(m_szCellText, "%d", record.bytes);
        break;
    case kDigi:
        ::wsprintfA(m_szCellText, "%s", record.digi);
        break;
    default:
        m_szCellText[0] = '\0';
    }
    return m_szCellText;
}

// The date and time in the user's locale, for example "Mon,21Dec2026 14:03:27".
const char* MheardView::FormatTime(const SYSTEMTIME& time)
{
    // Both parts start as empty strings, so wsprintfA has terminated text to read. At most 49 + 1
    // + 49 characters and the NUL, 100 bytes, go into the 128 of m_szCellText.
    char date[50] = "";
    char clock[50] = "";
    ::GetDateFormatA(0, 0, &time, "ddd','ddMMMyyyy", date, sizeof date);
    ::GetTimeFormatA(0, 0, &time, "HH:mm:ss", clock, sizeof clock);
    ::wsprintfA(m_szCellText, "%s %s", date, clock);
    return m_szCellText;
}

// ---- Sorting

void MheardView::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* click = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    ClearSortArrows();
    // From unsorted, a click on column 1 sorts ascending by 1, a following click on 5 descending
    // by 5, and a third on any column returns to column 3. State and column must be stored before
    // SetSortArrow and SortItems, which read them.
    const heard::SortStep step = heard::NextSortStep(m_nSortState, click->iSubItem);
    m_nSortState = step.state;
    m_nSortColumn = step.column;
    Invalidate(TRUE);
    SetSortArrow();
    SetFocus();
    m_wndList.SortItems(&MheardView::CompareItems, reinterpret_cast<DWORD_PTR>(this));
    // Must follow the sort: until then the map holds the old rows, and a merge would repaint the
    // wrong one.
    NoteRowsOfRecords();
    *pResult = 0;
}

int CALLBACK MheardView::CompareItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    const auto* view = reinterpret_cast<const MheardView*>(lParamSort);
    // Swapping the operands reverses the order and leaves ties at 0. The unsorted state is not
    // swapped, so it runs ascending by first hearing.
    if (view->m_nSortState == heard::kDescending)
        std::swap(lParam1, lParam2);
    return view->CompareRecords(*view->m_records[lParam1], *view->m_records[lParam2]);
}

int MheardView::CompareRecords(const HeardRecord& first, const HeardRecord& second) const
{
    switch (m_nSortColumn) {
    case kPort:
        return heard::CompareNumbers(first.port, second.port);
    case kCall:
        return ::lstrcmpA(first.call, second.call);
    case kDest:
        return ::lstrcmpA(first.dest, second.dest);
    case kFirstHeard:
        return CompareSystemTimes(first.firstHeard, second.firstHeard);
    case kLastHeard:
        return CompareSystemTimes(first.lastHeard, second.lastHeard);
    // The counters may have wrapped to negative values, which sort lowest. Comparing avoids the
    // overflow of a subtraction such as -2147483648 - 1.
    case kPackets:
        return heard::CompareNumbers(first.packets, second.packets);
    case kBytes:
        return heard::CompareNumbers(first.bytes, second.bytes);
    case kDigi:
        return ::lstrcmpA(first.digi, second.digi);
    default:
        return 0;
    }
}

void MheardView::ClearSortArrows()
{
    CHeaderCtrl* header = m_wndList.GetHeaderCtrl();
    const int count = header ? header->GetItemCount() : 0;
    for (int i = 0; i < count; ++i) {
        HDITEMA item = {};
        // Only the format is read and written back, so the title's alignment and text flags
        // survive the removal of the image flag.
        item.mask = HDI_FORMAT;
        header->GetItem(i, &item);
        item.fmt &= ~HDF_IMAGE;
        header->SetItem(i, &item);
    }
}

void MheardView::SetSortArrow()
{
    const heard::ArrowImage arrow = heard::ArrowFor(m_nSortState);
    CHeaderCtrl* header = m_wndList.GetHeaderCtrl();
    if (arrow == heard::kNoArrow || !header)
        return;
    HDITEMA item = {};
    item.mask = HDI_FORMAT | HDI_IMAGE;
    header->GetItem(m_nSortColumn, &item);
    item.fmt |= HDF_IMAGE;
    // ArrowImage values are the positions in the image list, so the order in CreateSortImages must
    // agree with them.
    item.iImage = arrow;
    header->SetItem(m_nSortColumn, &item);
}

// ---- Window

int MheardView::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    CreateSortImages();
    // Created with no size; OnSize later stretches it over the client area.
    m_wndList.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(0, 0, 0, 0), this, kListId);
    m_wndList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT |
                               LVS_EX_ONECLICKACTIVATE | LVS_EX_INFOTIP);
    CreateColumns();
    if (CHeaderCtrl* header = m_wndList.GetHeaderCtrl())
        header->SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(_himageList));
    // Needs the columns in place, since the stored count is checked against the header's.
    LoadColumnWidths();
    return 0;
}

// The arrows pointing up (image 0) and down (image 1), their greys in the system's 3-D colours.
void MheardView::CreateSortImages()
{
    HINSTANCE resources = AfxGetResourceHandle();
    auto up = static_cast<HBITMAP>(::LoadImageA(resources, MAKEINTRESOURCEA(IDB_SORT_UP), IMAGE_BITMAP,
                                                0, 0, LR_LOADMAP3DCOLORS));
    auto down = static_cast<HBITMAP>(::LoadImageA(resources, MAKEINTRESOURCEA(IDB_SORT_DOWN),
                                                  IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    _himageList = ::ImageList_Create(8, 7, ILC_MASK, 4, 2);
    // The image list copies the bitmaps, so both can be deleted below. Up goes in first to become
    // image 0.
    if (_himageList) {
        ::ImageList_AddMasked(_himageList, up, kArrowMask);
        ::ImageList_AddMasked(_himageList, down, kArrowMask);
    } else {
        DebugTrace("!_himageList");
    }
    ::DeleteObject(up);
    ::DeleteObject(down);
}

void MheardView::CreateColumns()
{
    int index = 0;
    for (const Column& column : kColumns) {
        m_wndList.InsertColumn(index, column.title, column.format, column.width);
        ++index;
    }
}

void MheardView::OnSize(UINT, int cx, int cy)
{
    Default();
    m_wndList.MoveWindow(0, 0, cx, cy);
}

void MheardView::OnDestroy()
{
    // WM_DESTROY reaches the parent before its children are destroyed, so the header and its
    // widths can still be read.
    SaveColumnWidths();
    if (_himageList) {
        ::ImageList_Destroy(_himageList);
        _himageList = NULL;
    }
    CWnd::OnDestroy();
}

// ---- Column widths

void MheardView::SaveColumnWidths()
{
    DebugTrace("Save Column Width");
    CWinApp* app = AfxGetApp();
    CHeaderCtrl* header = m_wndList.GetHeaderCtrl();
    const int count = header ? header->GetItemCount() : 0;
    app->WriteProfileInt(kSection, kColumnCountEntry, count);
    for (int i = 0; i < count; ++i) {
        char entry[16];
        WidthEntry(entry, i);
        app->WriteProfileInt(kSection, entry, m_wndList.GetColumnWidth(i));
    }
}

// Stored widths apply only when they were stored for as many columns as the list has.
void MheardView::LoadColumnWidths()
{
    CWinApp* app = AfxGetApp();
    CHeaderCtrl* header = m_wndList.GetHeaderCtrl();
    const int count = header ? header->GetItemCount() : 0;
    // With nothing stored the count reads as 0, which differs from the 8 columns, and the default
    // widths stay.
    if (static_cast<int>(app->GetProfileInt(kSection, kColumnCountEntry, 0)) != count)
        return;
    for (int i = 0; i < count; ++i) {
        char entry[16];
        WidthEntry(entry, i);
        const UINT width = app->GetProfileInt(kSection, entry, kWidthNotStored);
        // A missing entry leaves that column's default width. Only the low 16 bits of a stored
        // value are used: 65616 would give 80.
        if (width != static_cast<UINT>(kWidthNotStored))
            m_wndList.SetColumnWidth(i, static_cast<int>(width & 0xFFFF));
    }
}
