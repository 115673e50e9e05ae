#include "kit/PopupMenu.h"

#include <algorithm>
#include <cctype>

#include "framework/Gdi.h"
#include "kit/MenuSound.h"
#include "kit/MenuText.h"
#include "kit/PaintManager.h"

bool CExtPopupMenuWnd::g_bMenuExpanding = true;
bool CExtPopupMenuWnd::g_bMenuHighlightRarely = true;

namespace {

constexpr int kSeparatorHeight = 7;
constexpr char kExpandText[] = ">>";

}  // namespace

BEGIN_MESSAGE_MAP(CExtPopupMenuWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEACTIVATE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CExtPopupMenuWnd::CExtPopupMenuWnd(Listener& listener, std::vector<Item> items)
    : m_listener(listener), m_items(std::move(items))
{
    bool anyRare = std::any_of(m_items.begin(), m_items.end(), [](const Item& i) { return i.rarelyUsed; });
    m_collapsed = g_bMenuExpanding && anyRare;
    if (m_collapsed) {
        Item expand;
        expand.text = kExpandText;
        m_items.push_back(expand);
    }
}

bool CExtPopupMenuWnd::IsShown(int index) const
{
    const Item& item = m_items[index];
    bool isExpand = m_collapsed && index == static_cast<int>(m_items.size()) - 1;
    if (m_collapsed)
        return isExpand || !item.rarelyUsed;
    return !isExpand;
}

void CExtPopupMenuWnd::Expand()
{
    if (!m_collapsed)
        return;
    m_collapsed = false;
    m_items.pop_back();
    CSize size = Measure();
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate(FALSE);
}

CSize CExtPopupMenuWnd::Measure() const
{
    const kit::Look& look = g_PaintManager->GetLook();
    int width = 120, height = 2;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        if (!IsShown(i))
            continue;
        const Item& item = m_items[i];
        height += item.separator ? kSeparatorHeight : look.menuItemHeight;
        CSize text = AfxMeasureText(kit::BarFont(), item.text.c_str(), DT_SINGLELINE | DT_EXPANDTABS);
        width = std::max<int>(width, text.cx + look.menuIconColumnWidth + 48);
    }
    return CSize(width, height);
}

CRect CExtPopupMenuWnd::ItemRect(int index) const
{
    const kit::Look& look = g_PaintManager->GetLook();
    CRect client;
    GetClientRect(&client);
    int top = 1;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        if (!IsShown(i))
            continue;
        int height = m_items[i].separator ? kSeparatorHeight : look.menuItemHeight;
        if (i == index)
            return CRect(1, top, client.right - 1, top + height);
        top += height;
    }
    return CRect(0, 0, 0, 0);
}

bool CExtPopupMenuWnd::Open(CWnd* pOwner, CPoint topLeft)
{
    CSize size = Measure();
    LPCSTR windowClass = AfxRegisterWndClass(CS_SAVEBITS | CS_DROPSHADOW, ::LoadCursor(NULL, IDC_ARROW));
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, windowClass, NULL, WS_POPUP,
                  topLeft.x, topLeft.y, size.cx, size.cy, pOwner ? pOwner->m_hWnd : NULL, NULL))
        return false;
    ShowWindow(SW_SHOWNOACTIVATE);
    kit::PlayMenuSound(kit::MenuSound::Popup);
    return true;
}

void CExtPopupMenuWnd::Highlight(int index)
{
    if (index == m_highlight)
        return;
    m_highlight = index;
    Invalidate(FALSE);
    m_listener.OnPopupHighlight(index);
}

void CExtPopupMenuWnd::MoveHighlight(int direction)
{
    int count = static_cast<int>(m_items.size());
    int index = m_highlight < 0 ? (direction > 0 ? -1 : count) : m_highlight;
    for (int step = 0; step < count; ++step) {
        index = (index + direction + count) % count;
        if (IsShown(index) && !m_items[index].separator) {
            Highlight(index);
            return;
        }
    }
}

int CExtPopupMenuWnd::FindMnemonic(char c) const
{
    char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i)
        if (IsShown(i) && wanted && kit::ParseMenuText(m_items[i].text).mnemonic == wanted)
            return i;
    return -1;
}

int CExtPopupMenuWnd::ItemAt(CPoint point) const
{
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i)
        if (IsShown(i) && !m_items[i].separator && ItemRect(i).PtInRect(point))
            return i;
    return -1;
}

void CExtPopupMenuWnd::OnMouseMove(UINT, CPoint point)
{
    int index = ItemAt(point);
    if (index >= 0)
        Highlight(index);
}

void CExtPopupMenuWnd::OnLButtonUp(UINT, CPoint point)
{
    int index = ItemAt(point);
    if (index < 0)
        return;
    if (m_collapsed && index == static_cast<int>(m_items.size()) - 1)
        Expand();
    else
        m_listener.OnPopupChoose(index);
}

void CExtPopupMenuWnd::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    HGDIOBJ old = ::SelectObject(dc, kit::BarFont());
    CRect client;
    GetClientRect(&client);
    kit::Painter painter = g_PaintManager->PainterFor(dc);
    painter.MenuBackground(client);
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        if (!IsShown(i))
            continue;
        const Item& item = m_items[i];
        CRect rect = ItemRect(i);
        if (item.separator) {
            painter.MenuSeparator(rect);
            continue;
        }
        if (item.rarelyUsed && g_bMenuHighlightRarely)
            painter.FillGradient({rect.left, rect.top, rect.left + painter.look().menuIconColumnWidth, rect.bottom},
                                 {painter.look().menuIconColumn.to, painter.look().menuIconColumn.to}, false);
        kit::ButtonState state;
        state.enabled = item.enabled;
        state.checked = item.checked;
        state.hot = i == m_highlight;
        painter.MenuItem(rect, item.text.c_str(), state);
    }
    ::SelectObject(dc, old);
    ::EndPaint(m_hWnd, &ps);
}
