// What the monitor and heard-list child frames share.
#include "app/ChildFrames.h"

#include "app/MainFrame.h"
#include "framework/WinApp.h"

namespace ChildFrames {

void PrepareCreateStruct(CREATESTRUCT& cs) {
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = AfxRegisterWndClass(0);
}

BOOL MenuBarTakesMessage(MSG* pMsg) {
    CMainFrame* pMainFrame = DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd());
    return pMainFrame && pMainFrame->m_wndMenuBar.TranslateMainFrameMessage(pMsg);
}

}  // namespace ChildFrames
