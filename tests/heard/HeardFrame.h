// A small MDI main frame for the heard list's tests and benchmark: a menu bar like the
// program's, the child windows' menu with the commands that monitors offer, and the heard list
// created the way port information creates it.
#pragma once

#include <string>
#include <vector>

#include "framework/MDI.h"
#include "heard/MheardChild.h"
#include "kit/MenuBar.h"

namespace heard_test {

class HeardMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(HeardMainFrame)
public:
    CExtMenuControlBar m_wndMenuBar;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};

// Gives the application the program's registry key, as start-up does.
void UseProgramRegistryKey();
// The path below HKEY_CURRENT_USER of a section of the application's profile.
std::string ProfileSectionPath(const char* section);

// A new main frame, shown; the application's main window.
HeardMainFrame* OpenMainFrame();
void CloseMainFrame(HeardMainFrame* frame);

// The menu that the child windows share: "&File" (Close, Save, Save as Text, Print), "&Edit"
// (Copy) and "&Window".
HMENU ChildMenu();

// A heard list in the frame, titled "Mheard"; null when it could not be created.
MheardChild* OpenHeardList(HeardMainFrame* frame);

// Runs the queue as the application's message loop does: pre-translation, then translation and
// dispatch, and the idle-time update when the queue is empty.
void Pump(unsigned milliseconds = 30);

// The heard list's report list.
HWND ListOf(MheardChild* child);
int RowCount(HWND list);
std::string Cell(HWND list, int row, int column);
std::vector<std::string> Column(HWND list, int column);
// Clicks the column's title with the mouse messages a click sends to the header.
void ClickColumn(HWND list, int column);

}  // namespace heard_test
