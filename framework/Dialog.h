// Modal dialogs from a dialog template. The dialog window is attached to its object when it is
// created, so its message map answers its messages; the system's dialog procedure does the rest.
// After OnInitDialog, a dialog that has not moved itself and whose template asks for no placement
// of its own (DS_CENTER, DS_CENTERMOUSE, DS_ABSALIGN) is centred on its owner, or on the work area
// when it has none, and kept inside the work area.
// The modal loop is the system's, which goes on dispatching every message of the thread (socket
// notifications included) while the dialog is open.
#pragma once

#include <windows.h>

#include "framework/Wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    // The template is looked up in the framework's resource module. Without a parent, the
    // dialog is owned as fw::DialogOwner says.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog until EndDialog; the value given to EndDialog, or -1 when the dialog could
    // not be created.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // After the controls exist: fills them (UpdateData(FALSE)); TRUE gives the focus to the first
    // tab stop.
    virtual BOOL OnInitDialog();

protected:
    // IDOK: takes the controls' data (UpdateData(TRUE)) and, when that succeeds, ends with IDOK.
    virtual void OnOK();
    // IDCANCEL (also Escape and the close box): ends with IDCANCEL.
    virtual void OnCancel();

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()
};

namespace fw {

// The window that owns a modal dialog: the parent when one is given, else the window that the
// application's main window last had active (an open modal dialog of it, or the main window
// itself), so a dialog opened from another dialog stays above that one; NULL without either.
HWND DialogOwner(CWnd* pParentWnd);

}  // namespace fw
