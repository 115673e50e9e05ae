// A small program written the way the application is: an application object whose InitInstance
// loads an MDI main frame from its resources and opens a child frame with an embedded view; the
// framework's message loop runs it until "Exit" closes the main window.
#include "framework/MDI.h"
#include "framework/View.h"
#include "framework/WinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs a complete MDI program inside one test and checks the order of its life. AfxWinMain calls
// InitInstance, which builds the main frame and posts this message; OnScript then runs from the
// message loop, opens a child, sends it commands and finally posts the exit command. Handlers and
// destructors append to g_events, which the test compares as a whole once the loop has ended. The
// list is never cleared, so the expected sequence holds for a single run in the process.
const UINT kScript = WM_APP + 10;
std::vector<std::string> g_events;

class NoteView : public CView {
    DECLARE_DYNCREATE(NoteView)
public:
    ~NoteView() override { g_events.push_back("~NoteView"); }
    void OnInitialUpdate() override
    {
        g_events.push_back("NoteView::OnInitialUpdate");
        CView::OnInitialUpdate();
    }

protected:
    void OnEditCopy() { g_events.push_back("NoteView::OnEditCopy"); }
    // The view is part of its frame: its final message deletes nothing.
    void OnNcDestroy() { g_events.push_back("NoteView::OnNcDestroy"); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(NoteView, CView)

BEGIN_MESSAGE_MAP(NoteView, CView)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

class NoteFrame : public CMDIChildWnd {
    // CreateNewChild receives only the run-time class, so the frame has to be constructible from
    // it.
    DECLARE_DYNCREATE(NoteFrame)
public:
    ~NoteFrame() override { g_events.push_back("~NoteFrame"); }
    // A member, not a heap object: it is destroyed right after the frame's destructor body, hence
    // "~NoteView" after "~NoteFrame" in the expected events.
    NoteView m_wndView;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        // The base class goes first, then the view is created as a child of the finished frame.
        // Returning -1 from WM_CREATE makes the creation of the window fail.
        if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        return m_wndView.Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this,
                                AFX_IDW_PANE_FIRST, NULL)
                   ? 0
                   : -1;
    }
    // Sent, not posted, so the frame is already deleted when the call returns; nothing after it
    // may touch a member.
    void OnFileClose() { SendMessage(WM_CLOSE); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(NoteFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(NoteFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

class NoteMainFrame : public CMDIFrameWnd {
    // Dynamic creation is not needed here, as InitInstance makes this frame with new.
    DECLARE_DYNAMIC(NoteMainFrame)
public:
    ~NoteMainFrame() override { g_events.push_back("~NoteMainFrame"); }
    HMENU childMenu = NULL;

protected:
    LRESULT OnScript(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(NoteMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(NoteMainFrame, CMDIFrameWnd)
    ON_MESSAGE(kScript, OnScript)
END_MESSAGE_MAP()

class NoteApp : public CWinApp {
public:
    BOOL InitInstance() override;
    int ExitInstance() override
    {
        g_events.push_back("NoteApp::ExitInstance");
        // The offset makes the result recognisable: the 7 that the test expects is 0 from the base
        // class plus 7.
        return CWinApp::ExitInstance() + 7;
    }

protected:
    void OnAppAbout() { g_events.push_back("NoteApp::OnAppAbout"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NoteApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

NoteApp theApp;

BOOL NoteApp::InitInstance()
{
    auto* frame = new NoteMainFrame;
    // No code here deletes the frame; its destructor still has to run when its window goes, which
    // the "~NoteMainFrame" event checks.
    m_pMainWnd = frame;
    if (!frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    frame->childMenu = LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(129));
    frame->ActivateFrame(m_nCmdShow);
    // Posted, so the script runs only when the message loop fetches it, after InitInstance has
    // returned.
    frame->PostMessage(kScript);
    return TRUE;
}

std::string Caption(HWND hWnd)
{
    // Starting with an empty text covers a window without a title; a longer title is cut to 255
    // characters.
    char text[256] = "";
    GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

LRESULT NoteMainFrame::OnScript(WPARAM, LPARAM)
{
    EXPECT_EQ("Main Title", Caption(m_hWnd)) << "the title of string 128";
    EXPECT_EQ(m_hMenuDefault, GetMenu());

    auto* child = static_cast<NoteFrame*>(
        CreateNewChild(RUNTIME_CLASS(NoteFrame), 129, childMenu, NULL));
    EXPECT_NE(nullptr, child);
    // Without this close the message loop would go on for ever and the test would hang instead of
    // failing.
    if (!child)
        return PostMessage(WM_CLOSE), 0;
    EXPECT_TRUE(child->IsKindOf(RUNTIME_CLASS(NoteFrame)));
    EXPECT_EQ(child, MDIGetActive());
    EXPECT_EQ(&child->m_wndView, child->GetActiveView());
    EXPECT_EQ("Child Title", Caption(child->m_hWnd)) << "the second field of string 129";
    EXPECT_EQ(childMenu, GetMenu()) << "the shared menu while a child is active";

    // Commands from the menu reach the child's view and the application object.
    SendMessage(WM_COMMAND, ID_EDIT_COPY);
    SendMessage(WM_COMMAND, ID_APP_ABOUT);
    // "&Close" deletes the frame while the command runs.
    SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    EXPECT_EQ(nullptr, MDIGetActive());
    EXPECT_EQ(m_hMenuDefault, GetMenu()) << "the frame's own menu once no child is active";
    EXPECT_EQ("Main Title", Caption(m_hWnd));

    // "Exit" closes the main window, which ends the message loop.
    PostMessage(WM_COMMAND, ID_APP_EXIT);
    return 0;
}

TEST(ApplicationTest, RunsFromInitInstanceThroughTheMessageLoopToExitInstance)
{
    EXPECT_STREQ("Framework Test", theApp.m_pszAppName) << "the title of string 57344";
    // Blocks until the loop ends, so everything below sees the program after its shutdown.
    int code = AfxWinMain(GetModuleHandleA(NULL), NULL, const_cast<LPSTR>(""), SW_SHOWNORMAL);
    EXPECT_EQ(7, code) << "ExitInstance's result ends the program";
    EXPECT_EQ(nullptr, theApp.m_pMainWnd);
    std::vector<std::string> expected = {
        "NoteView::OnInitialUpdate", "NoteView::OnEditCopy", "NoteApp::OnAppAbout",
        "NoteView::OnNcDestroy",     "~NoteFrame",           "~NoteView",
        "~NoteMainFrame",            "NoteApp::ExitInstance"};
    EXPECT_EQ(expected, g_events);
}

}  // namespace
