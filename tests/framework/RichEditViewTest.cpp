// The rich-edit view against a real "RichEdit20A" window: its style, word wrap, the Copy command's
// update, and printing page by page to the PDF printer, whose output is read back as text.
#include "framework/RichEdit.h"
#include "framework/RichTextPages.h"
#include "framework/WinApp.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/PrinterQueue.h"

namespace {

using testing_support::DefaultPrinter;
using testing_support::Pages;
using testing_support::PdfText;
using testing_support::Pdfs;
using testing_support::WaitForNewPdf;

// Runs a rich-edit view inside a hidden host window and checks it through the control itself,
// through drawn pixels and through printed output. The fixture creates the host first and then the
// view as its child, and destroying the host ends both. Page layout is tested twice: directly on a
// bitmap whose rows are searched for colours, and through the view's printing calls, made in the
// order begin, each page, end. The printing tests need a printer queue and are skipped without
// one.
CWinApp theApp("VornMonitor");

// A view that belongs to the test, not to its window.
class OwnedRichView : public CRichEditView {
public:
    // The base class adjusts the structure first, so what is recorded is the style the window is
    // really created with.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override
    {
        BOOL result = CRichEditView::PreCreateWindow(cs);
        createdStyle = static_cast<DWORD>(cs.style);
        createdExStyle = cs.dwExStyle;
        return result;
    }
    DWORD createdStyle = 0;
    DWORD createdExStyle = 0;

protected:
    // Left empty so that nothing deletes the view when its window goes: it is a member of the
    // fixture, which destroys it.
    void PostNcDestroy() override {}
};

class RichEditViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.CreateEx(0, NULL, "host", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(view_.Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 400, 300), &host_,
                                 AFX_IDW_PANE_FIRST));
    }
    void TearDown() override { host_.DestroyWindow(); }

    // The selection is first moved to the end, so ReplaceSel inserts there and replaces nothing.
    void Append(const std::string& text)
    {
        CRichEditCtrl& control = view_.GetRichEditCtrl();
        control.SetSel(-1, -1);
        control.ReplaceSel(text.c_str());
    }

    CWnd host_;
    OwnedRichView view_;
};

TEST_F(RichEditViewTest, DefaultViewStyleBecomesTheRichEditViewsOwn)
{
    char className[64] = "";
    GetClassNameA(view_.m_hWnd, className, sizeof className);
    EXPECT_STREQ("RichEdit20A", className);
    const DWORD wanted = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | WS_CLIPSIBLINGS |
                         ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL | ES_SAVESEL |
                         ES_SELECTIONBAR;
    EXPECT_EQ(wanted, view_.createdStyle);
    EXPECT_EQ(static_cast<DWORD>(WS_EX_CLIENTEDGE), view_.createdExStyle) << "the border is a sunken edge";
    // The control shows its scroll bars only while they are needed.
    const DWORD kept = wanted & ~(WS_HSCROLL | WS_VSCROLL);
    // Compares only the wanted bits, as the control may set others of its own.
    EXPECT_EQ(kept, view_.GetStyle() & kept);
    EXPECT_EQ(0u, view_.GetStyle() & WS_BORDER);
    EXPECT_NE(0u, view_.GetExStyle() & WS_EX_CLIENTEDGE);
}

TEST_F(RichEditViewTest, LinesWrapAtTheWindowsWidth)
{
    // 300 characters without a line end, so a line count above 1 can come only from wrapping in
    // the 400-pixel view.
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "word ";
    Append(words);
    EXPECT_GT(view_.GetRichEditCtrl().GetLineCount(), 1);
}

// Records what an update handler decided.
class EnableProbe : public CCmdUI {
public:
    // Notes the decision instead of changing a menu item or button, and marks it as made.
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        enabled = bOn;
    }
    // -1 is neither TRUE nor FALSE, so it shows when no handler called Enable.
    int enabled = -1;
};

TEST_F(RichEditViewTest, CopyIsOfferedOnlyWithASelection)
{
    Append("some text");
    CRichEditCtrl& control = view_.GetRichEditCtrl();
    // Equal ends make an empty selection, a bare caret after the third character.
    control.SetSel(3, 3);
    EnableProbe empty;
    empty.m_nID = ID_EDIT_COPY;
    // TRUE from DoUpdate means that a handler was found, so the decision checked next came from
    // the view.
    EXPECT_TRUE(empty.DoUpdate(&view_, TRUE));
    EXPECT_EQ(FALSE, empty.enabled);

    control.SetSel(0, 4);
    EnableProbe selected;
    selected.m_nID = ID_EDIT_COPY;
    EXPECT_TRUE(selected.DoUpdate(&view_, TRUE));
    EXPECT_EQ(TRUE, selected.enabled);
}

