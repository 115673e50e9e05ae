#include "framework/Dialog.h"

#include "framework/WinApp.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

// Messages that the dialog's message map leaves to the system's dialog handling reach the dialog
// procedure last; it takes none of them.
INT_PTR CALLBACK DefaultDialogProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

}  // namespace

namespace fw {

HWND DialogOwner(CWnd* pParentWnd)
{
    if (pParentWnd && pParentWnd->m_hWnd)
        return pParentWnd->m_hWnd;
    CWnd* mainWnd = AfxGetMainWnd();
    if (!mainWnd || !mainWnd->m_hWnd)
        return NULL;
    return GetLastActivePopup(mainWnd->m_hWnd);
}

}  // namespace fw

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

INT_PTR CDialog::DoModal()
{
    fw::CreationHook attachDialog(this);
    return DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate),
                           fw::DialogOwner(m_pParentWnd), DefaultDialogProcedure, 0);
}

void CDialog::EndDialog(int nResult)
{
    ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The system's modal start cancels the modes of the dialog before it first shows, which
    // would take away the mouse capture that its OnInitDialog took: a dialog not shown yet has
    // no mode to cancel.
    if (message == WM_CANCELMODE && !IsWindowVisible()) {
        *pResult = 0;
        return TRUE;
    }
    if (message != WM_INITDIALOG)
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    *pResult = OnInitDialog();
    return TRUE;
}
