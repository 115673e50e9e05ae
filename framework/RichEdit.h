// The rich-edit control (RichEdit 2.0, ANSI interface) and the view whose window is one, with
// printing through EM_FORMATRANGE on a letter-size page without margins.
#pragma once

#include <windows.h>
#include <richedit.h>

#include <vector>

#include "framework/Gdi.h"
#include "framework/View.h"

class CRichEditCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // A code page of -1 stands for the ANSI code page (CP_ACP) of this interface.
    long GetTextLengthEx(DWORD dwFlags, UINT nCodePage = static_cast<UINT>(-1)) const;
    void GetSel(CHARRANGE& cr) const;
    void SetSel(CHARRANGE& cr);
    void SetSel(long nStartChar, long nEndChar);
    DWORD GetSelectionCharFormat(CHARFORMATA& cf) const;
    BOOL SetSelectionCharFormat(CHARFORMATA& cf);
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineCount() const;
    void HideSelection(BOOL bHide, BOOL bPerm);
    long StreamOut(int nFormat, EDITSTREAM& es);
    long FormatRange(FORMATRANGE* pfr, BOOL bDisplay = TRUE);
    void Copy();
};

// The pages of one print job: from 1 to 65535 until the view lowers the maximum at the page on
// which its text ends.
class CPrintInfo {
public:
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }

    UINT m_nCurPage = 1;
    CRect m_rectDraw;   // the printable area in device units

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 65535;
};

class CRichEditView : public CView {
    DECLARE_DYNCREATE(CRichEditView)
public:
    // The view's own window, seen as its control.
    CRichEditCtrl& GetRichEditCtrl() const;

    // A "RichEdit20A" window; the default view style becomes the rich-edit view's own.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    // Printing, page by page: OnPrint draws page m_nCurPage and lowers the maximum page to it
    // when the text ends there.
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

    // The page in twips (8.5 by 11 inches) and its margins.
    CSize m_sizePaper = CSize(12240, 15840);
    CRect m_rectMargin = CRect(0, 0, 0, 0);

protected:
    // Lines wrap at the window's width.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // "Copy" is offered while the selection is not empty.
    void OnUpdateEditCopy(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // Lays out (and with bRender draws) the page that starts at character nStart; the start of
    // the next page.
    long FormatPage(CDC* pDC, long nStart, BOOL bRender);
    // An area in twips in the units of the device context, within its printable area.
    CRect DeviceArea(CDC* pDC, const RECT& twips) const;
    bool TextEndsAt(long nStart, long nNext) const;

    mutable CRichEditCtrl control_;
    std::vector<long> pageStarts_;
};
