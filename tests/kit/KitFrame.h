// A small MDI main frame built the way the program builds its own: menu bar, toolbar, status bar,
// docking, command profile and bar state, with a few commands that record what reached them.
#pragma once

#include <string>
#include <vector>

#include "framework/MDI.h"
#include "framework/WinApp.h"
#include "kit/MenuBar.h"
#include "kit/StatusBar.h"
#include "kit/ToolBar.h"

namespace kit_test {

constexpr UINT kMenuBarId = 32793;
constexpr UINT kConnect = 143;
constexpr UINT kProperties = 32794;
constexpr UINT kHelp = 32805;

class KitMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(KitMainFrame)
public:
    CExtMenuControlBar m_wndMenuBar;
    CExtStatusControlBar m_wndStatusBar;
    CExtToolControlBar m_wndToolBar;
    WINDOWPLACEMENT m_wpSaved = {};
    bool stateLoaded = false;
    bool connected = false;
    std::vector<UINT> commands;   // the recorded commands, in order

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL DestroyWindow() override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnProperties() { commands.push_back(kProperties); }
    void OnHelp() { commands.push_back(kHelp); }
    void OnAbout() { commands.push_back(ID_APP_ABOUT); }
    void OnConnect();
    void OnUpdateConnect(CCmdUI* pCmdUI) { pCmdUI->SetCheck(connected); }
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class KitChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(KitChild)
};

// The application object of the kit's tests: its profile is the program's key.
class KitApp : public CWinApp {
public:
    KitApp() : CWinApp("VornMonitor") {}
};
KitApp& App();

// Loads the frame, makes it the application's main window and shows it; false when it could not
// be loaded.
bool ShowFrame(KitMainFrame* frame);
// A new main frame of the class (this one or one derived from it), loaded and shown; the
// application's main window.
template <class Frame = KitMainFrame>
Frame* OpenFrame()
{
    auto* frame = new Frame;
    return ShowFrame(frame) ? frame : nullptr;
}
void CloseFrame(KitMainFrame* frame);
// A child window with the shared child menu and this title.
KitChild* OpenChild(KitMainFrame* frame, const char* title);

// Runs the queue the way the application's message loop does (pre-translation, then translation
// and dispatch), with the idle-time command update whenever the queue is empty.
void Pump(unsigned milliseconds = 50);
// Puts a key message into the queue of the window, as the keyboard would.
void PostKey(HWND hWnd, UINT message, UINT vk, bool alt = false);

}  // namespace kit_test
