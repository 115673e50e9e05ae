#include "framework/StatusBar.h"

#include "framework/Gdi.h"
#include "framework/PaneLayout.h"
#include "framework/WinApp.h"

namespace {

constexpr int kBorder = 2;       // around the panes
constexpr int kPaneGap = 2;
constexpr int kTextMargin = 12;  // an indicator's width beyond its text

std::string LoadText(UINT id)
{
    char text[256] = "";
    int length = ::LoadStringA(AfxGetResourceHandle(), id, text, sizeof text);
    return std::string(text, length > 0 ? length : 0);
}

// The key whose toggle state an indicator shows, or 0.
int KeyOf(UINT id)
{
    switch (id) {
    case ID_INDICATOR_CAPS: return VK_CAPITAL;
    case ID_INDICATOR_NUM: return VK_NUMLOCK;
    case ID_INDICATOR_SCRL: return VK_SCROLL;
    default: return 0;
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    m_dwStyle = dwStyle & 0xFFFF;
    m_pDockSite = DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd);
    LPCSTR windowClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    DWORD windowStyle = (dwStyle & 0xFFFF0000) | WS_CHILD | WS_CLIPSIBLINGS;
    return CreateEx(0, windowClass, NULL, windowStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

std::string CStatusBar::IdleMessage()
{
    std::string text = LoadText(AFX_IDS_IDLEMESSAGE);
    return text.empty() ? "Ready" : text;
}

bool CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    std::vector<Pane> panes;
    for (int i = 0; i < nIDCount; ++i) {
        UINT id = lpIDArray[i];
        std::string text = id ? LoadText(id) : IdleMessage();
        if (id && text.empty())
            return false;
        int width = id ? AfxMeasureText(GetBarFont(), text.c_str()).cx + kTextMargin : 0;
        panes.push_back(Pane{id, text, width, id == 0});
    }
    m_panes = panes;
    if (m_hWnd)
        Invalidate(FALSE);
    return true;
}

void CStatusBar::SetMessageText(LPCSTR lpszText)
{
    for (Pane& pane : m_panes)
        if (pane.id == 0 && pane.text != lpszText) {
            pane.text = lpszText;
            Invalidate(FALSE);
            UpdateWindow();
        }
}

std::string CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() ? m_panes[nIndex].text : std::string();
}

bool CStatusBar::IsPaneEnabled(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() && m_panes[nIndex].enabled;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() ? m_panes[nIndex].id : 0;
}

CRect CStatusBar::GetItemRect(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetPaneCount())
        return CRect(0, 0, 0, 0);
    CRect inside;
    GetClientRect(&inside);
    inside.DeflateRect(kBorder, kBorder);
    std::vector<int> widths;
    for (const Pane& pane : m_panes)
        widths.push_back(pane.width);
    fw::PaneSpan span = fw::LayoutPanes(inside.left, inside.right, widths, kPaneGap)[nIndex];
    return CRect(span.left, inside.top, span.right, inside.bottom);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    bool changed = false;
    for (Pane& pane : m_panes) {
        int key = KeyOf(pane.id);
        if (!key)
            continue;
        bool on = (::GetKeyState(key) & 1) != 0;
        changed |= on != pane.enabled;
        pane.enabled = on;
    }
    if (changed)
        Invalidate(FALSE);
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    CRect parent(0, 0, 0, 0);
    if (CWnd* owner = GetParent())
        owner->GetClientRect(&parent);
    return CSize(parent.Width(), AfxMeasureText(GetBarFont(), "Ag").cy + 2 * kBorder + 6);
}

HFONT CStatusBar::GetBarFont() const
{
    static HFONT font = [] {
        NONCLIENTMETRICSA metrics = {};
        metrics.cbSize = sizeof metrics;
        ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        HFONT made = ::CreateFontIndirectA(&metrics.lfStatusFont);
        return made ? made : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    }();
    return font;
}

void CStatusBar::DrawBar(CDC& dc, const CRect& client)
{
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    for (int i = 0; i < GetPaneCount(); ++i) {
        CRect pane = GetItemRect(i);
        ::DrawEdge(dc, &pane, BDR_SUNKENOUTER, BF_RECT);
        pane.DeflateRect(3, 0);
        if (m_panes[i].enabled)
            ::DrawTextA(dc, m_panes[i].text.c_str(), -1, &pane,
                        DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
}

void CStatusBar::OnPaint()
{
    CBufferedPaintDC dc(m_hWnd);
    HGDIOBJ oldFont = ::SelectObject(dc, GetBarFont());
    DrawBar(dc, dc.ClientRect());
    ::SelectObject(dc, oldFont);
}
