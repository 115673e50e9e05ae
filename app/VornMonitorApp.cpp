#include "app/VornMonitorApp.h"

CVornMonitorApp theApp;

CVornMonitorApp::CVornMonitorApp() : CWinApp(nullptr) {}

BEGIN_MESSAGE_MAP(CVornMonitorApp, CWinApp)
END_MESSAGE_MAP()
