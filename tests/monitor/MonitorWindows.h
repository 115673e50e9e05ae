// Monitor windows as the program has them, for the monitor's tests: a main frame (the program's
// CMainFrame with its menu bar) shown on the test display, monitor child frames made through
// the framework's MDI child creation, the application's message loop, and the control's text
// read back with the colour of every run.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "monitor/ChildFrame.h"

namespace monitor_test {

// The one main frame of the test program, made at the first call; the application's main window.
CMainFrame& MainFrame();
// The menu every child window shares (the program's menu 129).
HMENU ChildMenu();
// A new monitor window of the class (a CChildFrame), active, with its settings read.
CChildFrame* OpenMonitor(const CRuntimeClass* pClass = RUNTIME_CLASS(CChildFrame));
// Closes every monitor window that is still open.
void CloseMonitors();
// Destroys the windows of the main frame's window table, which port information made.
void CloseTableWindows();

// Runs the queue as the application's message loop does (pre-translation, then translation and
// dispatch) until done() holds; false when the time ran out first.
bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs = 5000);
void Pump(unsigned milliseconds = 50);
// Puts a key message into the window's queue as the keyboard would.
void PostKey(HWND hWnd, UINT message, UINT vk, bool alt = false);

struct ColourRun {
    std::string text;     // line ends as "\n"
    COLORREF colour;
    bool operator==(const ColourRun& other) const { return text == other.text && colour == other.colour; }
};
std::ostream& operator<<(std::ostream& out, const ColourRun& run);

// The control's text, line ends as "\n".
std::string Text(CRichEditCtrl& control);
// The text cut into runs of one colour (the automatic colour read as the window-text colour);
// the selection is put back.
std::vector<ColourRun> Runs(CRichEditCtrl& control);
CHARRANGE Selection(CRichEditCtrl& control);
// Puts the text at the end of the control, as a user of the control would not be able to.
void Fill(CRichEditCtrl& control, const std::string& text);

}  // namespace monitor_test
