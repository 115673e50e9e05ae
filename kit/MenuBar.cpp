/*
 * Shows a frame's menu as items on a bar and runs it by mouse and keyboard. SyncWithFrame takes
 * the menu off the frame and RebuildItems turns it into m_items, whose indexes the painting, hit
 * testing and key handling share. m_mode drives the rest: Select, OpenPopup and Leave change it,
 * and the key and mouse handlers choose their action by it. A choice ends in ChooseItem, which
 * leaves the menu before it passes the command on. The items are not synchronised while a menu is
 * in use, so Leave posts kSync to catch up afterwards.
 */
#include "kit/MenuBar.h"

#include <algorithm>

#include "framework/Gdi.h"
#include "framework/MDI.h"
#include "kit/CmdManager.h"
#include "kit/MenuSound.h"
#include "kit/MenuText.h"
#include "kit/StatusBar.h"

namespace {

constexpr UINT kSync = WM_APP + 0x3A1;
constexpr UINT_PTR kActivationTimer = 0x3A1;
constexpr int kItemPadding = 14;
constexpr int kMdiButton = 18;
// Ids from here on stand for MDI children: AddWindowList adds an index to it and ChooseItem
// subtracts it again.
constexpr UINT kWindowListFirst = AFX_IDM_FIRST_MDICHILD;

// The text of a top-level item or popup item; empty for separators and pictures.
std::string ItemText(HMENU menu, int position)
{
    char text[256] = "";
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = text;
    // The size includes the terminating zero, so longer texts are cut at 255 characters. If the
    // call fails, the text stays empty.
    info.cch = sizeof text;
    ::GetMenuItemInfoA(menu, position, TRUE, &info);
    return text;
}

// A button of the bar with the text.
CSize TextSize(const std::string& text)
{
    return AfxMeasureText(kit::BarFont(), text.c_str()) + CSize(kItemPadding, 8);
}

bool IsKeyDown(int vk)
{
    return (::GetKeyState(vk) & 0x8000) != 0;
}

}  // namespace

IMPLEMENT_DYNAMIC(CExtMenuControlBar, CExtControlBar)

BEGIN_MESSAGE_MAP(CExtMenuControlBar, CExtControlBar)
    ON_MESSAGE(kSync, OnSync)
    ON_WM_TIMER()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleSync)
END_MESSAGE_MAP()

CExtMenuControlBar::~CExtMenuControlBar()
{
    // The popup was given a reference to this bar, so it must go first.
    ClosePopup();
}

BOOL CExtMenuControlBar::Create(LPCSTR lpszWindowName, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    if (!CExtControlBar::Create(lpszWindowName ? lpszWindowName : "Menu Bar", pParentWnd, nID, dwStyle))
        return FALSE;
    SyncWithFrame();
    return TRUE;
}

CFrameWnd* CExtMenuControlBar::Frame() const
{
    // A floating bar's parent is its small window, so the frame that docking recorded comes first.
    // GetParentFrame serves a bar that has not been docked.
    return m_pDockSite ? m_pDockSite : GetParentFrame();
}

HWND CExtMenuControlBar::MdiClient() const
{
    auto* mdi = DYNAMIC_DOWNCAST(CMDIFrameWnd, Frame());
    return mdi ? mdi->m_hWndMDIClient : NULL;
}

