// Command targets: objects with a message map that commands are routed to, and the command-update
// object through which handlers enable and check menu items and bar buttons.
#pragma once

#include <windows.h>

#include "framework/MessageMap.h"
#include "framework/Object.h"

class CCmdTarget;

// Filled by OnCmdMsg instead of calling the handler, to learn whether one exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    fw::GenericHandler pmf;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Offers a command (nCode CN_COMMAND or a control notification), a command update
    // (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) or a notification (pExtra a fw::NotifyCall) to
    // this object's message map. TRUE when a handler took it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const fw::MessageMap* GetThisMessageMap();
    virtual const fw::MessageMap* GetMessageMap() const;
};

// The state of one command's user-interface element (a menu item by its position in a menu, or a
// window such as a bar's button), which update handlers set through Enable and SetCheck.
class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);

    // Lets the update go on to the next target on the route after this handler.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the route that starts at pTarget for an update handler; when there is none, the
    // element is enabled if some target handles the command, else (bDisableIfNoHandler) disabled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;          // position in m_hMenu
    HMENU m_hMenu = NULL;       // the menu that holds the item, or NULL
    CWnd* m_pOther = nullptr;   // the window that shows the command, or null
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};
