// Frame windows: a frame loads its menu, icon, accelerators and title from one resource id, lays
// out its bars and its pane, routes commands (active view, its own map, the application object),
// updates menu items when a menu opens, and deletes itself when its window is gone.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "framework/Wnd.h"

class CView;
class CControlBar;

// The docking of a frame's bars that a bar kit installs in the frame, which owns it for its life.
class CFrameDocking {
public:
    virtual ~CFrameDocking() = default;
    // The bar's docking was enabled: the docking takes it up.
    virtual void OnDockingEnabled(CControlBar* pBar) = 0;
    virtual void DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) = 0;
};

// What a frame's creation hands to OnCreateClient; the program's frames pass none.
struct CCreateContext {};

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    // Creates the window with the resources of nIDResource; the title is the string's first
    // "\n"-separated field. FALSE when the window could not be created (the frame is gone then).
    virtual BOOL LoadFrame(UINT nIDResource,
                           DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    void SetTitle(LPCSTR lpszTitle);
    CString GetTitle() const { return m_strTitle; }
    // Shows the title in the caption; FWS_ADDTOTITLE frames only.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    virtual void ActivateFrame(int nCmdShow = -1);
    // Offers the client area to the children in z-order (WM_SIZEPARENT), then gives what is left
    // to the pane AFX_IDW_PANE_FIRST.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // Makes the pane the active view when it is a view, sends WM_INITIALUPDATE to all
    // descendants and, with bMakeVisible, activates the frame.
    void InitialUpdateFrame(BOOL bMakeVisible);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CFrameWnd* GetActiveFrame() { return this; }

    // The standard bar commands: show or hide the bar whose window id is the command id.
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    CControlBar* GetControlBar(UINT nID);
    // The frame's first bar, docked inside it or floating in a window it owns, that matches.
    CControlBar* FindControlBar(const std::function<bool(CControlBar*)>& match) const;
    void ForEachControlBar(const std::function<void(CControlBar*)>& visit) const;
    // Tells every bar of the frame, docked or floating, that the frame shows another menu.
    void NotifyBarsMenuChanged();
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // Docks the bar on the side of the dock bar nDockBarID (AFX_IDW_DOCKBAR_TOP...), or with 0 on
    // the side its alignment style names, else the first side its docking style allows; with an
    // installed docking, lpRect (screen) says where on that side.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void SetDocking(std::unique_ptr<CFrameDocking> pDocking) { m_pDocking = std::move(pDocking); }
    CFrameDocking* GetDocking() const { return m_pDocking.get(); }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    HMENU m_hMenuDefault = NULL;
    HACCEL m_hAccelTable = NULL;

protected:
    // Creates the window itself; a failure before any message ends the object too.
    virtual BOOL CreateFrame(LPCSTR lpszTitle, DWORD dwStyle, CWnd* pParentWnd, HMENU hMenu,
                             CCreateContext* pContext);
    // Creates what fills the client area; an MDI frame makes its MDI client here.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // Commands of a menu that is opening, each enabled, disabled or checked by its route.
    void UpdateMenuCommands(HMENU hMenu);
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The creation with the context that the frame was created with.
    int OnCreateHelper(LPCREATESTRUCT lpCreateStruct, CCreateContext* pContext);
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    // Sets the caption when it differs from what the frame last set.
    void ShowCaption(LPCSTR lpszCaption);

    CString m_strTitle;
    CString m_strCaption;       // what the frame last put into its caption
    DWORD m_dwFrameStyle = 0;   // the FWS_ styles given at creation
    UINT m_nIDHelp = 0;         // the resource id of LoadFrame
    CView* m_pViewActive = nullptr;
    BOOL m_bTitlePending = FALSE;
    BOOL m_bInRecalcLayout = FALSE;
    std::unique_ptr<CFrameDocking> m_pDocking;

    DECLARE_MESSAGE_MAP()
};

// The side of the frame that DockControlBar(pBar, nDockBarID) docks the bar on, 0 for none.
DWORD AfxDockSide(const CControlBar* pBar, UINT nDockBarID);

// The base of bars that take a band of their frame's client area and update their buttons'
// command state at idle time.
class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    // The bar's size for the layout: by default its window's current size.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Sets the state of the bar's buttons through CCmdUI objects routed from pTarget.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // The frame has just put another menu on its window.
    virtual void OnFrameMenuChanged() {}

    // The sides the bar may dock on; the frame's installed docking takes the bar up.
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }

    DWORD m_dwStyle = 0;        // CBRS_ alignment and border styles
    DWORD m_dwDockStyle = 0;    // CBRS_ALIGN_ sides it may dock on
    CFrameWnd* m_pDockSite = nullptr;

protected:
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
