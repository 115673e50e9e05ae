/*
 * Builds an MDI frame for tests around one application object that lives as long as the process.
 * ShowFrame sets the registry key before it loads the frame, because creating the window runs
 * OnCreate, which reads bar and command state under that key; DestroyWindow stores the same state
 * again. Keys from PostKey are only queued, so their effect shows after Pump has run the queue,
 * where the menu bar sees each message before the base frame does.
 */
#include "tests/kit/KitFrame.h"

#include "kit/CmdManager.h"
#include "tests/support/AppPump.h"

namespace kit_test {

// The frame is made with new and needs only run-time type information. The child must be creatable
// by class, because OpenChild hands its runtime class to CreateNewChild.
IMPLEMENT_DYNAMIC(KitMainFrame, CMDIFrameWnd)
IMPLEMENT_DYNCREATE(KitChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(KitMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(kProperties, OnProperties)
    ON_COMMAND(kConnect, OnConnect)
    ON_UPDATE_COMMAND_UI(kConnect, OnUpdateConnect)
    ON_COMMAND(kHelp, OnHelp)
    ON_COMMAND(ID_APP_ABOUT, OnAbout)
    ON_COMMAND_EX(kMenuBarId, OnBarCheck)
    ON_UPDATE_COMMAND_UI(kMenuBarId, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

KitApp& App()
{
    static KitApp app;
    return app;
}

int KitMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CWinApp& app = App();
    LPCSTR profile = app.m_pszProfileName;
    g_CmdManager->ProfileSetup(profile, m_hWnd);
    g_CmdManager->ProfileWndAdd(profile, m_hWnd);
    // Commands are collected from both menus, the frame's own (128) and the one the children share
    // (129).
    g_CmdManager->UpdateFromMenu(profile, 128, false, true);
    g_CmdManager->UpdateFromMenu(profile, 129, false, true);
    m_wndMenuBar.SetMdiWindowPopupName("Window");
    const DWORD barStyle = 0x5640283C;
    if (!m_wndMenuBar.Create(NULL, this, kMenuBarId, barStyle) ||
        !m_wndToolBar.Create(NULL, this, AFX_IDW_TOOLBAR, barStyle) || !m_wndToolBar.LoadToolBar(128) ||
        !m_wndStatusBar.Create(this, 0x50008200, AFX_IDW_STATUS_BAR))
        return -1;
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!m_wndStatusBar.SetIndicators(indicators, 4))
        return -1;
    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    if (!CExtControlBar::FrameEnableDocking(this, CBRS_ALIGN_ANY, true))
        return -1;
    // Loading comes after the bars exist and docking is enabled, since it places those bars. With
    // no state loaded, both bars are docked at the default place, the menu bar first.
    stateLoaded = CExtControlBar::ProfileBarStateLoad(this, app.m_pszRegistryKey, profile, profile, &m_wpSaved);
    if (!stateLoaded) {
        DockControlBar(&m_wndMenuBar, 0, nullptr);
        DockControlBar(&m_wndToolBar, 0, nullptr);
    }
    g_CmdManager->SerializeState(profile, app.m_pszRegistryKey, profile, false);
    // These switches are shared by the whole process. Each new frame turns them off, so menus show
    // every item at once unless a test turns expanding on afterwards.
    CExtPopupMenuWnd::g_bMenuExpanding = false;
    CExtPopupMenuWnd::g_bMenuHighlightRarely = false;
    return 0;
}

BOOL KitMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (m_wndMenuBar.TranslateMainFrameMessage(pMsg))
        return TRUE;
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

BOOL KitMainFrame::DestroyWindow()
{
    CWinApp& app = App();
    LPCSTR profile = app.m_pszProfileName;
    // The state has to be stored before the base call, while the bars and m_hWnd still exist.
    CExtControlBar::ProfileBarStateSave(this, app.m_pszRegistryKey, profile, profile, &m_wpSaved);
    g_CmdManager->SerializeState(profile, app.m_pszRegistryKey, profile, true);
    g_CmdManager->ProfileWndRemove(m_hWnd, false, nullptr);
    return CMDIFrameWnd::DestroyWindow();
}

void KitMainFrame::OnConnect()
{
    connected = !connected;
    commands.push_back(kConnect);
}

BOOL KitMainFrame::OnBarCheck(UINT nID)
{
    return CExtControlBar::DoFrameBarCheckCmd(this, nID, false);
}

void KitMainFrame::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CExtControlBar::DoFrameBarCheckUpdate(this, pCmdUI, false);
}

bool ShowFrame(KitMainFrame* frame)
{
    KitApp& app = App();
    // The key is set only for the first frame, as the application object outlives the frames.
    if (!app.m_pszRegistryKey)
        app.SetRegistryKey("VornMonitor");
    if (!frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return false;
    app.m_pMainWnd = frame;
    frame->SetWindowPos(nullptr, 40, 40, 760, 560, SWP_NOZORDER);
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    Pump();
    return true;
}

void CloseFrame(KitMainFrame* frame)
{
    // A null frame is accepted, so a test can call this after a failed OpenFrame.
    if (frame && ::IsWindow(frame->m_hWnd))
        frame->DestroyWindow();
    App().m_pMainWnd = nullptr;
    Pump();
}

KitChild* OpenChild(KitMainFrame* frame, const char* title)
{
    static HMENU childMenu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(129));
    auto* child = static_cast<KitChild*>(frame->CreateNewChild(RUNTIME_CLASS(KitChild), 129, childMenu, NULL));
    if (child)
        child->SetTitle(title), child->OnUpdateFrameTitle(TRUE);
    Pump();
    return child;
}

void Pump(unsigned milliseconds)
{
    testing_support::PumpAppFor(App(), milliseconds);
}

void PostKey(HWND hWnd, UINT message, UINT vk, bool alt)
{
    bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
    // The low 16 bits are the repeat count and the scan code starts at bit 16. Alt, with scan code
    // 0x38, gives 0x00380001, and bit 29 for a held Alt makes it 0x20380001.
    LPARAM lParam = 1 | (static_cast<LPARAM>(::MapVirtualKeyA(vk, 0)) << 16);
    if (alt)
        lParam |= 1 << 29;
    if (up)
        lParam |= (1u << 30) | (1u << 31);
    ::PostMessageA(hWnd, message, vk, lParam);
}

}  // namespace kit_test
