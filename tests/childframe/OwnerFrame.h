// The main window of the child frames' tests, in place of the program's main frame: the kit's
// test frame, built with its bars as the program builds its own, as the owner that the child
// frames hand their messages to first.
#pragma once

#include "childframe/PaneChildFrame.h"
#include "tests/kit/KitFrame.h"

namespace childframe_test {

class OwnerFrame : public kit_test::KitMainFrame, public ChildFrameOwner {
    DECLARE_DYNAMIC(OwnerFrame)
public:
    CExtMenuControlBar& MenuBar() override { return m_wndMenuBar; }
};

// A new owner frame, loaded and shown; the application's main window. Null when it failed.
OwnerFrame* OpenOwnerFrame();
// Destroys the owner frame's window with its child windows.
void CloseOwnerFrame(OwnerFrame* frame);

// The menu that the child windows share (menu 129).
HMENU ChildMenu();

// A new child frame of the class, made as the program makes its child windows, with the title.
CMDIChildWnd* OpenChild(CMDIFrameWnd* frame, const CRuntimeClass* pClass, const char* title);

}  // namespace childframe_test
