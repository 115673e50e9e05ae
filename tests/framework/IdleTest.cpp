// The message loop's idle pass: it runs again after a message that may change a command's state,
// but not after a mouse move that leaves the pointer where it was.
#include "framework/WinApp.h"
#include "framework/Wnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Posts the next message of its script whenever the loop has finished an idle pass, and records
// the idle counts that the loop passes.
class ScriptedApp : public CWinApp {
public:
    ScriptedApp() : CWinApp("Idle Test") {}
    std::vector<LONG> idleCounts;
    std::vector<UINT> script;

    BOOL InitInstance() override { return target.CreateEx(0, NULL, "target", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0); }
    BOOL OnIdle(LONG lCount) override
    {
        idleCounts.push_back(lCount);
        BOOL more = CWinApp::OnIdle(lCount);
        if (!more) {
            UINT next = next_ < script.size() ? script[next_++] : WM_QUIT;
            if (next == WM_QUIT)
                ::PostQuitMessage(0);
            else
                target.PostMessage(next);
        }
        return more;
    }
    int ExitInstance() override
    {
        target.DestroyWindow();
        return CWinApp::ExitInstance();
    }

private:
    CWnd target;
    size_t next_ = 0;
};

ScriptedApp theApp;

TEST(IdleTest, AMouseMoveThatDoesNotMoveThePointerLeavesTheIdlePassAlone)
{
    // Posted mouse moves all carry the pointer's position, which does not change meanwhile.
    theApp.script = {WM_MOUSEMOVE, WM_MOUSEMOVE, WM_MOUSEMOVE, WM_APP, WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_NCMOUSEMOVE};
    AfxWinMain(GetModuleHandleA(NULL), NULL, const_cast<LPSTR>(""), SW_HIDE);
    std::vector<LONG> expected = {
        0, 1,      // at start
        0, 1,      // the first mouse move
        2, 3,      // two more at the same point go on counting
        0, 1,      // any other message starts the pass again
        2,         // the same point still
        0, 1,      // a mouse move over another part of the window is news
        2,
    };
    EXPECT_EQ(expected, theApp.idleCounts);
}

}  // namespace