void CExtMenuControlBar::SyncWithFrame()
{
    CFrameWnd* frame = Frame();
    // While a menu is in use, the items must not change: m_hot is an index into them and OpenPopup
    // holds a reference to one.
    if (!frame || !frame->m_hWnd || m_mode != Mode::None)
        return;
    bool changed = false;
    // A menu found on the frame is new, since the last one was taken off. SetMenu with NULL does
    // not destroy it, so the handle stays usable in m_hMenu. The pictures are removed from the
    // end, because each removal shifts the positions after it.
    if (HMENU shown = ::GetMenu(frame->m_hWnd)) {
        // The MDI client adds pictures for a maximised child; the bar draws its own.
        for (int i = ::GetMenuItemCount(shown) - 1; i >= 0; --i) {
            MENUITEMINFOA info = {};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_BITMAP;
            if (::GetMenuItemInfoA(shown, i, TRUE, &info) && ((info.fType & MFT_BITMAP) || info.hbmpItem))
                ::RemoveMenu(shown, i, MF_BYPOSITION);
        }
        m_hMenu = shown;
        ::SetMenu(frame->m_hWnd, NULL);
        changed = true;
    }
    // The menu may have been destroyed elsewhere since the last call; its items are then dropped.
    if (m_hMenu && !::IsMenu(m_hMenu))
        m_hMenu = NULL, changed = true;
    BOOL maximized = FALSE;
    HWND active = MdiClient() ? reinterpret_cast<HWND>(::SendMessageA(MdiClient(), WM_MDIGETACTIVE, 0,
                                                                      reinterpret_cast<LPARAM>(&maximized)))
                              : NULL;
    HWND maximizedChild = maximized ? active : NULL;
    // This runs on each idle update, so the items are rebuilt and the frame laid out again only
    // when the menu or the maximised child differs.
    changed |= maximizedChild != m_hMaximizedChild;
    m_hMaximizedChild = maximizedChild;
    if (changed) {
        RebuildItems();
        frame->RecalcLayout();
        Invalidate(FALSE);
    }
}

LRESULT CExtMenuControlBar::OnSync(WPARAM, LPARAM)
{
    // Cleared first, so that a later Leave can post again.
    m_syncPosted = false;
    SyncWithFrame();
    return 0;
}

LRESULT CExtMenuControlBar::OnIdleSync(WPARAM wParam, LPARAM lParam)
{
    SyncWithFrame();
    return CExtControlBar::OnIdleUpdateCmdUI(wParam, lParam);
}

void CExtMenuControlBar::RebuildItems()
{
    m_items.clear();
    // A maximised child's system menu takes index 0 and shifts the menu's own items by one. The
    // keyboard code starts at 1 for that reason.
    if (m_hMaximizedChild)
        m_items.push_back(BarItem{"", ::GetSystemMenu(m_hMaximizedChild, FALSE), 0, true});
    int count = m_hMenu ? ::GetMenuItemCount(m_hMenu) : 0;
    for (int i = 0; i < count; ++i) {
        std::string text = ItemText(m_hMenu, i);
        if (!text.empty())
            m_items.push_back(BarItem{text, ::GetSubMenu(m_hMenu, i), ::GetMenuItemID(m_hMenu, i), false});
    }
    // Keeps the index within a shorter list; with no items it becomes -1, the value for none.
    m_hot = std::min(m_hot, ItemCount() - 1);
}

std::vector<std::string> CExtMenuControlBar::GetItemTexts() const
{
    std::vector<std::string> texts;
    for (const BarItem& item : m_items)
        texts.push_back(item.text);
    return texts;
}

void CExtMenuControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
}

void CExtMenuControlBar::OnLookChanged()
{
    Invalidate(FALSE);
}

CSize CExtMenuControlBar::CalcContentSize(bool bHorizontal)
{
    // The sample text gives the bar the height of one line even without items.
    CSize total(0, TextSize("Ag").cy);
    for (int i = 0; i < ItemCount(); ++i) {
        CSize size = m_items[i].systemMenu ? CSize(kMdiButton + 4, total.cy) : TextSize(m_items[i].text);
        // A vertical bar is as wide as its widest item. Its height already holds the first line,
        // so only later items add theirs: three items of 21 give 63.
        if (bHorizontal)
            total.cx += size.cx;
        else
            total.cx = std::max(total.cx, size.cx), total.cy += i ? size.cy : 0;
    }
    // Room for the three caption buttons, 3 * 18 + 8 = 62 pixels.
    if (m_hMaximizedChild && bHorizontal)
        total.cx += 3 * kMdiButton + 8;
    return total;
}

CSize CExtMenuControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CExtControlBar::CalcFixedLayout(bStretch, bHorz);
    // Docked alone in a row across the top or bottom, the bar takes the whole row.
    CWnd* area = GetParent();
    // A floating bar must be left out: FitToBar also asks for a stretched size, and the bar would
    // then keep the old width of its own window.
    if (bStretch && bHorz && !IsFloating() && area && area != Frame()) {
        CRect client;
        area->GetClientRect(&client);
        size.cx = std::max<int>(size.cx, client.Width());
    }
    return size;
}

