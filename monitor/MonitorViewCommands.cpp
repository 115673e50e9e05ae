// The monitor's save, print and copy commands. Their failures are silent.
#include "monitor/MonitorView.h"

#include "framework/CommonDialogs.h"
#include "monitor/MonitorOwner.h"
#include "vorn/VornFile.h"

namespace {

// While a command's dialog is open, messages keep arriving: the owner of the view's monitor
// window holds back meanwhile what would destroy the view under the running command.
CMDIChildWnd* MonitorOf(const CWnd& view)
{
    // Null when the parent frame is no MDI child; the guard then finds no owner and does nothing.
    return DYNAMIC_DOWNCAST(CMDIChildWnd, view.GetParentFrame());
}

}  // namespace

void MonitorView::OnFileSave()
{
    SaveText("rtf", SF_RTF);
}

void MonitorView::OnSaveAsText()
{
    SaveText("txt", SF_TEXT);
}

void MonitorView::SaveText(LPCSTR lpszDefaultExtension, int nFormat)
{
    // Declared first and so destroyed last: a held close can destroy the view only after the file
    // and the dialog are gone.
    MonitorOwner::ModalCommandGuard guard(MonitorOf(*this));
    CFileDialog dialog(FALSE, lpszDefaultExtension, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, NULL,
                       NULL);
    if (dialog.DoModal() != IDOK)
        return;
    char path[MAX_PATH];
    lstrcpynA(path, dialog.GetPathName(), sizeof path);
    VornFile file;
    file.Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS, 0, 0);
    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&file), 0, StreamOutCallback};
    // StreamOut calls the callback repeatedly before it returns, so the local file and stream live
    // long enough.
    GetRichEditCtrl().StreamOut(nFormat, stream);
    file.Close();
}

DWORD CALLBACK MonitorView::StreamOutCallback(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    VornFile* file = reinterpret_cast<VornFile*>(dwCookie);
    *pcb = static_cast<LONG>(file->Write(pbBuff, static_cast<DWORD>(cb)));
    // A nonzero value would end the stream; the number of bytes written goes back through pcb.
    return 0;
}

void MonitorView::OnFilePrint()
{
    MonitorOwner::ModalCommandGuard guard(MonitorOf(*this));
    CDC dc;
    CPrintDialog dialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE,
                        NULL);
    if (dialog.DoModal() == IDCANCEL)
        return;
    // From here dc owns the printer's device context, until DeleteDC at the end.
    dc.Attach(dialog.GetPrinterDC());
    dc.m_bPrinting = TRUE;

    CString jobName;
    jobName.LoadString(AFX_IDS_APP_TITLE);
    DOCINFOA document = {sizeof document, jobName, NULL, NULL, 0};
    const int job = StartDocA(dc.m_hDC, &document);

    CPrintInfo info;
    // The page area in device pixels, set before OnBeginPrinting receives info.
    info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    OnBeginPrinting(&dc, &info);
    bool good = job > 0;
    // The last page is read anew each round, so a change made while printing counts. If EndPage
    // fails on page 2 of 3, good turns false, page 3 is not started and the job is aborted. A job
    // that did not start prints no page.
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage() && good; ++page) {
        StartPage(dc.m_hDC);
        info.m_nCurPage = page;
        OnPrint(&dc, &info);
        good = EndPage(dc.m_hDC) > 0;
    }
    // Runs after a failure too, so that it matches the OnBeginPrinting call.
    OnEndPrinting(&dc, &info);
    if (good)
        EndDoc(dc.m_hDC);
    else
        AbortDoc(dc.m_hDC);
    dc.DeleteDC();
}

void MonitorView::OnEditCopy()
{
    GetRichEditCtrl().Copy();
}
