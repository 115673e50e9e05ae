// The application object, whose profile holds the settings that every room reads and writes.
#pragma once

#include "framework/WinApp.h"

class CMDIChildWnd;

class CVornMonitorApp : public CWinApp {
public:
    CVornMonitorApp();

    // Starts the system services, the splash, the main frame and the connection to the host.
    BOOL InitInstance() override;

    // A new child window of the main frame: the heard list, or else a monitor; null when it
    // cannot be created.
    CMDIChildWnd* CreateChild(bool heardList);

    // The menu and accelerators that every child window gets (loaded at start-up).
    HMENU mdiMenu = NULL;
    HACCEL mdiAccel = NULL;

protected:
    void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};

extern CVornMonitorApp theApp;
