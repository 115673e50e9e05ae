// The monitor view's set-up from the settings, its life, and the append of monitored frames.
#include "monitor/MonitorView.h"

#include <algorithm>
#include <cstring>

#include "monitor/MonitorText.h"
#include "res/resource.h"
#include "settings/Settings.h"
#include "vorn/DebugTrace.h"

namespace {

const int kMinFrame = 10;
const int kMaxFrame = 3000;

// Whether the control's frame lies behind a maximised window of its MDI client, which covers
// it whole.
bool BehindMaximisedWindow(const CWnd& control)
{
    const HWND frame = ::GetParent(control.m_hWnd);
    const HWND client = frame ? ::GetParent(frame) : NULL;
    if (!client)
        return false;
    BOOL maximised = FALSE;
    const auto active =
        reinterpret_cast<HWND>(::SendMessageA(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximised)));
    return maximised && active && active != frame;
}

// Keeps the control from painting while one append edits it, and leaves one repaint for when
// the queue is idle, so that a burst of frames from one socket read paints once. A monitor that
// cannot be seen is painted by the system when it comes to the top.
class PaintAfterAppend {
public:
    explicit PaintAfterAppend(CWnd& control) : control_(control)
    {
        control_.SendMessage(WM_SETREDRAW, FALSE);
    }
    ~PaintAfterAppend()
    {
        control_.SendMessage(WM_SETREDRAW, TRUE);
        if (!BehindMaximisedWindow(control_))
            control_.Invalidate(FALSE);
    }
    PaintAfterAppend(const PaintAfterAppend&) = delete;
    PaintAfterAppend& operator=(const PaintAfterAppend&) = delete;

private:
    CWnd& control_;
};

}  // namespace

IMPLEMENT_DYNCREATE(MonitorView, CRichEditView)

BEGIN_MESSAGE_MAP(MonitorView, CRichEditView)
    ON_WM_SETFOCUS()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS_TEXT, OnSaveAsText)
    ON_WM_DESTROY()
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

MonitorView::MonitorView() = default;

MonitorView::~MonitorView()
{
    DebugTrace("MonitorView::~MonitorView 1");
    if (m_hFont)
        DeleteObject(m_hFont);
    DebugTrace("MonitorView::~MonitorView 2");
}

// ---- Set-up

void MonitorView::OnInitialUpdate()
{
    GetRichEditCtrl().SetReadOnly(TRUE);
    // Nothing in a monitor is undone: the trimmed text is not kept for an undo, which would make
    // every trim slower the longer the monitor runs.
    SendMessage(EM_SETUNDOLIMIT, 0);
    ReadSettings();
    LOGFONTA font;
    if (!settings::ReadMonitorFont(font))
        font = settings::DefaultMonitorFont();
    TakeFont(CreateFontIndirectA(&font));
    CRichEditView::OnInitialUpdate();
}

void MonitorView::OnUpdate(CView*, LPARAM, CObject*)
{
    DebugTrace("MonitorView::OnUpdate");
    GetRichEditCtrl().SetReadOnly(TRUE);
    SetFocus();
    ReadSettings();
    LOGFONTA font;
    if (settings::ReadMonitorFont(font))
        TakeFont(CreateFontIndirectA(&font));
    SetFocus();
}

void MonitorView::ReadSettings()
{
    lstrcpynA(m_szMyCall, settings::Read(settings::kMyCall), sizeof m_szMyCall);
    m_crText = GetSysColor(COLOR_WINDOWTEXT);
    m_nBufferLines = static_cast<int>(settings::Read(settings::kMonitorBufferLines));
    m_crHead = settings::Read(settings::kMonitorHeadColor);
    m_crMy = settings::Read(settings::kMonitorMyColor);
}

void MonitorView::TakeFont(HFONT font)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (m_hFont)
        DeleteObject(m_hFont);
    m_hFont = font;
}

void MonitorView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CRichEditView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    SendMessage(WM_SETREDRAW, TRUE);
}

void MonitorView::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    SetFocus();
}

