#include "framework/Dialog.h"

#include "framework/Centring.h"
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

// Centres the dialog on its owner, or on the work area when it has no owner to show on, and keeps
// it inside the work area of the owner's monitor.
void CentreOnOwner(HWND dialog)
{
    HWND owner = ::GetWindow(dialog, GW_OWNER);
    if (owner && (!::IsWindowVisible(owner) || ::IsIconic(owner)))
        owner = NULL;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoA(::MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT& area = monitor.rcWork;
    RECT centreOn = area;
    if (owner)
        ::GetWindowRect(owner, &centreOn);
    RECT rect;
    ::GetWindowRect(dialog, &rect);
    const int x = fw::CentredStart(centreOn.left, centreOn.right, rect.right - rect.left, area.left, area.right);
    const int y = fw::CentredStart(centreOn.top, centreOn.bottom, rect.bottom - rect.top, area.top, area.bottom);
    ::SetWindowPos(dialog, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    RECT before;
    GetWindowRect(&before);
    *pResult = OnInitDialog();
    // A dialog that placed itself, or whose template places it, stays where it is.
    RECT after;
    GetWindowRect(&after);
    const bool moved = after.left != before.left || after.top != before.top;
    if (!moved && !(GetStyle() & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)))
        CentreOnOwner(m_hWnd);
    return TRUE;
}
