/*
 * Looks commands up in an object's message map and either calls the handler found or only reports
 * it. CCmdUI::DoUpdate uses both ways: it first runs the update handler, then may ask whether the
 * command has a handler at all. The answer reaches a menu item or a window through Enable.
 */
#include "framework/CmdTarget.h"

#include "framework/Wnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const fw::MessageMap* CCmdTarget::GetThisMessageMap()
{
    // The all-zero entry ends the table, and the null base map ends the chain of maps.
    static const fw::MessageEntry entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const fw::MessageMap map = {nullptr, entries};
    return &map;
}

const fw::MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    UINT message = WM_COMMAND;
    UINT code = static_cast<UINT>(nCode);
    // A notification carries WM_NOTIFY in the high word and its code in the low one.
    // CN_UPDATE_COMMAND_UI is -1, whose high word is 0xFFFF, so it stays a WM_COMMAND lookup.
    if (HIWORD(code) == WM_NOTIFY) {
        message = WM_NOTIFY;
        code = LOWORD(code);
    }
    const fw::MessageEntry* entry = fw::FindEntry(GetMessageMap(), message, code, nID);
    if (!entry)
        return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = entry->handler;
        return TRUE;
    }
    fw::HandlerCall call = {message, 0, 0, nID, pExtra, 0};
    return entry->invoke(this, entry->handler, call);
}

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    if (m_hMenu) {
        EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    } else if (m_pOther) {
        EnableWindow(m_pOther->m_hWnd, bOn);
    }
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_hMenu) {
        CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther) {
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    m_bEnableChanged = FALSE;
    m_bContinueRouting = FALSE;
    BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // An Enable call made by a handler that passed the update on still stands, because
    // m_bEnableChanged is then set.
    if (!handled && bDisableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        // Passing info makes OnCmdMsg report the handler without running the command.
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}
