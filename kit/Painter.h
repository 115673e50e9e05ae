// The one painter of the bars, menus and status bar: every look is drawn by these functions, which
// read the colours and metrics of the look they are given.
#pragma once

#include <windows.h>

#include "kit/Look.h"

namespace kit {

// The font of menus and bar texts, made once from the system's menu font.
HFONT BarFont();

struct ButtonState {
    bool hot = false;
    bool pressed = false;
    bool checked = false;
    bool enabled = true;
};

class Painter {
public:
    Painter(HDC dc, const Look& look) : dc_(dc), look_(look) {}

    // A band whose colour changes from top to bottom (vertical) or from left to right.
    void FillGradient(const RECT& rc, Gradient gradient, bool vertical) const;
    void FillSolid(const RECT& rc, COLORREF colour) const;
    void FrameRect(const RECT& rc, COLORREF topLeft, COLORREF bottomRight) const;

    // A bar's background; horizontal bars shade from top to bottom, vertical ones left to right.
    void BarBackground(const RECT& rc, bool horizontal) const;
    void DockArea(const RECT& rc) const;
    void Gripper(const RECT& rc, bool horizontal) const;
    void ButtonFace(const RECT& rc, const ButtonState& state) const;
    // The line between groups of a bar's buttons, across the bar.
    void BarSeparator(const RECT& rc, bool horizontal) const;
    // A text button (the menu bar's popups, MDI buttons): face, then the text centred.
    void TextButton(const RECT& rc, LPCSTR text, const ButtonState& state) const;

    // A maximised child's minimise (0), restore (1) or close (2) button.
    enum class Caption { Minimize, Restore, Close };
    void CaptionButton(const RECT& rc, Caption glyph, const ButtonState& state) const;

    void MenuBackground(const RECT& client) const;
    // "Text\tShortcut": the text at the left, the shortcut at the right.
    void MenuItem(const RECT& rc, LPCSTR text, const ButtonState& state) const;
    void MenuSeparator(const RECT& rc) const;

    void StatusBackground(const RECT& rc) const;
    void StatusPane(const RECT& rc, LPCSTR text, bool enabled) const;

    const Look& look() const { return look_; }

private:
    void PaintFace(const RECT& rc, const Face& face) const;
    const Face* FaceOf(const ButtonState& state) const;
    void DrawText(RECT rc, LPCSTR text, int length, UINT format, COLORREF colour) const;
    void CheckMark(const RECT& box, COLORREF colour) const;

    HDC dc_;
    const Look& look_;
};

}  // namespace kit
