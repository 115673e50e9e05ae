// MDI frames: the main frame with its MDI client, and the child frames inside it. The main window
// shows the frame's own menu while no child is active, and the child's shared menu, with its
// window list, while one is.
#pragma once

#include "framework/Frame.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    // Constructs a child of the runtime class (a CMDIChildWnd), creates it with the resource id,
    // the shared menu and accelerators (its first title the string's second "\n" field) and runs
    // its initial update. Null when it cannot be created.
    CMDIChildWnd* CreateNewChild(const CRuntimeClass* pClass, UINT nResource, HMENU hMenu = NULL,
                                 HACCEL hAccel = NULL);
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    CFrameWnd* GetActiveFrame() override;
    // Shows the child's shared menu, or the frame's own while no child is active.
    void ShowMenuFor(CMDIChildWnd* pActiveChild);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND m_hWndMDIClient = NULL;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // Keeps the shared menu of the last active child from being destroyed with the window.
    void OnDestroy();
    BOOL OnMDIWindowCmd(UINT nID);
    void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    // Destroys the window through the MDI client, then refreshes the main frame's title.
    BOOL DestroyWindow() override;
    void ActivateFrame(int nCmdShow = -1) override;
    // The main frame's title first, then the child's own caption.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void MDIDestroy();
    void MDIActivate();
    CMDIFrameWnd* GetMDIFrame() const;

    HMENU m_hMenuShared = NULL;

protected:
    BOOL CreateFrame(LPCSTR lpszTitle, DWORD dwStyle, CWnd* pParentWnd, HMENU hMenu,
                     CCreateContext* pContext) override;
    // The creation context travels in the MDI creation structure's lParam.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    LRESULT OnMDIActivate(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
