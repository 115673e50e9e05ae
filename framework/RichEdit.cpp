#include "framework/RichEdit.h"

#include <algorithm>

#include "framework/RichTextPages.h"
#include "framework/WinApp.h"

// ---- CRichEditCtrl

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxInitRichEdit2();
    return CWnd::Create(RICHEDIT_CLASSA, NULL, dwStyle, rect, pParentWnd, nID);
}

long CRichEditCtrl::GetTextLengthEx(DWORD dwFlags, UINT nCodePage) const
{
    GETTEXTLENGTHEX query = {dwFlags, nCodePage == static_cast<UINT>(-1) ? CP_ACP : nCodePage};
    return static_cast<long>(SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query)));
}

void CRichEditCtrl::GetSel(CHARRANGE& cr) const
{
    SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr));
}

void CRichEditCtrl::SetSel(CHARRANGE& cr)
{
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
    CHARRANGE range = {nStartChar, nEndChar};
    SetSel(range);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMATA& cf) const
{
    cf.cbSize = sizeof cf;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMATA& cf)
{
    cf.cbSize = sizeof cf;
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
}

void CRichEditCtrl::ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo)
{
    SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
}

BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly)
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly));
}

int CRichEditCtrl::GetLineCount() const
{
    return static_cast<int>(SendMessage(EM_GETLINECOUNT));
}

void CRichEditCtrl::HideSelection(BOOL bHide, BOOL bPerm)
{
    SendMessage(EM_HIDESELECTION, bHide, bPerm);
}

long CRichEditCtrl::StreamOut(int nFormat, EDITSTREAM& es)
{
    return static_cast<long>(SendMessage(EM_STREAMOUT, nFormat, reinterpret_cast<LPARAM>(&es)));
}

long CRichEditCtrl::FormatRange(FORMATRANGE* pfr, BOOL bDisplay)
{
    return static_cast<long>(SendMessage(EM_FORMATRANGE, bDisplay, reinterpret_cast<LPARAM>(pfr)));
}

void CRichEditCtrl::Copy()
{
    SendMessage(WM_COPY);
}

// ---- CRichEditView

IMPLEMENT_DYNCREATE(CRichEditView, CView)

BEGIN_MESSAGE_MAP(CRichEditView, CView)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
END_MESSAGE_MAP()

CRichEditCtrl& CRichEditView::GetRichEditCtrl() const
{
    control_.m_hWnd = m_hWnd;
    return control_;
}

BOOL CRichEditView::PreCreateWindow(CREATESTRUCTA& cs)
{
    AfxInitRichEdit2();
    if (!cs.lpszClass)
        cs.lpszClass = RICHEDIT_CLASSA;
    if (static_cast<DWORD>(cs.style) == AFX_WS_DEFAULT_VIEW) {
        cs.style = AFX_WS_DEFAULT_VIEW | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL |
                   ES_AUTOVSCROLL | ES_NOHIDESEL | ES_SAVESEL | ES_SELECTIONBAR;
    }
    return CView::PreCreateWindow(cs);
}

int CRichEditView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    SendMessage(EM_SETTARGETDEVICE, 0, 0);
    return 0;
}

void CRichEditView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    CHARRANGE selection = {0, 0};
    GetRichEditCtrl().GetSel(selection);
    pCmdUI->Enable(selection.cpMin != selection.cpMax);
}

void CRichEditView::OnBeginPrinting(CDC*, CPrintInfo*)
{
    pageStarts_.assign(1, 0);
}

void CRichEditView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const size_t page = pInfo->m_nCurPage;
    if (page == 0)
        return;
    // The pages before this one are laid out, not drawn, to find where this one starts.
    while (pageStarts_.size() < page) {
        long start = pageStarts_.back();
        long next = FormatPage(pDC, start, FALSE);
        if (TextEndsAt(start, next)) {
            pInfo->SetMaxPage(static_cast<UINT>(pageStarts_.size()));
            return;
        }
        pageStarts_.push_back(next);
    }
    long start = pageStarts_[page - 1];
    long next = FormatPage(pDC, start, TRUE);
    if (pageStarts_.size() == page)
        pageStarts_.push_back(next);
    if (TextEndsAt(start, next))
        pInfo->SetMaxPage(static_cast<UINT>(page));
}

void CRichEditView::OnEndPrinting(CDC*, CPrintInfo*)
{
    // Frees what the control keeps of the last layout.
    SendMessage(EM_FORMATRANGE, FALSE, 0);
    pageStarts_.clear();
}

long CRichEditView::FormatPage(CDC* pDC, long nStart, BOOL bRender)
{
    FORMATRANGE range = {};
    range.hdc = pDC->m_hDC;
    range.hdcTarget = pDC->m_hDC;
    range.rcPage = CRect(0, 0, m_sizePaper.cx, m_sizePaper.cy);
    range.rc = CRect(m_rectMargin.left, m_rectMargin.top, m_sizePaper.cx - m_rectMargin.right,
                     m_sizePaper.cy - m_rectMargin.bottom);
    range.chrg.cpMin = nStart;
    range.chrg.cpMax = -1;
    long next = GetRichEditCtrl().FormatRange(&range, bRender);
    if (next > nStart || nStart >= GetRichEditCtrl().GetTextLengthEx(GTL_DEFAULT))
        return next;
    // The control laid out nothing of the text that remains (some versions do not lay out
    // pages at all): the page is laid out here, in the same area.
    fw::RichTextPages pages(m_hWnd, pDC->m_hDC, DeviceArea(pDC, range.rc));
    return pages.Page(nStart, bRender != FALSE);
}

CRect CRichEditView::DeviceArea(CDC* pDC, const RECT& twips) const
{
    int dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    CRect area(MulDiv(twips.left, dpiX, 1440), MulDiv(twips.top, dpiY, 1440),
               MulDiv(twips.right, dpiX, 1440), MulDiv(twips.bottom, dpiY, 1440));
    // Nothing beyond what the device can print.
    area.right = std::min<LONG>(area.right, pDC->GetDeviceCaps(HORZRES));
    area.bottom = std::min<LONG>(area.bottom, pDC->GetDeviceCaps(VERTRES));
    return area;
}

bool CRichEditView::TextEndsAt(long nStart, long nNext) const
{
    // A page that takes nothing more ends the job as well, so a layout that cannot progress stops.
    return nNext >= GetRichEditCtrl().GetTextLengthEx(GTL_DEFAULT) || nNext <= nStart;
}
