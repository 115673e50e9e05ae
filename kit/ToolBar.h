// The toolbar: buttons and separators of a toolbar resource, with images from its bitmap, whose
// enabled and checked states follow command update at idle time; each button shows its command's
// menu text as a tool tip.
#pragma once

#include <string>
#include <vector>

#include "kit/ControlBar.h"

#include <commctrl.h>

class CExtToolControlBar : public CExtControlBar {
    DECLARE_DYNAMIC(CExtToolControlBar)
public:
    ~CExtToolControlBar() override;

    // The buttons of toolbar resource nID and the images of bitmap nID, with clrTransparent
    // shown as the bar's background. False when either resource is missing or malformed.
    bool LoadToolBar(UINT nID, COLORREF clrTransparent = RGB(192, 192, 192));

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    CSize CalcContentSize(bool bHorizontal) override;

    struct Button {
        UINT id;       // 0: a separator
        int image;
        bool enabled;
        bool checked;
    };
    const std::vector<Button>& GetButtons() const { return m_buttons; }
    // The button's rectangle in the bar's client area.
    CRect GetButtonRect(int index) const;
    // The tool tip text that the button shows.
    std::string GetTipText(int index) const;

protected:
    void PaintContent(HDC hDC, const kit::Painter& painter, const CRect& content) override;
    void OnContentMouseDown(CPoint point) override;
    void OnContentMouseMove(CPoint point) override;
    void OnContentMouseUp(CPoint point) override;
    void OnContentMouseLeave() override;
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    int ButtonAt(CPoint point) const;
    void SetHot(int index);
    void UpdateTips();
    void DrawImage(HDC hDC, const Button& button, const CRect& rect) const;

    std::vector<Button> m_buttons;
    HIMAGELIST m_hImages = NULL;
    CSize m_imageSize{16, 16};
    int m_hot = -1;
    int m_pressed = -1;
    HWND m_hTips = NULL;
};
