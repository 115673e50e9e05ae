#include "app/MDITabs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/TabStripLayout.h"
#include "framework/Frame.h"

BEGIN_MESSAGE_MAP(CMDITabs, CTabCtrl)
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
    ON_WM_CONTEXTMENU()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

namespace {

const UINT kStripId = 42;
const int kClassNameSize = 32;
const int kTitleSize = 256;   // a tab shows at most 255 characters of its window's title

// The frame's MDI client: the first child window of that class.
HWND FindMDIClient(HWND hFrame)
{
    for (HWND child = ::GetTopWindow(hFrame); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char className[kClassNameSize] = "";
        ::GetClassNameA(child, className, kClassNameSize);
        if (std::strncmp(className, "MDIClient", kClassNameSize) == 0)
            return child;
    }
    return NULL;
}

// The client's child windows, topmost first.
std::vector<HWND> ChildWindowsOf(HWND hClient)
{
    std::vector<HWND> windows;
    if (!hClient)
        return windows;
    for (HWND child = ::GetTopWindow(hClient); child; child = ::GetWindow(child, GW_HWNDNEXT))
        windows.push_back(child);
    return windows;
}

}  // namespace

CMDITabs::~CMDITabs() = default;

void CMDITabs::Create(CFrameWnd* pMainFrame, DWORD dwFlags)
{
    m_nShowMinimum = (dwFlags & kFromTwoTabs) ? 2 : 1;
    m_bOnTop = (dwFlags & kOnTop) != 0;

    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_FOCUSNEVER;
    if (!m_bOnTop)
        style |= TCS_BOTTOM;
    CTabCtrl::Create(style, CRect(0, 0, 0, 0), pMainFrame, kStripId);
    ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);

    m_hClientWnd = FindMDIClient(pMainFrame->GetSafeHwnd());
    // Last of the frame's children before the client: the layout offers the strip its band after
    // every bar, and the strip lies above the client where the two overlap.
    ::SetWindowPos(m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetWindowPos(m_hClientWnd, m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    m_bShowIcons = (dwFlags & kShowIcons) != 0;
    if (m_bShowIcons) {
        if (m_imlIcons.GetSafeHandle())
            ImageList_SetImageCount(m_imlIcons, 0);
        else
            m_imlIcons.Create(16, 16, ILC_MASK | ILC_COLORDDB, 1, 1);
        SetImageList(m_imlIcons);
    }
}

HWND CMDITabs::WindowOfTab(int nTab) const
{
    TCITEMA item = {};
    item.mask = TCIF_PARAM;
    return GetItem(nTab, &item) ? reinterpret_cast<HWND>(item.lParam) : NULL;
}

HICON CMDITabs::SmallIconOf(HWND hWnd) const
{
    return reinterpret_cast<HICON>(::GetClassLongPtrA(hWnd, GCLP_HICONSM));
}

void CMDITabs::Update()
{
    if (!m_hWnd)
        return;
    SendMessage(WM_SETREDRAW, FALSE);
    std::vector<HWND> windows = ChildWindowsOf(m_hClientWnd);
    const HWND active = windows.empty() ? NULL : windows.front();
    UpdateKeptTabs(windows, active);
    AppendTabs(windows, active);
    ShowThroughLayout();
    ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    SendMessage(WM_SETREDRAW, TRUE);
}

void CMDITabs::UpdateKeptTabs(std::vector<HWND>& windows, HWND active)
{
    char title[kTitleSize];
    for (int i = GetItemCount() - 1; i >= 0; --i) {
        const HWND window = WindowOfTab(i);
        auto found = std::find(windows.begin(), windows.end(), window);
        if (found == windows.end()) {
            DeleteItem(i);
            if (m_bShowIcons)
                RemoveImage(i);
            continue;
        }
        ::GetWindowTextA(window, title, kTitleSize);
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = title;
        SetItem(i, &item);
        if (m_bShowIcons)
            ImageList_ReplaceIcon(m_imlIcons, i, SmallIconOf(window));
        if (window == active)
            SetCurSel(i);
        windows.erase(found);
    }
}

void CMDITabs::AppendTabs(const std::vector<HWND>& windows, HWND active)
{
    char title[kTitleSize];
    int n = GetItemCount();
    for (HWND window : windows) {
        if (m_bShowIcons)
            ImageList_ReplaceIcon(m_imlIcons, -1, SmallIconOf(window));
        ::GetWindowTextA(window, title, kTitleSize);
        TCITEMA item = {};
        item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
        item.pszText = title;
        item.iImage = n;
        item.lParam = reinterpret_cast<LPARAM>(window);
        InsertItem(n, &item);
        if (window == active)
            SetCurSel(n);
        ++n;
    }
}

void CMDITabs::ShowThroughLayout()
{
    const bool shouldShow = GetItemCount() >= m_nShowMinimum;
    if (shouldShow == (IsWindowVisible() != FALSE))
        return;
    auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(::GetParent(m_hClientWnd)));
    if (frame)
        frame->RecalcLayout(TRUE);
}

int CMDITabs::SelectTab(int nTab)
{
    const int previous = SetCurSel(nTab);
    const HWND window = WindowOfTab(nTab);
    if (window)
        ::BringWindowToTop(window);
    return previous;
}

void CMDITabs::OnSelChange(NMHDR*, LRESULT* pResult)
{
    const HWND window = WindowOfTab(GetCurSel());
    if (window)
        ::BringWindowToTop(window);
    *pResult = 0;
}

void CMDITabs::OnLButtonDblClk(UINT, CPoint)
{
    // The double click's first click has already selected the tab under the pointer.
    const int selected = GetCurSel();
    if (selected < 0)
        return;
    const HWND window = WindowOfTab(selected);
    if (window)
        ::ShowWindow(window, SW_SHOWMAXIMIZED);
}

void CMDITabs::OnContextMenu(CWnd*, CPoint point)
{
    TCHITTESTINFO hit = {point, 0};
    ScreenToClient(&hit.pt);
    const int tab = HitTest(&hit);
    if (tab < 0)
        return;
    const HWND window = WindowOfTab(tab);
    SetCurSel(tab);
    ::BringWindowToTop(window);

    auto menu = reinterpret_cast<HMENU>(
        ::SendMessageA(::GetTopWindow(window), WM_TABSTRIPMENU, 0, 0));
    if (!menu)
        menu = ::GetSystemMenu(window, FALSE);
    const UINT command = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_VCENTERALIGN | TPM_RIGHTBUTTON,
                                          point.x, point.y, 0, m_hWnd, NULL);
    ::SendMessageA(window, WM_SYSCOMMAND, command, 0);
}

LRESULT CMDITabs::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (GetItemCount() < m_nShowMinimum) {
        ShowWindow(SW_HIDE);
        return 0;
    }
    tabstrip::LayoutRect band = {layout->rect.left, layout->rect.top, layout->rect.right,
                                 layout->rect.bottom};
    const tabstrip::StripPlacement strip = tabstrip::TakeBand(band, m_bOnTop, m_bShowIcons);
    layout->rect = {band.left, band.top, band.right, band.bottom};
    m_nStripHeight = strip.height;
    m_nStripWidth = strip.width;
    MoveWindow(strip.x, strip.y, m_nStripWidth, m_nStripHeight, TRUE);
    ShowWindow(SW_SHOWNORMAL);
    return 0;
}
