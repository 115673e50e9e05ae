#include "framework/Controls.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

namespace {

// A message whose item pointer goes in lParam, as every control message below has it.
template <class Item>
LRESULT SendItem(const CWnd* control, UINT message, WPARAM wParam, Item* item)
{
    return control->SendMessage(message, wParam, reinterpret_cast<LPARAM>(item));
}

}  // namespace

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_TABCONTROLA, NULL, dwStyle, rect, pParentWnd, nID);
}

int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
int CTabCtrl::SetCurSel(int nItem) { return static_cast<int>(SendMessage(TCM_SETCURSEL, nItem)); }
BOOL CTabCtrl::GetItem(int nItem, TCITEMA* pItem) const { return SendItem(this, TCM_GETITEMA, nItem, pItem) != 0; }
BOOL CTabCtrl::SetItem(int nItem, TCITEMA* pItem) { return SendItem(this, TCM_SETITEMA, nItem, pItem) != 0; }
int CTabCtrl::InsertItem(int nItem, TCITEMA* pItem) { return static_cast<int>(SendItem(this, TCM_INSERTITEMA, nItem, pItem)); }
BOOL CTabCtrl::DeleteItem(int nItem) { return SendMessage(TCM_DELETEITEM, nItem) != 0; }
void CTabCtrl::RemoveImage(int nImage) { SendMessage(TCM_REMOVEIMAGE, nImage); }
int CTabCtrl::HitTest(TCHITTESTINFO* pInfo) const { return static_cast<int>(SendItem(this, TCM_HITTEST, 0, pInfo)); }

HIMAGELIST CTabCtrl::SetImageList(HIMAGELIST hImageList)
{
    return reinterpret_cast<HIMAGELIST>(SendItem(this, TCM_SETIMAGELIST, 0, hImageList));
}

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
BOOL CHeaderCtrl::GetItem(int nPos, HDITEMA* pItem) const { return SendItem(this, HDM_GETITEMA, nPos, pItem) != 0; }
BOOL CHeaderCtrl::SetItem(int nPos, HDITEMA* pItem) { return SendItem(this, HDM_SETITEMA, nPos, pItem) != 0; }

CListCtrl::~CListCtrl()
{
    m_header.m_hWnd = NULL;  // the list's window owns the header's
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_LISTVIEWA, NULL, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_TEXT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPSTR>(lpszColumnHeading);
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return static_cast<int>(SendItem(this, LVM_INSERTCOLUMNA, nCol, &column));
}

int CListCtrl::InsertItem(const LVITEMA* pItem) { return static_cast<int>(SendItem(this, LVM_INSERTITEMA, 0, pItem)); }
BOOL CListCtrl::Update(int nItem) { return SendMessage(LVM_UPDATE, nItem) != 0; }

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    return SendItem(this, LVM_GETITEMA, 0, &item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}
int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) { return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwNewStyle)); }
int CListCtrl::GetColumnWidth(int nCol) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, nCol)); }
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) { return SendMessage(LVM_SETCOLUMNWIDTH, nCol, MAKELPARAM(cx, 0)) != 0; }

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    return SendMessage(LVM_SORTITEMS, dwData, reinterpret_cast<LPARAM>(pfnCompare)) != 0;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl()
{
    m_header.m_hWnd = m_hWnd ? reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)) : NULL;
    return m_header.m_hWnd ? &m_header : nullptr;
}
