// The kit's frame-wide bar operations: enabling docking, the bar commands, and the repaint after
// a change of look.
#include "kit/ControlBar.h"

#include <functional>

#include "kit/DockSite.h"

namespace {

// Every kit bar of the frame, docked or floating.
void ForEachBar(CFrameWnd* pFrame, const std::function<void(CExtControlBar*)>& visit)
{
    pFrame->ForEachControlBar([&visit](CControlBar* bar) {
        if (auto* kitBar = DYNAMIC_DOWNCAST(CExtControlBar, bar))
            visit(kitBar);
    });
}

}  // namespace

bool CExtControlBar::FrameEnableDocking(CFrameWnd* pFrame, DWORD dwDockStyle, bool)
{
    return pFrame && pFrame->m_hWnd && kit::DockSite::Enable(pFrame, dwDockStyle & CBRS_ALIGN_ANY);
}

bool CExtControlBar::DoFrameBarCheckCmd(CFrameWnd* pFrame, UINT nID, bool)
{
    CControlBar* bar = pFrame ? pFrame->GetControlBar(nID) : nullptr;
    if (!bar)
        return false;
    pFrame->ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return true;
}

void CExtControlBar::DoFrameBarCheckUpdate(CFrameWnd* pFrame, CCmdUI* pCmdUI, bool)
{
    CControlBar* bar = pFrame ? pFrame->GetControlBar(pCmdUI->m_nID) : nullptr;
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
