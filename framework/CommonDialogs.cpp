/*
 * Wraps the system's file, print, font and colour dialogs. Each constructor fills the system
 * structure that its class holds, and DoModal adds the owner window just before the call and turns
 * the outcome into a result through Answer. The choices stay in the object, to be read after
 * DoModal returns. The file dialog copies its texts into its own buffers, so the caller's strings
 * need not outlive the constructor.
 */
#include "framework/CommonDialogs.h"

#include "framework/Dialog.h"
#include "framework/Gdi.h"

HWND CCommonDialog::Owner() const
{
    return fw::DialogOwner(m_pParentWnd);
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize)
    : CCommonDialog(pParentWnd), m_ofn(), m_bOpenFileDialog(bOpenFileDialog), m_szFileName(),
      m_szDefExt(), m_szFilter()
{
    m_ofn.lStructSize = dwSize ? dwSize : sizeof m_ofn;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    if (lpszFileName)
        lstrcpynA(m_szFileName, lpszFileName, MAX_PATH);
    // Without a default extension lpstrDefExt stays null, and the system appends none to a typed
    // name.
    if (lpszDefExt) {
        lstrcpynA(m_szDefExt, lpszDefExt, sizeof m_szDefExt);
        m_ofn.lpstrDefExt = m_szDefExt;
    }
    if (lpszFilter) {
        // The system wants the pairs separated by NULs and the list ended by two of them; the
        // last two bytes stay NUL whatever the length of the filter.
        lstrcpynA(m_szFilter, lpszFilter, sizeof m_szFilter - 1);
        // "Text|*.txt||" becomes "Text", NUL, "*.txt", NUL, NUL. The loop steps past each NUL it
        // writes and stops at the one that ended the copied string.
        for (char* c = m_szFilter; *c; ++c)
            if (*c == '|')
                *c = '\0';
        m_ofn.lpstrFilter = m_szFilter;
    }
}

INT_PTR CFileDialog::DoModal()
{
    m_ofn.hwndOwner = Owner();
    return Answer(m_bOpenFileDialog ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn));
}

// Before DoModal this is the initial name, or an empty string if none was given.
CString CFileDialog::GetPathName() const
{
    return CString(m_szFileName);
}

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_pd()
{
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = dwFlags | PD_RETURNDC | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
}

CPrintDialog::~CPrintDialog()
{
    // The system's dialog leaves these two memory blocks to its caller. They are kept until here,
    // so a second DoModal starts from the printer settings of the first.
    if (m_pd.hDevMode)
        GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames)
        GlobalFree(m_pd.hDevNames);
}

INT_PTR CPrintDialog::DoModal()
{
    m_pd.hwndOwner = Owner();
    return Answer(PrintDlgA(&m_pd));
}

CFontDialog::CFontDialog(const LOGFONTA* lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_cf(), m_lf()
{
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
    if (lplfInitial) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter)
        m_cf.hDC = pdcPrinter->m_hDC;
}

INT_PTR CFontDialog::DoModal()
{
    // The dialog works on a copy, so that the held font changes only when the user chose one.
    LOGFONTA working = m_lf;
    m_cf.lpLogFont = &working;
    m_cf.hwndOwner = Owner();
    const BOOL chosen = ChooseFontA(&m_cf);
    // Points back at the member, since working ends with this call and m_cf lives on.
    m_cf.lpLogFont = &m_lf;
    if (chosen)
        m_lf = working;
    return Answer(chosen);
}

namespace {
// One set for the whole process: custom colours defined in one colour dialog appear in the next,
// until the program ends.
COLORREF g_customColors[16] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                               RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                               RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                               RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                               RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
                               RGB(255, 255, 255)};
}  // namespace

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_cc()
{
    m_cc.lStructSize = sizeof m_cc;
    // Black is 0 and sets no flag; the dialog then starts at black by itself.
    m_cc.Flags = dwFlags | (clrInit ? CC_RGBINIT : 0);
    m_cc.rgbResult = clrInit;
    m_cc.lpCustColors = g_customColors;
}

INT_PTR CColorDialog::DoModal()
{
    m_cc.hwndOwner = Owner();
    return Answer(ChooseColorA(&m_cc));
}