CRect CExtMenuControlBar::GetItemRect(int index) const
{
    CRect content = GetContentRect();
    int along = IsHorizontal() ? content.left : content.top;
    for (int i = 0; i < ItemCount(); ++i) {
        CSize size = m_items[i].systemMenu ? CSize(kMdiButton + 4, content.Height()) : TextSize(m_items[i].text);
        CRect rect = IsHorizontal() ? CRect(along, content.top, along + size.cx, content.bottom)
                                    : CRect(content.left, along, content.right, along + size.cy);
        if (i == index)
            return rect;
        along += IsHorizontal() ? size.cx : size.cy;
    }
    // An index out of range gives an empty rectangle, which contains no point.
    return CRect(0, 0, 0, 0);
}

CRect CExtMenuControlBar::GetMdiButtonRect(int button) const
{
    if (!m_hMaximizedChild || !IsHorizontal())
        return CRect(0, 0, 0, 0);
    CRect content = GetContentRect();
    int top = content.top + (content.Height() - kMdiButton + 2) / 2;
    // Counted from the right end. With the content ending at 400 the buttons start at 344, 362 and
    // 382, each 16 wide, so the last one stands 2 pixels further apart.
    int left = content.right - (3 - button) * kMdiButton - (button == 2 ? 0 : 2);
    return CRect(left, top, left + kMdiButton - 2, top + kMdiButton - 2);
}

int CExtMenuControlBar::ItemAt(CPoint point) const
{
    for (int i = 0; i < ItemCount(); ++i)
        if (GetItemRect(i).PtInRect(point))
            return i;
    return -1;
}

int CExtMenuControlBar::MdiButtonAt(CPoint point) const
{
    for (int b = 0; b < 3; ++b)
        if (GetMdiButtonRect(b).PtInRect(point))
            return b;
    return -1;
}

int CExtMenuControlBar::FindMnemonic(UINT vk) const
{
    // Virtual key codes of letters equal their upper-case characters, so the codes compare
    // directly. The first item wins when two share a mnemonic.
    for (int i = 0; i < ItemCount(); ++i)
        if (vk && kit::ParseMenuText(m_items[i].text).mnemonic == static_cast<char>(vk))
            return i;
    return -1;
}

// ---- Keyboard

BOOL CExtMenuControlBar::TranslateMainFrameMessage(MSG* pMsg)
{
    if (!pMsg || !m_hWnd || !IsVisible() || !IsForFrame(*pMsg))
        return FALSE;
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Bit 29 of lParam is set while Alt is held.
        return OnKeyDown(static_cast<UINT>(pMsg->wParam), (pMsg->lParam & (1 << 29)) != 0) == Key::Used;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return OnKeyUp(static_cast<UINT>(pMsg->wParam)) == Key::Used;
    case WM_CHAR:
    case WM_SYSCHAR:
        // While a menu is in use, no character reaches the focused control.
        return m_mode != Mode::None;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        return OnMouseOutside(*pMsg);
    default:
        return FALSE;
    }
}

CExtMenuControlBar::Key CExtMenuControlBar::OnKeyDown(UINT vk, bool alt)
{
    if (m_mode == Mode::None) {
        if (vk == VK_MENU) {
            // Pressing Alt only arms the bar; the release in OnKeyUp selects an item. Reporting
            // the key as used keeps Windows from entering its own menu mode.
            m_altArmed = !IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_SHIFT);
            return m_altArmed ? Key::Used : Key::Unused;
        }
        // Another key while Alt is down means a combination, so releasing Alt must no longer
        // select the bar.
        m_altArmed = false;
        if (vk == VK_F10 && !IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_CONTROL) && ItemCount()) {
            // Skips the child's system menu at index 0, unless it is the only item.
            Select(m_hMaximizedChild && ItemCount() > 1 ? 1 : 0);
            m_swallowKeyUp = vk;
            return Key::Used;
        }
        // Alt+F goes through here: F disarms Alt and opens the item with that mnemonic, its
        // release is swallowed, and the release of Alt is used up because a menu is open by then.
        // With Ctrl down as well, the key is left to others.
        int item = alt && !IsKeyDown(VK_CONTROL) ? FindMnemonic(vk) : -1;
        if (item < 0)
            return Key::Unused;
        OpenPopup(item, true);
        m_swallowKeyUp = vk;
        return Key::Used;
    }
    // The press is consumed, so its release is too, even if this key closes the menu before it
    // comes up.
    m_swallowKeyUp = vk;
    if (vk == VK_MENU || vk == VK_F10) {
        Leave();
        return Key::Used;
    }
    return m_mode == Mode::Open ? OnKeyWhileOpen(vk) : OnKeyWhileSelected(vk);
}

