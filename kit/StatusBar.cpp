#include "kit/StatusBar.h"

#include "framework/Gdi.h"
#include "framework/WinApp.h"
#include "kit/PaintManager.h"

IMPLEMENT_DYNAMIC(CExtStatusControlBar, CStatusBar)

void CExtStatusControlBar::ShowPrompt(CFrameWnd* pFrame, UINT nID)
{
    auto* bar = pFrame ? DYNAMIC_DOWNCAST(CStatusBar, pFrame->GetControlBar(AFX_IDW_STATUS_BAR)) : nullptr;
    if (!bar)
        return;
    CString prompt;
    if (nID)
        prompt.LoadString(nID);
    CString firstLine = prompt.Field(0, '\n');
    bar->SetMessageText(firstLine.IsEmpty() && !nID ? IdleMessage().c_str() : firstLine.GetString());
}

HFONT CExtStatusControlBar::GetBarFont() const
{
    return kit::BarFont();
}

void CExtStatusControlBar::DrawBar(CDC& dc, const CRect& client)
{
    kit::Painter painter = g_PaintManager->PainterFor(dc);
    painter.StatusBackground(client);
    for (int i = 0; i < GetPaneCount(); ++i)
        painter.StatusPane(GetItemRect(i), GetPaneText(i).c_str(), IsPaneEnabled(i));
}
