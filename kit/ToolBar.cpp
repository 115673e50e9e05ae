#include "kit/ToolBar.h"

#include <algorithm>

#include "framework/WinApp.h"
#include "kit/CmdManager.h"
#include "kit/ToolbarResource.h"

namespace {

constexpr int kButtonMarginX = 8, kButtonMarginY = 7;
constexpr int kSeparatorWidth = 8;
constexpr WORD kToolbarResource = 241;

// Takes the state that command update gives the button.
class ButtonCmdUI : public CCmdUI {
public:
    explicit ButtonCmdUI(CExtToolControlBar::Button& button) : button_(button) {}
    void Enable(BOOL bOn) override
    {
        button_.enabled = bOn != FALSE;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { button_.checked = nCheck != 0; }

private:
    CExtToolControlBar::Button& button_;
};

}  // namespace

IMPLEMENT_DYNAMIC(CExtToolControlBar, CExtControlBar)

BEGIN_MESSAGE_MAP(CExtToolControlBar, CExtControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CExtToolControlBar::~CExtToolControlBar()
{
    if (m_hImages)
        ImageList_Destroy(m_hImages);
}

bool CExtToolControlBar::LoadToolBar(UINT nID, COLORREF clrTransparent)
{
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(nID), MAKEINTRESOURCEA(kToolbarResource));
    HGLOBAL loaded = found ? ::LoadResource(module, found) : NULL;
    auto* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    kit::ToolbarResource layout;
    if (!data || !kit::ParseToolbarResource(data, ::SizeofResource(module, found), layout))
        return false;
    HBITMAP bitmap = static_cast<HBITMAP>(::LoadImageA(module, MAKEINTRESOURCEA(nID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return false;
    HIMAGELIST images = ImageList_Create(static_cast<int>(layout.imageWidth), static_cast<int>(layout.imageHeight), ILC_COLOR24 | ILC_MASK,
                                         static_cast<int>(layout.items.size()), 4);
    bool added = images && ImageList_AddMasked(images, bitmap, clrTransparent) >= 0;
    ::DeleteObject(bitmap);
    if (!added) {
        if (images)
            ImageList_Destroy(images);
        return false;
    }
    if (m_hImages)
        ImageList_Destroy(m_hImages);
    m_hImages = images;
    m_imageSize = CSize(static_cast<int>(layout.imageWidth), static_cast<int>(layout.imageHeight));
    m_buttons.clear();
    int image = 0;
    for (UINT id : layout.items)
        m_buttons.push_back(Button{id, id ? image++ : -1, true, false});
    if (m_hWnd) {
        UpdateTips();
        Invalidate();
    }
    return true;
}

CSize CExtToolControlBar::CalcContentSize(bool bHorizontal)
{
    CSize button(m_imageSize.cx + kButtonMarginX, m_imageSize.cy + kButtonMarginY);
    int along = 0;
    for (const Button& b : m_buttons)
        along += b.id ? (bHorizontal ? button.cx : button.cy) : kSeparatorWidth;
    return bHorizontal ? CSize(along, button.cy) : CSize(button.cx, along);
}

CRect CExtToolControlBar::GetButtonRect(int index) const
{
    CRect content = GetContentRect();
    CSize button(m_imageSize.cx + kButtonMarginX, m_imageSize.cy + kButtonMarginY);
    bool horizontal = IsHorizontal();
    int along = horizontal ? content.left : content.top;
    for (int i = 0; i <= index && i < static_cast<int>(m_buttons.size()); ++i) {
        int extent = m_buttons[i].id ? (horizontal ? button.cx : button.cy) : kSeparatorWidth;
        if (i == index)
            return horizontal ? CRect(along, content.top, along + extent, content.top + button.cy)
                              : CRect(content.left, along, content.left + button.cx, along + extent);
        along += extent;
    }
    return CRect(0, 0, 0, 0);
}

int CExtToolControlBar::ButtonAt(CPoint point) const
{
    for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i)
        if (m_buttons[i].id && GetButtonRect(i).PtInRect(point))
            return i;
    return -1;
}

std::string CExtToolControlBar::GetTipText(int index) const
{
    CExtCmdProfile* profile = g_CmdManager->ProfileFromWnd(m_hWnd);
    if (!profile && m_pDockSite)
        profile = g_CmdManager->ProfileFromWnd(m_pDockSite->m_hWnd);
    return profile ? profile->TipText(m_buttons[index].id) : std::string();
}

void CExtToolControlBar::DrawImage(HDC hDC, const Button& button, const CRect& rect) const
{
    int x = rect.left + (rect.Width() - m_imageSize.cx) / 2;
    int y = rect.top + (rect.Height() - m_imageSize.cy) / 2;
    if (button.enabled) {
        ImageList_Draw(m_hImages, button.image, hDC, x, y, ILD_TRANSPARENT);
        return;
    }
    HICON icon = ImageList_GetIcon(m_hImages, button.image, ILD_TRANSPARENT);
    ::DrawStateA(hDC, NULL, NULL, reinterpret_cast<LPARAM>(icon), 0, x, y, m_imageSize.cx,
                 m_imageSize.cy, DST_ICON | DSS_DISABLED);
    ::DestroyIcon(icon);
}

void CExtToolControlBar::PaintContent(HDC hDC, const kit::Painter& painter, const CRect&)
{
    for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) {
        const Button& button = m_buttons[i];
        CRect rect = GetButtonRect(i);
        if (!button.id) {
            painter.BarSeparator(rect, IsHorizontal());
            continue;
        }
        kit::ButtonState state;
        state.enabled = button.enabled;
        state.checked = button.checked;
        state.hot = i == m_hot && button.enabled;
        state.pressed = i == m_pressed && i == m_hot && button.enabled;
        painter.ButtonFace(rect, state);
        DrawImage(hDC, button, rect);
    }
}

void CExtToolControlBar::SetHot(int index)
{
    if (index != m_hot) {
        m_hot = index;
        Invalidate(FALSE);
    }
}

void CExtToolControlBar::OnContentMouseDown(CPoint point)
{
    int index = ButtonAt(point);
    if (index < 0 || !m_buttons[index].enabled)
        return;
    m_pressed = index;
    SetHot(index);
    ::SetCapture(m_hWnd);
    Invalidate(FALSE);
}

void CExtToolControlBar::OnContentMouseMove(CPoint point)
{
    SetHot(ButtonAt(point));
}

void CExtToolControlBar::OnContentMouseUp(CPoint point)
{
    int pressed = m_pressed;
    m_pressed = -1;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    Invalidate(FALSE);
    if (pressed < 0 || ButtonAt(point) != pressed || !m_buttons[pressed].enabled)
        return;
    UINT id = m_buttons[pressed].id;
    CWnd* target = m_pDockSite ? static_cast<CWnd*>(m_pDockSite) : GetParentFrame();
    g_CmdManager->OnCommandChosen(m_hWnd, id);
    if (target)
        target->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(m_hWnd));
}

void CExtToolControlBar::OnContentMouseLeave()
{
    if (m_pressed < 0)
        SetHot(-1);
}

void CExtToolControlBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    bool changed = false;
    for (Button& button : m_buttons) {
        if (!button.id)
            continue;
        Button before = button;
        ButtonCmdUI state(button);
        state.m_nID = button.id;
        state.m_pOther = this;
        state.DoUpdate(pTarget, bDisableIfNoHandler);
        changed |= before.enabled != button.enabled || before.checked != button.checked;
    }
    if (changed)
        Invalidate(FALSE);
}

void CExtToolControlBar::OnSize(UINT nType, int cx, int cy)
{
    UpdateTips();
    CExtControlBar::OnSize(nType, cx, cy);
}

void CExtToolControlBar::UpdateTips()
{
    if (!m_hTips) {
        m_hTips = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, NULL, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                    0, 0, 0, 0, m_hWnd, NULL, AfxGetInstanceHandle(), NULL);
        if (!m_hTips)
            return;
    }
    while (::SendMessageA(m_hTips, TTM_GETTOOLCOUNT, 0, 0) > 0) {
        TOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        ::SendMessageA(m_hTips, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool));
        ::SendMessageA(m_hTips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) {
        std::string tip = m_buttons[i].id ? GetTipText(i) : std::string();
        if (tip.empty())
            continue;
        TOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = m_hWnd;
        tool.uId = m_buttons[i].id;
        tool.rect = GetButtonRect(i);
        tool.lpszText = const_cast<LPSTR>(tip.c_str());
        ::SendMessageA(m_hTips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}
