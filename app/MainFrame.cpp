#include "app/MainFrame.h"

#include <shellapi.h>

#include "app/HelpPath.h"
#include "app/Properties.h"
#include "app/VornMonitorApp.h"
#include "framework/AfxConstants.h"
#include "kit/CmdManager.h"
#include "kit/PaintManager.h"
#include "res/resource.h"
#include "vorn/DebugTrace.h"

namespace {

// The style of the menu bar and the toolbar: visible child, gripper, docked at the top, tool
// tips and fly-by prompts, sized to their content, hidden in place.
constexpr DWORD kBarStyle = 0x5640283C;
// The status bar: a visible child at the bottom.
constexpr DWORD kStatusBarStyle = 0x50008200;

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The looks that GUIINTERFACE chooses, and when each counts as installed already: the installed
// manager is of the look's class and not of the class derived from it.
struct Look {
    int setting;
    const CRuntimeClass* look;
    const CRuntimeClass* derivedLook;   // null: none
};

const Look* LookFor(int setting)
{
    static const Look looks[] = {
        {1, RUNTIME_CLASS(CExtPaintManagerXP), RUNTIME_CLASS(CExtPaintManagerOffice2003)},
        {2, RUNTIME_CLASS(CExtPaintManagerOffice2003), RUNTIME_CLASS(CExtPaintManagerStudio2005)},
        {3, RUNTIME_CLASS(CExtPaintManagerStudio2005), nullptr},
    };
    for (const Look& look : looks)
        if (look.setting == setting)
            return &look;
    return nullptr;
}

bool IsInstalled(const Look& look)
{
    CExtPaintManager* installed = g_PaintManager.GetInstalled();
    return installed->IsKindOf(look.look) && !(look.derivedLook && installed->IsKindOf(look.derivedLook));
}

}  // namespace

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_PROPERTIES, OnProperties)
    ON_COMMAND(ID_CONNECT_CVN, OnConnectCvn)
    ON_UPDATE_COMMAND_UI(ID_CONNECT_CVN, OnUpdateConnectCvn)
    ON_WM_DESTROY()
    ON_COMMAND(ID_HELP_INDEX, OnHelp)
    ON_COMMAND_EX(ID_VIEW_MENUBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_MENUBAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
{
    g_PaintManager.InstallPaintManager(RUNTIME_CLASS(CExtPaintManagerOffice2003));
}

CMainFrame::~CMainFrame()
{
    DebugTrace("~MainFrame");
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    LPCSTR profile = theApp.m_pszProfileName;
    LPCSTR key = theApp.m_pszRegistryKey;
    g_CmdManager->ProfileSetup(profile, m_hWnd, nullptr);
    g_CmdManager->ProfileWndAdd(profile, m_hWnd);
    g_CmdManager->UpdateFromMenu(profile, IDR_MAINFRAME, false, true);
    g_CmdManager->UpdateFromMenu(profile, IDR_CHILDFRAME, false, true);
    m_wndMenuBar.SetMdiWindowPopupName("Window");

    if (!m_wndMenuBar.Create(nullptr, this, ID_VIEW_MENUBAR, kBarStyle) ||
        !m_wndToolBar.Create(nullptr, this, AFX_IDW_TOOLBAR, kBarStyle) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME, RGB(192, 192, 192)) ||
        !m_wndStatusBar.Create(this, kStatusBarStyle, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, 4))
        return -1;

    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    if (!CExtControlBar::FrameEnableDocking(this, CBRS_ALIGN_ANY, true))
        return -1;
    if (!CExtControlBar::ProfileBarStateLoad(this, key, profile, profile, &m_wpSaved)) {
        DockControlBar(&m_wndMenuBar, 0, nullptr);
        DockControlBar(&m_wndToolBar, 0, nullptr);
    }
    g_CmdManager->SerializeState(profile, key, profile, false);
    CExtPopupMenuWnd::g_bMenuExpanding = false;
    CExtPopupMenuWnd::g_bMenuHighlightRarely = false;

    m_wndMDITabs.Create(this, CMDITabs::kOnTop);
    SetGuiInterface();
    return 0;
}

void CMainFrame::SetGuiInterface()
{
    int setting = static_cast<int>(theApp.GetProfileInt("SETTINGS", "GUIINTERFACE", 2));
    DebugTrace("GUI Is=%d", setting);
    const Look* look = LookFor(setting);
    if (!look || IsInstalled(*look))
        return;
    g_PaintManager.InstallPaintManager(static_cast<CExtPaintManager*>(look->look->CreateObject()));

    RecalcLayout(TRUE);
    ::RedrawWindow(m_hWnd, nullptr, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    CExtControlBar::stat_RedrawFloatingFrames(this);
    CExtControlBar::stat_RecalcBarMetrics(this);
}

void CMainFrame::ActivateFrame(int nCmdShow)
{
    if (m_wpSaved.showCmd != 0) {
        m_wpSaved.length = sizeof m_wpSaved;
        SetWindowPlacement(&m_wpSaved);
        CMDIFrameWnd::ActivateFrame(static_cast<int>(m_wpSaved.showCmd));
        m_wpSaved.showCmd = 0;
    } else {
        CMDIFrameWnd::ActivateFrame(nCmdShow);
    }
}

void CMainFrame::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CMDIFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    m_wndMDITabs.Update();
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (m_wndMenuBar.TranslateMainFrameMessage(pMsg))
        return TRUE;
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CMainFrame::DestroyWindow()
{
    DebugTrace("CMainFrame::DestroyWindow() ");
    m_bClosing = TRUE;
    if (m_pSocket)
        DisconnectCvn();
    LPCSTR profile = theApp.m_pszProfileName;
    LPCSTR key = theApp.m_pszRegistryKey;
    CExtControlBar::ProfileBarStateSave(this, key, profile, profile, &m_wpSaved);
    g_CmdManager->SerializeState(profile, key, profile, true);
    g_CmdManager->ProfileWndRemove(m_hWnd, false, nullptr);
    DebugTrace("CMainFrame::DestroyWindow() END");
    return CWnd::DestroyWindow();
}

void CMainFrame::OnProperties()
{
    Properties properties(this);
    if (properties.DoModal() == IDOK)
        SetGuiInterface();
}

void CMainFrame::OnHelp()
{
    DebugTrace("HelpFile");
    char directory[MAX_PATH];
    DWORD length = ::GetCurrentDirectoryA(sizeof directory, directory);
    char path[MAX_PATH];
    // A directory that cannot be read, or a path too long for the buffer, opens nothing.
    if (length == 0 || length >= sizeof directory || !HelpPagePath(directory, path, sizeof path))
        return;
    ::ShellExecuteA(NULL, "open", path, nullptr, nullptr, SW_SHOWDEFAULT);
    DebugTrace("HelpFile=%s", path);
}

BOOL CMainFrame::OnBarCheck(UINT nID)
{
    return CExtControlBar::DoFrameBarCheckCmd(this, nID, false);
}

void CMainFrame::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CExtControlBar::DoFrameBarCheckUpdate(this, pCmdUI, false);
}