CExtMenuControlBar::Key CExtMenuControlBar::OnKeyUp(UINT vk)
{
    if (vk == VK_MENU && m_altArmed && m_mode == Mode::None) {
        m_altArmed = false;
        if (ItemCount())
            Select(m_hMaximizedChild && ItemCount() > 1 ? 1 : 0);
        return Key::Used;
    }
    if (vk == m_swallowKeyUp) {
        m_swallowKeyUp = 0;
        return Key::Used;
    }
    return m_mode != Mode::None ? Key::Used : Key::Unused;
}

CExtMenuControlBar::Key CExtMenuControlBar::OnKeyWhileSelected(UINT vk)
{
    int count = ItemCount();
    // Along the bar: left and right on a horizontal bar, up and down on a vertical one.
    UINT previous = IsHorizontal() ? VK_LEFT : VK_UP, next = IsHorizontal() ? VK_RIGHT : VK_DOWN;
    if (vk == previous || vk == next) {
        // Wraps at both ends: from 0 of 5 items, the previous one is (0 + 4) % 5 = 4. The count is
        // not 0, because this mode starts only with items and SyncWithFrame leaves them alone
        // meanwhile.
        Select((m_hot + (vk == next ? 1 : count - 1)) % count);
        return Key::Used;
    }
    // The arrows along the bar were handled above, so those that get here point across it and open
    // the popup.
    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_UP:
    case VK_RETURN: OpenPopup(m_hot, true); break;
    case VK_ESCAPE: Leave(); break;
    default:
        if (int item = FindMnemonic(vk); item >= 0)
            OpenPopup(item, true);
    }
    return Key::Used;
}

CExtMenuControlBar::Key CExtMenuControlBar::OnKeyWhileOpen(UINT vk)
{
    int count = ItemCount();
    switch (vk) {
    case VK_UP: m_pPopup->MoveHighlight(-1); break;
    case VK_DOWN: m_pPopup->MoveHighlight(+1); break;
    case VK_LEFT: OpenPopup((m_hot - 1 + count) % count, true); break;
    case VK_RIGHT: OpenPopup((m_hot + 1) % count, true); break;
    case VK_ESCAPE: {
        // The first Escape only goes back to the selected item; a second one, in
        // OnKeyWhileSelected, leaves the bar.
        int hot = m_hot;
        ClosePopup();
        Select(hot);
        break;
    }
    case VK_RETURN:
        // Return without a highlighted item keeps the popup open.
        if (m_pPopup->GetHighlighted() >= 0)
            OnPopupChoose(m_pPopup->GetHighlighted());
        break;
    default:
        if (int index = m_pPopup->FindMnemonic(static_cast<char>(vk)); index >= 0)
            OnPopupChoose(index);
    }
    return Key::Used;
}

bool CExtMenuControlBar::IsForFrame(const MSG& msg) const
{
    CFrameWnd* frame = Frame();
    // GA_ROOT follows parents but not owners, so the popup is its own root and needs a test of its
    // own.
    HWND root = msg.hwnd ? ::GetAncestor(msg.hwnd, GA_ROOT) : NULL;
    return frame && (root == frame->m_hWnd || (m_pPopup && msg.hwnd == m_pPopup->m_hWnd));
}

// A click anywhere but on the bar and its popup leaves the menus, and does nothing else.
bool CExtMenuControlBar::OnMouseOutside(const MSG& msg)
{
    if (m_mode == Mode::None || msg.hwnd == m_hWnd || (m_pPopup && msg.hwnd == m_pPopup->m_hWnd))
        return false;
    Leave();
    return true;
}

// ---- Menus

void CExtMenuControlBar::Select(int index)
{
    m_mode = Mode::Selected;
    m_hot = index;
    Invalidate(FALSE);
    WatchActivation();
}

// Setting a timer with the same id replaces the running one, so repeated calls leave a single
// timer. OnTimer ends it at the first tick after the mode is back to None.
void CExtMenuControlBar::WatchActivation()
{
    ::SetTimer(m_hWnd, kActivationTimer, 150, NULL);
}

void CExtMenuControlBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kActivationTimer) {
        CExtControlBar::OnTimer(nIDEvent);
        return;
    }
    HWND frame = Frame() ? Frame()->m_hWnd : NULL;
    if (m_mode == Mode::None)
        ::KillTimer(m_hWnd, kActivationTimer);
    else if (::GetActiveWindow() != frame && ::GetForegroundWindow() != frame)
        Leave();
}

void CExtMenuControlBar::Leave()
{
    ClosePopup();
    m_mode = Mode::None;
    m_hot = -1;
    m_altArmed = false;
    Invalidate(FALSE);
    CExtStatusControlBar::ShowPrompt(Frame(), 0);
    // Catches up on changes that SyncWithFrame ignored during the menu. It is posted so that the
    // items are not rebuilt under a caller still at work, and the flag keeps a single message in
    // the queue.
    if (!m_syncPosted)
        m_syncPosted = PostMessage(kSync) != FALSE;
}

void CExtMenuControlBar::ClosePopup()
{
    if (CExtPopupMenuWnd* popup = m_pPopup) {
        // Cleared before the window is destroyed, so that code called during the destruction finds
        // no popup.
        m_pPopup = nullptr;
        popup->DestroyWindow();
    }
    m_hPopupChild = NULL;
}

void CExtMenuControlBar::OpenPopup(int index, bool highlightFirst)
{
    ClosePopup();
    if (index < 0 || index >= ItemCount())
        return;
    // Set before the owner is notified below: a SyncWithFrame that runs inside that message then
    // returns early, and the reference to the item stays valid.
    m_mode = Mode::Open;
    m_hot = index;
    Invalidate(FALSE);
    WatchActivation();
    const BarItem& item = m_items[index];
    if (!item.popup) {
        // A command right on the bar runs at once.
        CExtPopupMenuWnd::Item command;
        command.id = item.id;
        ChooseItem(command);
        return;
    }
    // Must come before PopupItems, which reads the check marks and disabled states that the owner
    // sets in answer to WM_INITMENUPOPUP.
    PreparePopup(item);
    std::vector<CExtPopupMenuWnd::Item> items = PopupItems(item);
    CRect button = GetItemRect(index);
    ClientToScreen(reinterpret_cast<POINT*>(&button.left));
    ClientToScreen(reinterpret_cast<POINT*>(&button.right));
    CPoint at = IsHorizontal() ? CPoint(button.left, button.bottom) : CPoint(button.right, button.top);
    m_pPopup = new CExtPopupMenuWnd(*this, std::move(items));
    if (!m_pPopup->Open(Frame(), at)) {
        delete m_pPopup;
        m_pPopup = nullptr;
        return;
    }
    if (highlightFirst)
        m_pPopup->MoveHighlight(+1);
    // Paints the pressed item at once instead of waiting for the next WM_PAINT.
    UpdateWindow();
}

void CExtMenuControlBar::PreparePopup(const BarItem& bar)
{
    HWND notified = bar.systemMenu ? m_hMaximizedChild : Frame()->m_hWnd;
    // Remembers who gets the chosen command: the child for its system menu, otherwise the frame.
    m_hPopupChild = bar.systemMenu ? m_hMaximizedChild : NULL;
    // The index comes from the address, so bar has to be an element of m_items and not a copy.
    int position = static_cast<int>(&bar - m_items.data()) - (m_hMaximizedChild ? 1 : 0);
    // The owner updates the items' states (command update) as for a menu of its own.
    ::SendMessageA(notified, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(bar.popup),
                   MAKELPARAM(position, bar.systemMenu));
}