void MonitorView::OnDestroy()
{
    DebugTrace("MonitorView::OnDestroy 1");
    CRichEditView::OnDestroy();
    DebugTrace("MonitorView::OnDestroy 2");
}

void MonitorView::OnNcDestroy()
{
    DebugTrace("MonitorView::OnNcDestroy");
}

// ---- The append

void MonitorView::AddPacket(const char* data, int length, int)
{
    if (length > kMaxFrame || length < kMinFrame)
        return;
    char copy[kMaxFrame + 1];
    std::memcpy(copy, data, static_cast<size_t>(length));
    copy[length] = '\0';
    const int n = FixLineEnds(copy);
    if (n == 0)
        return;

    CRichEditCtrl& control = GetRichEditCtrl();
    PaintAfterAppend paint(control);
    CHARRANGE selection = {0, 0};
    control.GetSel(selection);
    const bool follow = selection.cpMax == control.GetTextLengthEx(GTL_DEFAULT, -1);
    POINT shown = {0, 0};
    if (!follow)
        SendMessage(EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&shown));
    control.SetReadOnly(FALSE);

    // The oldest characters go, as many as the new text has, once the limit is passed.
    const bool trim = control.GetLineCount() > m_nBufferLines;
    if (trim) {
        control.HideSelection(TRUE, FALSE);
        // The view keeps its place over the same text only when it does not follow.
        if (!follow)
            shown.y = std::max(0L, shown.y - HeightBefore(n));
        control.SetSel(0, n);
        RemoveSelection();
        // A selection that lay in the removed text starts at the beginning.
        selection.cpMin = selection.cpMin > n ? selection.cpMin - n : 0;
        selection.cpMax = selection.cpMax > n ? selection.cpMax - n : 0;
    }

    MoveCaretToEnd();
    char header[monitor::kHeaderPieceSize];
    const char* dataPiece = monitor::CutHeader(copy, header);
    AddLine(header);
    MoveCaretToEnd();
    if (dataPiece)
        AddLine(dataPiece);

    if (follow) {
        MoveCaretToEnd();
        control.SendMessage(EM_SCROLLCARET);
    } else {
        control.SetSel(selection);
        SendMessage(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&shown));
    }
    // What the user selected is shown again after the trim hid it.
    if (trim)
        control.HideSelection(FALSE, FALSE);
    control.SetReadOnly(TRUE);
}

int MonitorView::FixLineEnds(char* text)
{
    return monitor::FixLineEnds(text);
}

void MonitorView::MoveCaretToEnd()
{
    const long end = static_cast<long>(SendMessage(WM_GETTEXTLENGTH));
    GetRichEditCtrl().SetSel(end, end);
}

// Wine's rich edit frees the end of a removed line only with the undo record that it makes of
// the removal, and makes none while undo is off: so the removal is recorded and the record
// dropped at once, or every trimmed line would leave its end behind in the heap.
void MonitorView::RemoveSelection()
{
    SendMessage(EM_SETUNDOLIMIT, 1);
    SendMessage(WM_CLEAR);
    SendMessage(EM_EMPTYUNDOBUFFER);
    SendMessage(EM_SETUNDOLIMIT, 0);
}

long MonitorView::HeightBefore(long nChar)
{
    POINTL start = {0, 0}, end = {0, 0};
    SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&start), 0);
    SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), nChar);
    return end.y - start.y;
}

void MonitorView::AddLine(const char* piece)
{
    CRichEditCtrl& control = GetRichEditCtrl();
    control.GetSelectionCharFormat(m_cf);
    const COLORREF current = m_cf.crTextColor;
    m_cf.dwMask = CFM_COLOR;
    m_cf.dwEffects = 0;
    COLORREF colour = m_crText;
    switch (monitor::ChoosePieceColour(piece, m_szMyCall)) {
    case monitor::PieceColour::Head:
        colour = m_crHead;
        break;
    case monitor::PieceColour::Own:
        colour = m_crMy;
        break;
    case monitor::PieceColour::Text:
        break;
    }
    if (colour != current) {
        m_cf.crTextColor = colour;
        control.SetSelectionCharFormat(m_cf);
    }
    control.ReplaceSel(piece, FALSE);
}
