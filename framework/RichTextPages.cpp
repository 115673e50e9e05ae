#include "framework/RichTextPages.h"

#include <algorithm>
#include <vector>

namespace fw {

namespace {

std::string ControlText(HWND control)
{
    GETTEXTLENGTHEX query = {GTL_DEFAULT, CP_ACP};
    long length = static_cast<long>(SendMessageA(control, EM_GETTEXTLENGTHEX,
                                                 reinterpret_cast<WPARAM>(&query), 0));
    std::vector<char> buffer(static_cast<size_t>(std::max(length, 0L)) + 1, '\0');
    TEXTRANGEA range = {{0, length}, buffer.data()};
    long got = static_cast<long>(SendMessageA(control, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range)));
    return std::string(buffer.data(), static_cast<size_t>(std::clamp(got, 0L, length)));
}

// The control's default font, at the device's resolution.
HFONT DefaultFont(HWND control, HDC dc)
{
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(control, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    LOGFONTA font = {};
    font.lfHeight = -MulDiv(format.yHeight, GetDeviceCaps(dc, LOGPIXELSY), 1440);
    font.lfWeight = (format.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = (format.dwEffects & CFE_ITALIC) ? TRUE : FALSE;
    font.lfCharSet = format.bCharSet;
    font.lfPitchAndFamily = format.bPitchAndFamily;
    lstrcpynA(font.lfFaceName, format.szFaceName, LF_FACESIZE);
    return CreateFontIndirectA(&font);
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

}  // namespace

RichTextPages::RichTextPages(HWND control, HDC dc, const RECT& page)
    : control_(control), dc_(dc), page_(page), text_(ControlText(control))
{
    SendMessageA(control_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&savedSelection_));
    // The runs are found through the selection; nothing of that is shown.
    SendMessageA(control_, WM_SETREDRAW, FALSE, 0);
    font_ = DefaultFont(control_, dc_);
    oldFont_ = SelectObject(dc_, font_);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc_, &metrics);
    lineHeight_ = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
    SetBkMode(dc_, TRANSPARENT);
}

RichTextPages::~RichTextPages()
{
    SelectObject(dc_, oldFont_);
    DeleteObject(font_);
    SendMessageA(control_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&savedSelection_));
    SendMessageA(control_, WM_SETREDRAW, TRUE, 0);
}

long RichTextPages::Page(long nStart, bool bRender)
{
    long position = std::max(0L, nStart);
    int y = page_.top;
    bool first = true;
    // A page holds at least one line, so that every page takes some text.
    while (position < TextLength() && (first || y + lineHeight_ <= page_.bottom)) {
        long next = 0;
        long end = LineEnd(position, next);
        if (bRender)
            DrawLine(position, end, y);
        y += lineHeight_;
        position = next;
        first = false;
    }
    return std::min(position, TextLength());
}

long RichTextPages::LineEnd(long nStart, long& nNext) const
{
    long paragraphEnd = nStart;
    while (paragraphEnd < TextLength() && !IsLineBreak(text_[paragraphEnd]))
        ++paragraphEnd;
    int fit = 0;
    SIZE extent;
    GetTextExtentExPointA(dc_, text_.data() + nStart, static_cast<int>(paragraphEnd - nStart),
                          page_.right - page_.left, &fit, NULL, &extent);
    if (nStart + fit >= paragraphEnd) {
        nNext = paragraphEnd < TextLength() ? paragraphEnd + 1 : paragraphEnd;
        return paragraphEnd;
    }
    // Wrap after the last blank that fits, else inside the word; never less than a character.
    long end = nStart + std::max(fit, 1);
    long blank = end;
    while (blank > nStart && text_[blank] != ' ')
        --blank;
    if (blank > nStart)
        end = blank;
    nNext = end;
    while (nNext < paragraphEnd && text_[nNext] == ' ')
        ++nNext;
    return end;
}

void RichTextPages::DrawLine(long nStart, long nEnd, int y)
{
    int x = page_.left;
    for (long position = nStart; position < nEnd;) {
        COLORREF colour = 0;
        long runEnd = RunEnd(position, nEnd, colour);
        int count = static_cast<int>(runEnd - position);
        SetTextColor(dc_, colour);
        TextOutA(dc_, x, y, text_.data() + position, count);
        SIZE extent = {0, 0};
        GetTextExtentPoint32A(dc_, text_.data() + position, count, &extent);
        x += extent.cx;
        position = runEnd;
    }
}

long RichTextPages::RunEnd(long nStart, long nEnd, COLORREF& colour)
{
    if (!OneColour(nStart, nStart + 1, colour))
        colour = GetSysColor(COLOR_WINDOWTEXT);
    // Double the run while it keeps one colour, then halve the step back to its exact end.
    long good = nStart + 1;
    long step = 1;
    COLORREF probe = 0;
    while (good < nEnd && OneColour(nStart, std::min(nEnd, good + step), probe) && probe == colour) {
        good = std::min(nEnd, good + step);
        step *= 2;
    }
    long bad = std::min(nEnd, good + step);
    while (good < nEnd && bad - good > 1) {
        long middle = good + (bad - good) / 2;
        if (OneColour(nStart, middle, probe) && probe == colour)
            good = middle;
        else
            bad = middle;
    }
    return good;
}

bool RichTextPages::OneColour(long nStart, long nEnd, COLORREF& colour)
{
    CHARRANGE range = {nStart, nEnd};
    SendMessageA(control_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(control_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    if (!(format.dwMask & CFM_COLOR))
        return false;
    colour = (format.dwEffects & CFE_AUTOCOLOR) ? GetSysColor(COLOR_WINDOWTEXT) : format.crTextColor;
    return true;
}

}  // namespace fw
