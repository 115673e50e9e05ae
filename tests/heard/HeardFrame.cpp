#include "tests/heard/HeardFrame.h"

#include "app/VornMonitorApp.h"
#include "res/resource.h"
#include "tests/support/AppPump.h"

namespace heard_test {

void UseProgramRegistryKey()
{
    if (!theApp.m_pszRegistryKey)
        theApp.SetRegistryKey("VornMonitor");
}

std::string ProfileSectionPath(const char* section)
{
    UseProgramRegistryKey();
    return std::string("Software\\") + theApp.m_pszRegistryKey + "\\" + theApp.m_pszProfileName + "\\" +
           section;
}

CMainFrame* OpenMainFrame()
{
    UseProgramRegistryKey();
    auto* frame = new CMainFrame;
    theApp.m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return nullptr;
    frame->SetWindowPos(nullptr, 30, 30, 900, 600, SWP_NOZORDER);
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    Pump();
    return frame;
}

void CloseMainFrame(CMainFrame* frame)
{
    if (frame && ::IsWindow(frame->m_hWnd))
        frame->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    Pump();
}

HMENU ChildMenu()
{
    static HMENU menu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_CHILDFRAME));
    return menu;
}

MheardChild* OpenHeardList(CMainFrame* frame)
{
    auto* child = static_cast<MheardChild*>(
        frame->CreateNewChild(RUNTIME_CLASS(MheardChild), IDR_CHILDFRAME, ChildMenu(), NULL));
    if (child) {
        child->SetTitle("Mheard");
        child->OnUpdateFrameTitle(TRUE);
    }
    Pump();
    return child;
}

void Pump(unsigned milliseconds)
{
    testing_support::PumpAppFor(theApp, milliseconds);
}

HWND ListOf(MheardChild* child)
{
    return ::GetDlgItem(child->m_wndView.m_hWnd, MheardView::kListId);
}

int RowCount(HWND list)
{
    return static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

std::string Cell(HWND list, int row, int column)
{
    char text[256] = "";
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

std::vector<std::string> Column(HWND list, int column)
{
    std::vector<std::string> cells;
    for (int row = 0; row < RowCount(list); ++row)
        cells.push_back(Cell(list, row, column));
    return cells;
}

void ClickColumn(HWND list, int column)
{
    auto header = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
    RECT rect = {};
    ::SendMessageA(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&rect));
    const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    ::SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(header, WM_LBUTTONUP, 0, at);
}

}  // namespace heard_test