std::vector<CExtPopupMenuWnd::Item> CExtMenuControlBar::PopupItems(const BarItem& bar)
{
    CExtCmdProfile* profile = g_CmdManager->ProfileFromWnd(Frame()->m_hWnd);
    bool anyUsed = false;
    std::vector<CExtPopupMenuWnd::Item> items;
    int count = ::GetMenuItemCount(bar.popup);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID;
        ::GetMenuItemInfoA(bar.popup, i, TRUE, &info);
        CExtPopupMenuWnd::Item item;
        item.id = info.wID;
        item.separator = (info.fType & MFT_SEPARATOR) != 0;
        item.text = ItemText(bar.popup, i);
        item.enabled = !(info.fState & (MFS_DISABLED | MFS_GRAYED));
        item.checked = (info.fState & MFS_CHECKED) != 0;
        if (!bar.systemMenu && item.id >= kWindowListFirst)
            continue;   // the MDI client's own window list; the bar makes its own
        // Tested with count first, because operator[] would add an entry for an unknown command.
        if (profile && !item.separator && profile->commands.count(item.id)) {
            UINT usage = profile->commands[item.id].usage;
            anyUsed |= usage > 0;
            item.rarelyUsed = usage == 0;
        }
        items.push_back(item);
    }
    // Items count as rarely used only in comparison with others: usages 0, 3, 0 mark the first and
    // third, while 0, 0, 0 mark none and the popup shows them all alike.
    for (auto& item : items)
        item.rarelyUsed = item.rarelyUsed && anyUsed;
    // Leaving out the MDI client's list can leave its separator at the end.
    while (!items.empty() && items.back().separator)
        items.pop_back();
    if (!bar.systemMenu && !m_windowPopupName.empty() && kit::ParseMenuText(bar.text).label == m_windowPopupName)
        AddWindowList(items);
    return items;
}

void CExtMenuControlBar::AddWindowList(std::vector<CExtPopupMenuWnd::Item>& items)
{
    HWND client = MdiClient();
    if (!client)
        return;
    // The list is kept between openings, so known children hold their order when another one is
    // activated. Only destroyed windows and those moved to another parent are dropped.
    m_children.erase(std::remove_if(m_children.begin(), m_children.end(),
                                    [client](HWND h) { return !::IsWindow(h) || ::GetParent(h) != client; }),
                     m_children.end());
    // Walks from the top of the z-order and inserts at the front: C, B, A becomes A, B, C, and a
    // child found later goes before the known ones. Owned windows, such as the title of a
    // minimised child, are no children to list.
    for (HWND child = ::GetWindow(client, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetWindow(child, GW_OWNER) == NULL &&
            std::find(m_children.begin(), m_children.end(), child) == m_children.end())
            m_children.insert(m_children.begin(), child);
    HWND active = reinterpret_cast<HWND>(::SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
    // The separator is added only when there is something on both sides of it.
    if (!m_children.empty() && !items.empty())
        items.push_back(CExtPopupMenuWnd::Item{0, "", true, true, false, false});
    for (size_t n = 0; n < m_children.size(); ++n) {
        char title[200] = "";
        ::GetWindowTextA(m_children[n], title, sizeof title);
        CExtPopupMenuWnd::Item item;
        item.id = kWindowListFirst + static_cast<UINT>(n);
        // The first nine get their digit as mnemonic, as in "&1 Title"; the tenth is plain "10
        // Title".
        item.text = (n < 9 ? "&" : "") + std::to_string(n + 1) + " " + title;
        item.checked = m_children[n] == active;
        items.push_back(item);
    }
}

void CExtMenuControlBar::ChooseItem(const CExtPopupMenuWnd::Item& item)
{
    // Copied first, because Leave clears it through ClosePopup.
    HWND child = m_hPopupChild;
    Leave();
    kit::PlayMenuSound(kit::MenuSound::Command);
    HWND client = MdiClient();
    // Wraps to a huge number for an id below the range, so it is used only after the id has been
    // compared.
    size_t window = item.id - kWindowListFirst;
    if (child) {
        ::PostMessageA(child, WM_SYSCOMMAND, item.id, 0);
    } else if (item.id >= kWindowListFirst && window < m_children.size() && client) {
        // Activating a minimised child would leave it an icon, so it is restored first.
        if (::IsIconic(m_children[window]))
            ::SendMessageA(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_children[window]), 0);
        ::SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_children[window]), 0);
    } else if (item.id) {
        g_CmdManager->OnCommandChosen(m_hWnd, item.id);
        // Posted, so the command runs after the menu code has returned and may safely open a
        // dialog or change the menu.
        Frame()->PostMessage(WM_COMMAND, MAKEWPARAM(item.id, 0), 0);
    }
}

