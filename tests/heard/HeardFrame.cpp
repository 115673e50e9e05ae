/*
 * Puts the shared frame and message-pump helpers into the terms of the heard list and reads its
 * list control through window messages. A test opens the main frame, opens the heard list in it,
 * takes the list's handle from ListOf and passes that to the row, cell and click functions.
 */
#include "tests/heard/HeardFrame.h"

#include "tests/support/AppPump.h"

namespace heard_test {

void UseProgramRegistryKey()
{
    CWinApp& app = kit_test::App();
    // A key that is already set is kept, so this may be called repeatedly.
    if (!app.m_pszRegistryKey)
        app.SetRegistryKey("VornMonitor");
}

std::string ProfileSectionPath(const char* section)
{
    // The path is built from the registry key, so the key has to be set first.
    UseProgramRegistryKey();
    const CWinApp& app = kit_test::App();
    return std::string("Software\\") + app.m_pszRegistryKey + "\\" + app.m_pszProfileName + "\\" + section;
}

OwnerFrame* OpenMainFrame()
{
    OwnerFrame* frame = childframe_test::OpenOwnerFrame();
    if (frame) {
        // A fixed size keeps the layout independent of the system's default placement.
        frame->SetWindowPos(nullptr, 30, 30, 900, 600, SWP_NOZORDER);
        Pump();
    }
    return frame;
}

void CloseMainFrame(OwnerFrame* frame)
{
    childframe_test::CloseOwnerFrame(frame);
}

MheardChild* OpenHeardList(OwnerFrame* frame)
{
    auto* child = static_cast<MheardChild*>(childframe_test::OpenChild(frame, RUNTIME_CLASS(MheardChild), "Mheard"));
    Pump();
    return child;
}

bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs)
{
    return testing_support::PumpAppUntil(kit_test::App(), done, timeoutMs);
}

void Pump(unsigned milliseconds)
{
    testing_support::PumpAppFor(kit_test::App(), milliseconds);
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
    // The message takes the row from its parameter, but the column and the buffer from this
    // structure.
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
    // The middle of the title stays clear of the dividers at its edges, where a click would start
    // resizing the column instead.
    const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    ::SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(header, WM_LBUTTONUP, 0, at);
}

}  // namespace heard_test
