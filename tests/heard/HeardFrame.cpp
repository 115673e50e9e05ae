#include "tests/heard/HeardFrame.h"

#include "app/VornMonitorApp.h"

namespace heard_test {

namespace {

const UINT kMenuBarId = 32793;
const UINT kChildResource = 129;

}  // namespace

IMPLEMENT_DYNAMIC(HeardMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(HeardMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int HeardMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndMenuBar.Create(NULL, this, kMenuBarId, WS_CHILD | WS_VISIBLE | CBRS_TOP))
        return -1;
    m_wndMenuBar.SetMdiWindowPopupName("Window");
    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    if (!CExtControlBar::FrameEnableDocking(this, CBRS_ALIGN_ANY, true))
        return -1;
    DockControlBar(&m_wndMenuBar);
    return 0;
}

BOOL HeardMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (m_wndMenuBar.TranslateMainFrameMessage(pMsg))
        return TRUE;
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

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

HeardMainFrame* OpenMainFrame()
{
    UseProgramRegistryKey();
    auto* frame = new HeardMainFrame;
    if (!frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return nullptr;
    theApp.m_pMainWnd = frame;
    frame->SetWindowPos(nullptr, 30, 30, 900, 600, SWP_NOZORDER);
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    Pump();
    return frame;
}

void CloseMainFrame(HeardMainFrame* frame)
{
    if (frame && ::IsWindow(frame->m_hWnd))
        frame->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    Pump();
}

HMENU ChildMenu()
{
    static HMENU menu = [] {
        HMENU file = ::CreatePopupMenu();
        ::AppendMenuA(file, MF_STRING, ID_FILE_CLOSE, "&Close");
        ::AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
        ::AppendMenuA(file, MF_STRING, ID_FILE_SAVE, "Save...");
        ::AppendMenuA(file, MF_STRING, 32804, "Save as Text...");
        ::AppendMenuA(file, MF_STRING, ID_FILE_PRINT, "Print");
        HMENU edit = ::CreatePopupMenu();
        ::AppendMenuA(edit, MF_STRING, ID_EDIT_COPY, "&Copy\tCtrl+C");
        HMENU window = ::CreatePopupMenu();
        ::AppendMenuA(window, MF_STRING, ID_WINDOW_CASCADE, "&Cascade");
        HMENU bar = ::CreateMenu();
        ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
        ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(window), "&Window");
        return bar;
    }();
    return menu;
}

MheardChild* OpenHeardList(HeardMainFrame* frame)
{
    auto* child = static_cast<MheardChild*>(
        frame->CreateNewChild(RUNTIME_CLASS(MheardChild), kChildResource, ChildMenu(), NULL));
    if (child) {
        child->SetTitle("Mheard");
        child->OnUpdateFrameTitle(TRUE);
    }
    Pump();
    return child;
}

void Pump(unsigned milliseconds)
{
    const ULONGLONG deadline = ::GetTickCount64() + milliseconds;
    do {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (!theApp.PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
        }
        theApp.OnIdle(0);
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
    } while (::GetTickCount64() < deadline);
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