void CExtMenuControlBar::OnPopupHighlight(int index)
{
    // Items of a child's system menu get no prompt, since their ids are not commands of the frame.
    if (m_pPopup && index >= 0 && !m_hPopupChild)
        CExtStatusControlBar::ShowPrompt(Frame(), m_pPopup->Items()[index].id);
}

void CExtMenuControlBar::OnPopupChoose(int index)
{
    if (!m_pPopup || index < 0 || index >= static_cast<int>(m_pPopup->Items().size()))
        return;
    // A copy, because ChooseItem closes the popup that holds the original before it reads the id.
    CExtPopupMenuWnd::Item item = m_pPopup->Items()[index];
    if (item.enabled && !item.separator)
        ChooseItem(item);
}

// ---- Mouse and painting

void CExtMenuControlBar::OnContentMouseDown(CPoint point)
{
    if (int button = MdiButtonAt(point); button >= 0) {
        // The button acts on release. The capture makes that release arrive here even if the
        // cursor has left the bar.
        m_mdiPressed = button;
        ::SetCapture(m_hWnd);
        Invalidate(FALSE);
        return;
    }
    int item = ItemAt(point);
    if (item < 0)
        return;
    // A click on the item whose popup is open closes it; any other item opens without a highlight.
    if (m_mode == Mode::Open && item == m_hot)
        Leave();
    else
        OpenPopup(item, false);
}

void CExtMenuControlBar::OnContentMouseMove(CPoint point)
{
    int item = ItemAt(point);
    // With a popup open, moving onto another item switches to it, while moving off the items keeps
    // it open.
    if (m_mode == Mode::Open && item >= 0 && item != m_hot) {
        OpenPopup(item, false);
    } else if (m_mode == Mode::None && item != m_mouseHot) {
        m_mouseHot = item;
        Invalidate(FALSE);
    }
}

void CExtMenuControlBar::OnContentMouseUp(CPoint point)
{
    // Taken and reset before anything else, so the press is over whatever follows. Releasing
    // outside the pressed button cancels it.
    int pressed = m_mdiPressed;
    m_mdiPressed = -1;
    if (pressed < 0)
        return;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    Invalidate(FALSE);
    // Indexed by button number, in the order of GetMdiButtonRect from left to right.
    const UINT commands[] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};
    if (MdiButtonAt(point) == pressed && m_hMaximizedChild)
        ::PostMessageA(m_hMaximizedChild, WM_SYSCOMMAND, commands[pressed], 0);
}

void CExtMenuControlBar::OnContentMouseLeave()
{
    if (m_mouseHot >= 0) {
        m_mouseHot = -1;
        Invalidate(FALSE);
    }
}

void CExtMenuControlBar::PaintContent(HDC hDC, const kit::Painter& painter, const CRect&)
{
    for (int i = 0; i < ItemCount(); ++i) {
        CRect rect = GetItemRect(i);
        kit::ButtonState state;
        // The mouse highlight shows only while no menu is in use, so two items are not highlighted
        // at once.
        state.hot = (m_mode == Mode::Selected && i == m_hot) || (m_mode == Mode::None && i == m_mouseHot);
        state.pressed = m_mode == Mode::Open && i == m_hot;
        if (!m_items[i].systemMenu) {
            painter.TextButton(rect, m_items[i].text.c_str(), state);
            continue;
        }
        painter.ButtonFace(rect, state);
        // Asks the child's window first, then its class, and falls back to the system's
        // application icon.
        auto icon = reinterpret_cast<HICON>(::SendMessageA(m_hMaximizedChild, WM_GETICON, ICON_SMALL, 0));
        if (!icon)
            icon = reinterpret_cast<HICON>(::GetClassLongPtrA(m_hMaximizedChild, GCLP_HICONSM));
        if (!icon)
            icon = ::LoadIcon(NULL, IDI_APPLICATION);
        ::DrawIconEx(hDC, rect.left + (rect.Width() - 16) / 2, rect.top + (rect.Height() - 16) / 2, icon, 16,
                     16, 0, NULL, DI_NORMAL);
    }
    for (int b = 0; b < 3 && m_hMaximizedChild; ++b) {
        kit::ButtonState state;
        state.pressed = b == m_mdiPressed;
        state.hot = b == m_mdiPressed;
        painter.CaptionButton(GetMdiButtonRect(b), static_cast<kit::Painter::Caption>(b), state);
    }
}
