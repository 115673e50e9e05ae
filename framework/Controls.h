// Common controls as framework windows: the button whose owner draws it, the tab control, and the
// report list with its header. Each is created (or subclassed) as a CWnd, so notifications that
// its parent reflects reach the control's own message map.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "framework/Wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    // Draws an owner-drawn button (BS_OWNERDRAW); called when its parent receives WM_DRAWITEM for
    // it. The base version draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    using CWnd::Create;
    // A "SysTabControl32" child window of the parent.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int nItem);  // the tab selected before, or -1
    BOOL GetItem(int nItem, TCITEMA* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEMA* pTabCtrlItem);
    int InsertItem(int nItem, TCITEMA* pTabCtrlItem);  // the new tab's index, or -1
    BOOL DeleteItem(int nItem);
    void RemoveImage(int nImage);
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;  // the tab at the point, or -1
    HIMAGELIST SetImageList(HIMAGELIST hImageList);  // the list it had before
};

// The header of a report list: a window the list owns; the object only speaks to it.
class CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    int GetItemCount() const;
    BOOL GetItem(int nPos, HDITEMA* pHeaderItem) const;
    BOOL SetItem(int nPos, HDITEMA* pHeaderItem);
};

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    ~CListCtrl() override;

    using CWnd::Create;
    // A "SysListView32" child window of the parent.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // A column with its title, alignment (LVCFMT_LEFT, LVCFMT_RIGHT) and width in pixels (-1:
    // the control's default); the new column's index, or -1.
    int InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    int InsertItem(const LVITEMA* pItem);  // the new row's index, or -1
    BOOL Update(int nItem);                // repaints the row, asking again for its texts
    DWORD_PTR GetItemData(int nItem) const;  // the row's item data; 0 for no such row
    int GetItemCount() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);  // exactly these extended styles; the old ones
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);

    // The list's header; null while the list has no window.
    CHeaderCtrl* GetHeaderCtrl();

private:
    CHeaderCtrl m_header;  // speaks to the header window without being attached to it
};
