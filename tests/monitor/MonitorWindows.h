// Monitor windows as the program has them, for the monitor's tests: a main frame with its menu
// bar shown on the test display as the monitors' owner, recording what they ask of it; monitor
// child frames made through the framework's MDI child creation, the application's message loop,
// and the control's text read back with the colour of every run.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "monitor/ChildFrame.h"
#include "monitor/MonitorOwner.h"
#include "tests/childframe/OwnerFrame.h"

namespace monitor_test {

// The monitors' owner, in place of the program's main frame: it notes every call of theirs.
class MonitorsOwner : public childframe_test::OwnerFrame, public MonitorOwner {
public:
    // What a monitor asked, in order: 'b' and 'e' the begin and end of a modal command, 'h' a
    // close request, 'c' the window's going.
    struct Call {
        char what;
        CMDIChildWnd* monitor;
        bool operator==(const Call& other) const { return what == other.what && monitor == other.monitor; }
    };

    bool HoldClose(CMDIChildWnd* pMonitor) override;
    void OnChildClosed(CMDIChildWnd* pChild) override;

    std::vector<Call> calls;
    bool holdCloses = false;  // the answer to every close request

private:
    void BeginModalCommand(CMDIChildWnd* pMonitor) override;
    void EndModalCommand(CMDIChildWnd* pMonitor) override;
};
std::ostream& operator<<(std::ostream& out, const MonitorsOwner::Call& call);

// The application object of the test program.
CWinApp& App();
// The one main frame of the test program, made at the first call; the application's main window.
MonitorsOwner& MainFrame();
using childframe_test::ChildMenu;
// A new monitor window of the class (a CChildFrame), active, with its settings read.
CChildFrame* OpenMonitor(const CRuntimeClass* pClass = RUNTIME_CLASS(CChildFrame));
// Closes every monitor window that is still open.
void CloseMonitors();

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
