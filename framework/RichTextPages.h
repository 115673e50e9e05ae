// Page layout of a rich-edit control's text on a device context, for controls that do not lay
// out pages themselves (EM_FORMATRANGE laying out nothing): the control's default font, the text
// colour of each run, lines wrapped at the page's width.
#pragma once

#include <windows.h>
#include <richedit.h>

#include <string>

namespace fw {

class RichTextPages {
public:
    // page: the area to fill, in the device context's units. The control's selection and
    // redrawing are put back when the object goes.
    RichTextPages(HWND control, HDC dc, const RECT& page);
    ~RichTextPages();
    RichTextPages(const RichTextPages&) = delete;
    RichTextPages& operator=(const RichTextPages&) = delete;

    long TextLength() const { return static_cast<long>(text_.size()); }
    // Lays out the page that starts at character nStart, drawing it when bRender; the start of
    // the next page (the text length when the text ends on this page).
    long Page(long nStart, bool bRender);

private:
    // The end of the line that starts at nStart, and where the next line starts.
    long LineEnd(long nStart, long& nNext) const;
    void DrawLine(long nStart, long nEnd, int y);
    // The end of the run of one colour that starts at nStart, at most nEnd.
    long RunEnd(long nStart, long nEnd, COLORREF& colour);
    bool OneColour(long nStart, long nEnd, COLORREF& colour);

    HWND control_;
    HDC dc_;
    RECT page_;
    std::string text_;
    HFONT font_ = NULL;
    HGDIOBJ oldFont_ = NULL;
    int lineHeight_ = 1;
    CHARRANGE savedSelection_ = {0, 0};
};

}  // namespace fw
