#include "app/MainFrame.h"

#include "res/resource.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_CONNECT_CVN, OnConnectCvn)
    ON_UPDATE_COMMAND_UI(ID_CONNECT_CVN, OnUpdateConnectCvn)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;