TEST_F(RichEditViewTest, ControlCallsReachTheControl)
{
    CRichEditCtrl& control = view_.GetRichEditCtrl();
    Append("abc\n");
    Append("de");
    // "abc" and its line end make 4, "de" makes 2, together 6. Counting the line end as two
    // characters would give 7.
    EXPECT_EQ(6, control.GetTextLengthEx(GTL_DEFAULT)) << "a line end counts one";
    EXPECT_EQ(6, control.GetTextLengthEx(GTL_DEFAULT, -1));
    EXPECT_EQ(6, control.GetTextLengthEx(GTL_NUMBYTES, -1)) << "-1 is the ANSI code page";
    EXPECT_EQ(2, control.GetLineCount());

    // Selects the single letter "b", so the colour is set and read back over the same run.
    control.SetSel(1, 2);
    CHARFORMATA format = {};
    format.dwMask = CFM_COLOR;
    format.crTextColor = RGB(0, 0, 255);
    EXPECT_TRUE(control.SetSelectionCharFormat(format));
    CHARFORMATA read = {};
    control.GetSelectionCharFormat(read);
    // The structure was passed in zeroed, so the wrapper has to fill in its size before the
    // control will accept it.
    EXPECT_EQ(60u, read.cbSize);
    EXPECT_EQ(RGB(0, 0, 255), read.crTextColor);

    control.SetReadOnly(TRUE);
    EXPECT_NE(0u, view_.GetStyle() & ES_READONLY);
}

// A white 24-bit bitmap to lay pages out on.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height)
    {
        BITMAPINFO info = {};
        // The negative height stores the top row first, so a row's index in memory equals its y
        // coordinate.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        dc_ = CreateCompatibleDC(NULL);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), NULL, 0);
        old_ = SelectObject(dc_, bitmap_);
        RECT all = {0, 0, width, height};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas()
    {
        // The old bitmap goes back first, because a bitmap cannot be deleted while it is selected
        // into a device context.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    // The rows that hold a pixel of the colour: first and last, or -1 when none does.
    std::pair<int, int> RowsOf(COLORREF colour) const
    {
        // GDI may hold drawing calls back in a batch, so they are flushed before the memory is
        // read directly.
        GdiFlush();
        // Rows are padded to a multiple of four bytes: a width of 5 takes 15 bytes and is stored
        // in 16.
        int stride = (width_ * 3 + 3) & ~3;
        std::pair<int, int> rows(-1, -1);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const BYTE* p = bits_ + y * stride + x * 3;
                // The bytes lie as blue, green, red. The match is exact, so pixels blended at the
                // edge of a letter do not count.
                if (RGB(p[2], p[1], p[0]) == colour) {
                    // The first row is set once and then kept, while the last row moves down with
                    // each match.
                    rows.first = rows.first < 0 ? y : rows.first;
                    rows.second = y;
                }
            }
        }
        return rows;
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    // Points into the bitmap's own memory and is valid only until the bitmap is deleted.
    BYTE* bits_ = nullptr;
};

TEST_F(RichEditViewTest, OwnPageLayoutDrawsEachRunInItsColourAndKeepsTheSelection)
{
    CRichEditCtrl& control = view_.GetRichEditCtrl();
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    for (auto piece : {std::make_pair("RED LINE\n", red), std::make_pair("BLUE LINE", blue)}) {
        // With the caret at the end and nothing selected, the colour set next applies to the text
        // inserted after it.
        control.SetSel(-1, -1);
        CHARFORMATA format = {};
        format.dwMask = CFM_COLOR;
        format.crTextColor = piece.second;
        control.SetSelectionCharFormat(format);
        control.ReplaceSel(piece.first);
    }
    // A selection unlike the one the insertions leave behind, so the check at the end shows that
    // the layout kept it.
    control.SetSel(2, 4);

    Canvas canvas(600, 200);
    {
        fw::RichTextPages pages(view_.m_hWnd, canvas.dc(), RECT{0, 0, 600, 200});
        // Page returns the index of the first character that did not fit, which equals the text
        // length when all of it is drawn.
        EXPECT_EQ(control.GetTextLengthEx(GTL_DEFAULT), pages.Page(0, true)) << "all of it fits";
    }
    auto redRows = canvas.RowsOf(red);
    auto blueRows = canvas.RowsOf(blue);
    // Checked before the rows are compared, since -1 for a missing colour would make that
    // comparison meaningless.
    ASSERT_GE(redRows.first, 0) << "the first line is drawn in red";
    ASSERT_GE(blueRows.first, 0) << "the second line is drawn in blue";
    EXPECT_LT(redRows.second, blueRows.first) << "one line under the other";

    CHARRANGE selection = {};
    control.GetSel(selection);
    EXPECT_EQ(2, selection.cpMin);
    EXPECT_EQ(4, selection.cpMax);

    // A page one line high ends after the first line; a narrow one wraps at the blank.
    int lineHeight = blueRows.first > 0 ? blueRows.first : 10;
    fw::RichTextPages oneLine(view_.m_hWnd, canvas.dc(), RECT{0, 0, 600, lineHeight});
    // Eight letters and blanks plus the line end make 9. With false the page is only measured and
    // nothing is drawn.
    EXPECT_EQ(9, oneLine.Page(0, false)) << "RED LINE and its line end";
    SIZE word = {};
    GetTextExtentPoint32A(canvas.dc(), "RED LIN", 7, &word);
    fw::RichTextPages narrow(view_.m_hWnd, canvas.dc(), RECT{0, 0, word.cx, lineHeight});
    // The break falls at the blank and not inside the second word. The blank stays on the first
    // line, so "RED " gives 4.
    EXPECT_EQ(4, narrow.Page(0, false)) << "the line wraps after RED and its blank";
}

