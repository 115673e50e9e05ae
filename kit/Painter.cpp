#include "kit/Painter.h"

#include <algorithm>

#include "kit/MenuText.h"

namespace kit {

namespace {

BYTE Mix(BYTE from, BYTE to, int step, int steps)
{
    return static_cast<BYTE>(from + (to - from) * step / steps);
}

COLORREF Blend(COLORREF from, COLORREF to, int step, int steps)
{
    return RGB(Mix(GetRValue(from), GetRValue(to), step, steps),
               Mix(GetGValue(from), GetGValue(to), step, steps),
               Mix(GetBValue(from), GetBValue(to), step, steps));
}

}  // namespace

HFONT BarFont()
{
    static HFONT font = [] {
        NONCLIENTMETRICSA metrics = {};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        HFONT made = CreateFontIndirectA(&metrics.lfMenuFont);
        return made ? made : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }();
    return font;
}

void Painter::FillSolid(const RECT& rc, COLORREF colour) const
{
    COLORREF old = SetBkColor(dc_, colour);
    ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
    SetBkColor(dc_, old);
}

void Painter::FillGradient(const RECT& rc, Gradient gradient, bool vertical) const
{
    int steps = vertical ? rc.bottom - rc.top : rc.right - rc.left;
    if (steps <= 1 || gradient.from == gradient.to) {
        FillSolid(rc, gradient.from);
        return;
    }
    for (int i = 0; i < steps; ++i) {
        RECT line = rc;
        if (vertical)
            line.top = rc.top + i, line.bottom = line.top + 1;
        else
            line.left = rc.left + i, line.right = line.left + 1;
        FillSolid(line, Blend(gradient.from, gradient.to, i, steps - 1));
    }
}

void Painter::FrameRect(const RECT& rc, COLORREF topLeft, COLORREF bottomRight) const
{
    FillSolid({rc.left, rc.top, rc.right, rc.top + 1}, topLeft);
    FillSolid({rc.left, rc.top, rc.left + 1, rc.bottom}, topLeft);
    FillSolid({rc.left, rc.bottom - 1, rc.right, rc.bottom}, bottomRight);
    FillSolid({rc.right - 1, rc.top, rc.right, rc.bottom}, bottomRight);
}

void Painter::BarBackground(const RECT& rc, bool horizontal) const
{
    FillGradient(rc, look_.bar, horizontal);
    RECT edge = rc;
    if (horizontal)
        edge.top = edge.bottom - 1;
    else
        edge.left = edge.right - 1;
    FillSolid(edge, look_.barBorder);
}

void Painter::DockArea(const RECT& rc) const
{
    FillSolid(rc, look_.dockArea);
}

void Painter::Gripper(const RECT& rc, bool horizontal) const
{
    const kit::Gripper& g = look_.gripper;
    int across = horizontal ? rc.right - rc.left : rc.bottom - rc.top;
    int along = horizontal ? rc.bottom - rc.top : rc.right - rc.left;
    int width = g.columns * (g.dotSize + 1);
    int start = (across - width) / 2;
    int length = g.dotLength > 0 ? g.dotLength : along - 6;
    // From 3 pixels in to 3 pixels before the end, at least one; a step shorter than a dot (0
    // included) puts the dots end to end.
    int pitch = std::max(1, g.dotLength > 0 ? std::max(g.step, g.dotLength) : along);
    int dots = std::max(1, (along - 6 - length) / pitch + 1);
    for (int column = 0; column < g.columns; ++column) {
        int a = start + column * (g.dotSize + 1);
        for (int n = 0; n < dots; ++n) {
            int b = 3 + n * pitch;
            RECT dot = horizontal ? RECT{rc.left + a, rc.top + b, rc.left + a + g.dotSize, rc.top + b + length}
                                  : RECT{rc.left + b, rc.top + a, rc.left + b + length, rc.top + a + g.dotSize};
            RECT shade = dot;
            OffsetRect(&shade, 1, 1);
            FillSolid(shade, g.highlight);
            FillSolid(dot, g.dot);
        }
    }
}

const Face* Painter::FaceOf(const ButtonState& state) const
{
    if (!state.enabled)
        return state.checked ? &look_.checked : nullptr;
    if (state.pressed)
        return &look_.pressed;
    if (state.checked)
        return state.hot ? &look_.checkedHot : &look_.checked;
    return state.hot ? &look_.hot : nullptr;
}

void Painter::PaintFace(const RECT& rc, const Face& face) const
{
    if (!face.shown)
        return;
    FillGradient(rc, face.fill, true);
    FrameRect(rc, face.borderTopLeft, face.borderBottomRight);
}

void Painter::ButtonFace(const RECT& rc, const ButtonState& state) const
{
    if (const Face* face = FaceOf(state))
        PaintFace(rc, *face);
}

void Painter::BarSeparator(const RECT& rc, bool horizontal) const
{
    RECT line = rc;
    if (horizontal) {
        line.left = (rc.left + rc.right) / 2;
        line.right = line.left + 1;
        InflateRect(&line, 0, -2);
    } else {
        line.top = (rc.top + rc.bottom) / 2;
        line.bottom = line.top + 1;
        InflateRect(&line, -2, 0);
    }
    FillSolid(line, look_.menuSeparator);
}

void Painter::DrawText(RECT rc, LPCSTR text, int length, UINT format, COLORREF colour) const
{
    int oldMode = SetBkMode(dc_, TRANSPARENT);
    COLORREF oldColour = SetTextColor(dc_, colour);
    ::DrawTextA(dc_, text, length, &rc, format | DT_SINGLELINE | DT_VCENTER);
    SetTextColor(dc_, oldColour);
    SetBkMode(dc_, oldMode);
}

void Painter::TextButton(const RECT& rc, LPCSTR text, const ButtonState& state) const
{
    ButtonFace(rc, state);
    DrawText(rc, text, -1, DT_CENTER, state.enabled ? look_.text : look_.disabledText);
}

void Painter::CaptionButton(const RECT& rc, Caption glyph, const ButtonState& state) const
{
    ButtonFace(rc, state);
    COLORREF colour = state.enabled ? look_.text : look_.disabledText;
    int x = (rc.left + rc.right) / 2 - 4, y = (rc.top + rc.bottom) / 2 - 4;
    switch (glyph) {
    case Caption::Minimize:
        FillSolid({x + 1, y + 6, x + 7, y + 8}, colour);
        break;
    case Caption::Restore:
        FrameRect({x + 2, y, x + 9, y + 6}, colour, colour);
        FillSolid({x + 2, y, x + 9, y + 2}, colour);
        FillSolid({x, y + 3, x + 7, y + 9}, state.pressed ? look_.pressed.fill.from : look_.bar.from);
        FrameRect({x, y + 3, x + 7, y + 9}, colour, colour);
        FillSolid({x, y + 3, x + 7, y + 5}, colour);
        break;
    case Caption::Close:
        for (int i = 0; i < 8; ++i) {
            FillSolid({x + i, y + i, x + i + 2, y + i + 1}, colour);
            FillSolid({x + 7 - i, y + i, x + 9 - i, y + i + 1}, colour);
        }
        break;
    }
}

void Painter::MenuBackground(const RECT& client) const
{
    FillSolid(client, look_.menuBack);
    RECT column = client;
    InflateRect(&column, -1, -1);
    column.right = column.left + look_.menuIconColumnWidth;
    FillGradient(column, look_.menuIconColumn, false);
    FrameRect(client, look_.menuBorder, look_.menuBorder);
}

void Painter::CheckMark(const RECT& box, COLORREF colour) const
{
    int x = (box.left + box.right) / 2 - 4, y = (box.top + box.bottom) / 2 - 1;
    for (int i = 0; i < 7; ++i) {
        int dy = i < 3 ? i : 4 - i;   // down for three pixels, then up
        FillSolid({x + i, y + dy, x + i + 1, y + dy + 3}, colour);
    }
}

void Painter::MenuItem(const RECT& rc, LPCSTR text, const ButtonState& state) const
{
    if (state.hot)
        PaintFace(rc, look_.menuHighlight);
    COLORREF colour = state.enabled ? look_.menuText : look_.menuDisabledText;
    RECT box = {rc.left, rc.top, rc.left + look_.menuIconColumnWidth, rc.bottom};
    if (state.checked)
        CheckMark(box, colour);
    RECT label = rc;
    label.left = box.right + 6;
    label.right -= 12;
    kit::MenuText parts = kit::ParseMenuText(text);
    DrawText(label, parts.caption.c_str(), -1, DT_LEFT, colour);
    if (!parts.shortcut.empty())
        DrawText(label, parts.shortcut.c_str(), -1, DT_RIGHT | DT_NOPREFIX, colour);
}

void Painter::MenuSeparator(const RECT& rc) const
{
    int y = (rc.top + rc.bottom) / 2;
    FillSolid({rc.left + look_.menuIconColumnWidth + 6, y, rc.right - 2, y + 1}, look_.menuSeparator);
}

void Painter::StatusBackground(const RECT& rc) const
{
    FillGradient(rc, look_.status, true);
}

void Painter::StatusPane(const RECT& rc, LPCSTR text, bool enabled) const
{
    PaintFace(rc, look_.statusPane);
    RECT label = rc;
    InflateRect(&label, -3, 0);
    if (enabled)
        DrawText(label, text, -1, DT_LEFT | DT_NOPREFIX, look_.statusText);
}

}  // namespace kit
