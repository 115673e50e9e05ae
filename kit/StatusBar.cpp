#include "kit/StatusBar.h"

#include "framework/WinApp.h"

namespace {

constexpr UINT kIdleMessage = 57345;   // the string of the idle message, when the program has one

std::string LoadText(UINT id)
{
    char text[256] = "";
    int length = ::LoadStringA(AfxGetResourceHandle(), id, text, sizeof text);
    return std::string(text, length > 0 ? length : 0);
}

std::string IdleMessage()
{
    std::string text = LoadText(kIdleMessage);
    return text.empty() ? "Ready" : text;
}

int TextWidth(const std::string& text)
{
    HDC dc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, kit::BarFont());
    SIZE size = {};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
    return size.cx + 12;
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

IMPLEMENT_DYNAMIC(CExtStatusControlBar, CExtControlBar)

BOOL CExtStatusControlBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CExtControlBar::Create(NULL, pParentWnd, nID, dwStyle);
}

bool CExtStatusControlBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    std::vector<Pane> panes;
    for (int i = 0; i < nIDCount; ++i) {
        UINT id = lpIDArray[i];
        std::string text = id ? LoadText(id) : IdleMessage();
        if (id && text.empty())
            return false;
        panes.push_back(Pane{id, text, id ? TextWidth(text) : 0, id == 0});
    }
    m_panes = panes;
    if (m_hWnd)
        Invalidate(FALSE);
    return true;
}

void CExtStatusControlBar::SetMessageText(LPCSTR lpszText)
{
    for (Pane& pane : m_panes)
        if (pane.id == 0 && pane.text != lpszText) {
            pane.text = lpszText;
            Invalidate(FALSE);
            UpdateWindow();
        }
}

std::string CExtStatusControlBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() ? m_panes[nIndex].text : std::string();
}

bool CExtStatusControlBar::IsPaneEnabled(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() && m_panes[nIndex].enabled;
}

void CExtStatusControlBar::ShowPrompt(CFrameWnd* pFrame, UINT nID)
{
    auto* bar = pFrame ? DYNAMIC_DOWNCAST(CExtStatusControlBar, pFrame->GetControlBar(AFX_IDW_STATUS_BAR)) : nullptr;
    if (!bar)
        return;
    std::string prompt = nID ? LoadText(nID) : std::string();
    prompt = prompt.substr(0, prompt.find('\n'));
    bar->SetMessageText(prompt.empty() && !nID ? IdleMessage().c_str() : prompt.c_str());
}

void CExtStatusControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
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

CSize CExtStatusControlBar::CalcFixedLayout(BOOL, BOOL)
{
    TEXTMETRICA metrics = {};
    HDC dc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, kit::BarFont());
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
    CRect parent(0, 0, 0, 0);
    if (CWnd* owner = GetParent())
        owner->GetClientRect(&parent);
    return CSize(parent.Width(), metrics.tmHeight + 10);
}

CRect CExtStatusControlBar::PaneRect(int index) const
{
    CRect content = GetContentRect();
    int right = content.right;
    for (int i = GetPaneCount() - 1; i > index; --i)
        right -= m_panes[i].width + 2;
    int left = m_panes[index].id ? right - m_panes[index].width : content.left;
    return CRect(left, content.top, right, content.bottom);
}

void CExtStatusControlBar::PaintContent(HDC, const kit::Painter& painter, const CRect&)
{
    CRect client;
    GetClientRect(&client);
    painter.StatusBackground(client);
    for (int i = 0; i < GetPaneCount(); ++i)
        painter.StatusPane(PaneRect(i), m_panes[i].text.c_str(), m_panes[i].enabled);
}
