// The kit's frame-wide bar operations: enabling docking, the bar commands, and the repaint after
// a change of look.
#include "kit/ControlBar.h"

#include <functional>

#include "kit/DockSite.h"

namespace {

// Every kit bar of the frame: its descendants and the bars floating in its tool windows.
void ForEachBar(CFrameWnd* pFrame, const std::function<void(CExtControlBar*)>& visit)
{
    struct Walk {
        static BOOL CALLBACK Visit(HWND hWnd, LPARAM param)
        {
            auto& visitor = *reinterpret_cast<const std::function<void(CExtControlBar*)>*>(param);
            if (auto* bar = DYNAMIC_DOWNCAST(CExtControlBar, CWnd::FromHandlePermanent(hWnd)))
                visitor(bar);
            return TRUE;
        }
    };
    ::EnumChildWindows(pFrame->m_hWnd, &Walk::Visit, reinterpret_cast<LPARAM>(&visit));
    if (kit::DockSite* site = kit::DockSite::For(pFrame))
        for (CExtControlBar* bar : site->Bars())
            if (bar->IsFloating())
                visit(bar);
}

CControlBar* FindBar(CFrameWnd* pFrame, UINT nID)
{
    CControlBar* found = nullptr;
    ForEachBar(pFrame, [&](CExtControlBar* bar) {
        if (!found && static_cast<UINT>(bar->GetDlgCtrlID()) == nID)
            found = bar;
    });
    return found ? found : pFrame->GetControlBar(nID);
}

}  // namespace

bool CExtControlBar::FrameEnableDocking(CFrameWnd* pFrame, DWORD dwDockStyle, bool)
{
    return pFrame && pFrame->m_hWnd && kit::DockSite::Enable(pFrame, dwDockStyle & CBRS_ALIGN_ANY);
}

bool CExtControlBar::DoFrameBarCheckCmd(CFrameWnd* pFrame, UINT nID, bool)
{
    CControlBar* bar = pFrame ? FindBar(pFrame, nID) : nullptr;
    if (!bar)
        return false;
    pFrame->ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return true;
}

void CExtControlBar::DoFrameBarCheckUpdate(CFrameWnd* pFrame, CCmdUI* pCmdUI, bool)
{
    CControlBar* bar = pFrame ? FindBar(pFrame, pCmdUI->m_nID) : nullptr;
    if (!bar) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(bar->IsVisible());
}

void CExtControlBar::stat_RedrawFloatingFrames(CFrameWnd* pFrame)
{
    if (!pFrame)
        return;
    ForEachBar(pFrame, [](CExtControlBar* bar) {
        if (kit::FloatingFrame* floating = bar->GetFloatingFrame())
            ::RedrawWindow(floating->m_hWnd, NULL, NULL,
                           RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    });
}

void CExtControlBar::stat_RecalcBarMetrics(CFrameWnd* pFrame)
{
    if (!pFrame)
        return;
    ForEachBar(pFrame, [](CExtControlBar* bar) {
        bar->OnLookChanged();
        if (kit::FloatingFrame* floating = bar->GetFloatingFrame())
            floating->FitToBar();
        bar->Invalidate(FALSE);
    });
    pFrame->RecalcLayout();
    ::RedrawWindow(pFrame->m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
