// What the monitor and heard-list child frames share: their window class and the main frame's
// menu bar getting the first look at their messages.
#pragma once

#include "framework/MDI.h"

namespace ChildFrames {

// Completes a child frame's creation values after CMDIChildWnd::PreCreateWindow accepted them:
// no client edge, and the one window class of both child frames (no cursor, brush or icon, so
// that the frame's icon comes from WM_SETICON).
void PrepareCreateStruct(CREATESTRUCT& cs);

// Offers a message for a window inside a child frame to the main frame's menu bar first; TRUE
// when the menu bar used it for access to the menus.
BOOL MenuBarTakesMessage(MSG* pMsg);

}  // namespace ChildFrames
