#include "tests/childframe/OwnerFrame.h"

namespace childframe_test {

IMPLEMENT_DYNAMIC(OwnerFrame, kit_test::KitMainFrame)

OwnerFrame* OpenOwnerFrame()
{
    return kit_test::OpenFrame<OwnerFrame>();
}

void CloseOwnerFrame(OwnerFrame* frame)
{
    kit_test::CloseFrame(frame);
}

HMENU ChildMenu()
{
    static HMENU menu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(129));
    return menu;
}

CMDIChildWnd* OpenChild(CMDIFrameWnd* frame, const CRuntimeClass* pClass, const char* title)
{
    CMDIChildWnd* child = frame->CreateNewChild(pClass, 129, ChildMenu(), NULL);
    if (child) {
        child->SetTitle(title);
        child->OnUpdateFrameTitle(TRUE);
    }
    return child;
}

}  // namespace childframe_test
