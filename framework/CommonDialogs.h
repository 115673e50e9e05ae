// The system's common dialogs: file open and save, print, font and colour. Each is run modally
// with DoModal, which answers IDOK or IDCANCEL; the system's description of the dialog (m_ofn,
// m_pd, m_cf, m_cc) is public, so a caller can adjust its flags before running it.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "framework/Object.h"

class CWnd;
class CDC;
class CString;

class CCommonDialog : public CObject {
public:
    virtual INT_PTR DoModal() = 0;

protected:
    explicit CCommonDialog(CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {}
    // The window that owns the dialog while it runs (see fw::DialogOwner).
    HWND Owner() const;
    static INT_PTR Answer(BOOL accepted) { return accepted ? IDOK : IDCANCEL; }

    CWnd* m_pParentWnd;
};

class CFileDialog : public CCommonDialog {
public:
    // lpszDefExt is appended to a name typed without an extension; lpszFilter holds pairs of
    // description and pattern separated by '|' and ending in "||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = NULL, LPCSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCSTR lpszFilter = NULL, CWnd* pParentWnd = NULL, DWORD dwSize = 0);

    INT_PTR DoModal() override;
    CString GetPathName() const;  // the chosen file's full path

    OPENFILENAMEA m_ofn;

private:
    BOOL m_bOpenFileDialog;
    char m_szFileName[MAX_PATH];
    char m_szDefExt[16];
    char m_szFilter[512];
};

class CPrintDialog : public CCommonDialog {
public:
    // The dialog always hands back a device context of the chosen printer (PD_RETURNDC), which
    // then belongs to the caller.
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);
    ~CPrintDialog() override;

    INT_PTR DoModal() override;
    HDC GetPrinterDC() const { return m_pd.hDC; }

    PRINTDLGA m_pd;
};

class CFontDialog : public CCommonDialog {
public:
    explicit CFontDialog(const LOGFONTA* lplfInitial = NULL, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = NULL, CWnd* pParentWnd = NULL);

    INT_PTR DoModal() override;
    // The font the dialog holds: the chosen one after OK, else the initial one (all zero when
    // it had none).
    void GetCurrentFont(LPLOGFONTA lplf) const { *lplf = m_lf; }

    CHOOSEFONTA m_cf;
    LOGFONTA m_lf;
};

class CColorDialog : public CCommonDialog {
public:
    // A colour of 0 sets no initial colour. The custom colours are one set for the process.
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);

    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }

    CHOOSECOLORA m_cc;
};
