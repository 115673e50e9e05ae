#include "framework/WinApp.h"

#include "framework/Wnd.h"

namespace {

CWinApp* g_app = nullptr;

std::string ModuleTitle()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(NULL, path, sizeof path);
    std::string name = path;
    name = name.substr(name.find_last_of("\\/") + 1);
    return name.substr(0, name.find_last_of('.'));
}

}  // namespace

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName)
{
    g_app = this;
    if (lpszAppName) {
        appName_ = lpszAppName;
    } else {
        CString title;
        appName_ = title.LoadString(AFX_IDS_APP_TITLE) ? std::string(title) : ModuleTitle();
    }
    m_pszAppName = appName_.c_str();
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return exitCode_;
}

int CWinApp::Run()
{
    MSG msg;
    LONG idleCount = 0;
    for (;;) {
        while (!::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE) && OnIdle(idleCount++)) {
        }
        if (!::GetMessageA(&msg, NULL, 0, 0)) {
            exitCode_ = static_cast<int>(msg.wParam);
            return ExitInstance();
        }
        if (!PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (RestartsIdle(msg))
            idleCount = 0;
    }
}

// Painting, the caret's blink and a mouse move that leaves the pointer where it was change no
// command's state; every other message may (a socket notification included).
bool CWinApp::RestartsIdle(const MSG& msg)
{
    const UINT kSystemTimer = 0x0118;
    if (msg.message == WM_PAINT || msg.message == kSystemTimer)
        return false;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
        bool moved = !mouseSeen_ || msg.message != lastMouseMessage_ || msg.pt.x != lastMousePoint_.x ||
                     msg.pt.y != lastMousePoint_.y;
        mouseSeen_ = true;
        lastMouseMessage_ = msg.message;
        lastMousePoint_ = msg.pt;
        return moved;
    }
    return true;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount == 0) {
        if (m_pMainWnd && ::IsWindow(m_pMainWnd->m_hWnd)) {
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        }
        return TRUE;
    }
    fw::DeleteTemporaryWindows();
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg->hwnd)
        return FALSE;
    HWND mainWnd = m_pMainWnd ? m_pMainWnd->m_hWnd : NULL;
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == mainWnd)
            return FALSE;
    }
    // A window outside the main window's family: its keys still reach the main window.
    return m_pMainWnd && m_pMainWnd->PreTranslateMessage(pMsg);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    if (app->InitInstance())
        return app->Run();
    if (app->m_pMainWnd)
        app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return g_app && g_app->m_hInstance ? g_app->m_hInstance : GetModuleHandleA(NULL);
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT)
{
    if ((nType & MB_ICONMASK) == 0) {
        UINT buttons = nType & MB_TYPEMASK;
        if (buttons == MB_OK || buttons == MB_OKCANCEL)
            nType |= MB_ICONEXCLAMATION;
        else if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL)
            nType |= MB_ICONQUESTION;
    }
    CWnd* mainWnd = AfxGetMainWnd();
    HWND owner = mainWnd && ::IsWindow(mainWnd->m_hWnd) ? ::GetLastActivePopup(mainWnd->m_hWnd) : NULL;
    LPCSTR caption = g_app ? g_app->m_pszAppName : NULL;
    return ::MessageBoxA(owner, lpszText, caption, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp);
}

BOOL AfxInitRichEdit2()
{
    static HMODULE library = LoadLibraryA("riched20.dll");
    return library != NULL;
}

BOOL AfxInitRichEdit()
{
    static HMODULE library = LoadLibraryA("riched32.dll");
    return library != NULL;
}
