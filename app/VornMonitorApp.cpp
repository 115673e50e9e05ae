#include "app/VornMonitorApp.h"

#include <commctrl.h>

#include <new>

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "framework/AfxConstants.h"
#include "framework/Socket.h"
#include "res/Version.h"
#include "res/resource.h"
#include "vorn/DebugTrace.h"
#include "vorn/VornSplash.h"

namespace {

// Leaves the program out of the system's error reports, where the system has them.
void ExcludeFromErrorReports()
{
    HMODULE faultrep = ::LoadLibraryA("faultrep.dll");
    if (!faultrep)
        return;
    using ExcludeFunction = BOOL(WINAPI*)(LPCWSTR);
    auto exclude = reinterpret_cast<ExcludeFunction>(
        reinterpret_cast<void*>(::GetProcAddress(faultrep, "AddERExcludedApplicationW")));
    if (exclude)
        exclude(L"VornMonitor.exe");
    ::FreeLibrary(faultrep);
}

// The splash lives on its own timer and deletes itself with its window. When its window cannot
// be made, start-up goes on without it.
void ShowSplash()
{
    auto* splash = new VornSplash("vornmonitor.sys", VORN_VERSION_MAJOR, VORN_RELEASE_DAY);
    splash->autoDelete = TRUE;
    try {
        splash->Show();
    } catch (const WinException& failure) {
        DebugTrace("CVornMonitorApp::InitInstance splash %lu %s", failure.errorCode, failure.message);
        if (splash->hwnd && ::IsWindow(splash->hwnd))
            ::DestroyWindow(splash->hwnd);
        else
            delete splash;
    }
}

}  // namespace

CVornMonitorApp theApp;

CVornMonitorApp::CVornMonitorApp() : CWinApp(nullptr) {}

BEGIN_MESSAGE_MAP(CVornMonitorApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

BOOL CVornMonitorApp::InitInstance()
{
    ::InitCommonControls();
    ExcludeFromErrorReports();
    CWinApp::InitInstance();
    if (!AfxSocketInit()) {
        AfxMessageBox(IDS_SOCKETS_INIT_FAILED, MB_OK, static_cast<UINT>(-1));
        return FALSE;
    }
    if (!AfxInitRichEdit2())
        AfxInitRichEdit();
    SetRegistryKey("VornMonitor");
    ShowSplash();

    auto* pMainFrame = new (std::nothrow) CMainFrame;
    if (!pMainFrame)
        return FALSE;
    m_pMainWnd = pMainFrame;
    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | FWS_ADDTOTITLE;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, style, nullptr, nullptr))
        return FALSE;

    HINSTANCE resources = AfxGetResourceHandle();
    mdiMenu = ::LoadMenuA(resources, MAKEINTRESOURCEA(IDR_CHILDFRAME));
    mdiAccel = ::LoadAcceleratorsA(resources, MAKEINTRESOURCEA(IDR_CHILDFRAME));
    pMainFrame->ActivateFrame(m_nCmdShow);
    pMainFrame->ConnectCvn();
    return TRUE;
}

void CVornMonitorApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