// ---- Printing

// Prints the view as the monitor's print command does; returns the number of pages printed.
int PrintView(CRichEditView& view, HDC printer, const char* jobName)
{
    CDC dc;
    // From here the function owns the printer's device context and deletes it at the end, so
    // callers must not use or delete it afterwards.
    dc.Attach(printer);
    dc.m_bPrinting = TRUE;
    DOCINFOA doc = {sizeof doc, jobName, NULL, NULL, 0};
    // Turns false when the job does not start or a page fails. Then no further page is printed,
    // the job is aborted and the result is -1.
    bool good = StartDocA(dc.m_hDC, &doc) > 0;
    CPrintInfo info;
    // The drawing area is the whole printable page in device units, and it must be set before the
    // view is told that printing begins.
    info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    view.OnBeginPrinting(&dc, &info);
    int pages = 0;
    // The last page is asked for again on each turn, so the view can end the job by lowering it
    // once the text is used up.
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage() && good; ++page) {
        StartPage(dc.m_hDC);
        info.m_nCurPage = page;
        view.OnPrint(&dc, &info);
        good = EndPage(dc.m_hDC) > 0;
        ++pages;
    }
    view.OnEndPrinting(&dc, &info);
    // A good job is closed and a failed one withdrawn, so no half-finished document is left open
    // on the device context.
    if (good)
        EndDoc(dc.m_hDC);
    else
        AbortDoc(dc.m_hDC);
    dc.DeleteDC();
    return good ? pages : -1;
}

TEST_F(RichEditViewTest, PrintsPageByPageToThePrinterUntilTheTextEnds)
{
    // An empty name means there is no printer, and the test is skipped rather than failed.
    std::string printer = DefaultPrinter();
    if (printer.empty())
        GTEST_SKIP() << "no printer queue in this prefix";
    std::string text;
    for (int line = 1; line <= 150; ++line)
        text += "Printed line " + std::to_string(line) + "\n";
    // The last line has no line end, which checks that the tail of the text is not dropped.
    Append(text + "Last line of the monitor");

    // The tick count and process id make the name differ between runs, so the PDF found later can
    // be matched to this job.
    std::string jobName = "fwprint" + std::to_string(GetTickCount()) + std::to_string(GetCurrentProcessId());
    // Taken before printing, so that the wait below can tell the new file from those already
    // there.
    const std::set<std::string> earlier = Pdfs();
    HDC dc = CreateDCA("WINSPOOL", printer.c_str(), NULL, NULL);
    ASSERT_NE(HDC(NULL), dc);
    int pages = PrintView(view_, dc, jobName.c_str());
    EXPECT_GE(pages, 2) << "150 lines do not fit one letter page";
    EXPECT_LT(pages, 10) << "the job ends at the page where the text ends";

    const std::string pdf = WaitForNewPdf(earlier);
    ASSERT_FALSE(pdf.empty()) << "the queue made no PDF of job " << jobName;
    EXPECT_NE(std::string::npos, pdf.find(jobName)) << pdf;
    const std::string printed = PdfText(pdf);

    EXPECT_NE(std::string::npos, printed.find("Printed line 1\n")) << printed.substr(0, 200);
    EXPECT_NE(std::string::npos, printed.find("Printed line 150"));
    EXPECT_NE(std::string::npos, printed.find("Last line of the monitor"));
    // The pages counted while printing must match those in the finished file, so none was lost or
    // added on the way.
    EXPECT_EQ(static_cast<size_t>(pages), Pages(printed)) << "pdftotext ends every page with a form feed";
}

TEST_F(RichEditViewTest, AnEmptyViewPrintsOnePage)
{
    std::string printer = DefaultPrinter();
    if (printer.empty())
        GTEST_SKIP() << "no printer queue in this prefix";
    HDC dc = CreateDCA("WINSPOOL", printer.c_str(), NULL, NULL);
    ASSERT_NE(HDC(NULL), dc);
    std::string jobName = "fwempty" + std::to_string(GetTickCount()) + std::to_string(GetCurrentProcessId());
    const std::set<std::string> earlier = Pdfs();
    // With no text there is nothing to lay out, yet the job must still hold one blank page and not
    // none.
    EXPECT_EQ(1, PrintView(view_, dc, jobName.c_str()));
    const std::string pdf = WaitForNewPdf(earlier);
    ASSERT_FALSE(pdf.empty()) << "the queue made no PDF of job " << jobName;
    EXPECT_EQ(1u, Pages(PdfText(pdf)));
}

}  // namespace
