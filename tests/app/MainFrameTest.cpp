// The main frame as start-up makes it: its bars on a first run, the stored placement, the looks,
// the menu bar's command, the state saved at shutdown and the help command.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/MainFrame.h"
#include "app/VornMonitorApp.h"
#include "framework/AfxConstants.h"
#include "kit/PaintManager.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/TestRegistry.h"
#include "tests/app/TabTexts.h"

namespace {

using namespace shell_test;

CRect ClientRectOnScreen(HWND hWnd)
{
    CRect rect;
    GetClientRect(hWnd, &rect);
    // Maps the rectangle as two points, from client to screen coordinates, so it can be compared
    // with what GetWindowRect gives.
    MapWindowPoints(hWnd, NULL, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

CRect WindowRectOf(HWND hWnd)
{
    CRect rect;
    GetWindowRect(hWnd, &rect);
    return rect;
}

// Counts the paintings of the frame and its descendants while it lives.
class PaintCounter {
public:
    explicit PaintCounter(HWND frame)
    {
        // Static because a hook procedure gets no pointer to its object, so only one counter can
        // be in use at a time.
        s_frame = frame;
        s_paints = 0;
        // This kind of hook sees sent messages, not those taken from the queue. It therefore
        // counts paintings forced at once, and not ones that wait for the message loop.
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, OnMessage, NULL, GetCurrentThreadId());
    }
    ~PaintCounter() { UnhookWindowsHookEx(hook_); }
    int paints() const { return s_paints; }

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam)
    {
        auto* message = reinterpret_cast<CWPSTRUCT*>(lParam);
        // The hook code is tested before the message is read, as lParam is only meaningful for
        // HC_ACTION.
        if (code == HC_ACTION && message->message == WM_PAINT &&
            (message->hwnd == s_frame || IsChild(s_frame, message->hwnd)))
            ++s_paints;
        // Passes the call on, so that other hooks on this thread still see it.
        return CallNextHookEx(NULL, code, wParam, lParam);
    }
    static HWND s_frame;
    static int s_paints;
    HHOOK hook_;
};
HWND PaintCounter::s_frame = NULL;
int PaintCounter::s_paints = 0;

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts without stored settings, so what one test saves at shutdown cannot
        // reach the next.
        testing_support::ResetVornRegistry();
        UseProgramKey();
    }
    void TearDown() override
    {
        DestroyMainFrame(frame);
        frame = nullptr;
    }
    void Open(int nCmdShow = SW_SHOWNORMAL)
    {
        frame = LoadMainFrame();
        ASSERT_NE(frame, nullptr);
        // Loading and showing are separate steps: a stored placement is read by the first and
        // applied by the second.
        frame->ActivateFrame(nCmdShow);
        PumpApp(50);
    }
    void Close()
    {
        DestroyMainFrame(frame);
        // Cleared so that TearDown does not destroy the same frame again, and so that a test can
        // load a second one.
        frame = nullptr;
    }
    CMainFrame* frame = nullptr;
};

TEST_F(MainFrameTest, FirstRunDocksMenuBarThenToolbarAtTheTopAndTheStatusBarAtTheBottom)
{
    // Does the steps of Open() by hand because m_wpSaved has to be read between loading and the
    // first activation.
    frame = LoadMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_wpSaved.showCmd, 0u) << "nothing was stored";
    frame->ActivateFrame(SW_SHOWNORMAL);
    PumpApp(50);
    EXPECT_TRUE(IsWindowVisible(frame->m_hWnd));
    EXPECT_FALSE(IsZoomed(frame->m_hWnd));

    EXPECT_EQ(frame->m_wndMenuBar.GetDockSide(), DWORD(CBRS_ALIGN_TOP));
    EXPECT_EQ(frame->m_wndToolBar.GetDockSide(), DWORD(CBRS_ALIGN_TOP));
    CRect client = ClientRectOnScreen(frame->m_hWnd);
    CRect menuBar = WindowRectOf(frame->m_wndMenuBar.m_hWnd);
    CRect toolBar = WindowRectOf(frame->m_wndToolBar.m_hWnd);
    CRect statusBar = WindowRectOf(frame->m_wndStatusBar.m_hWnd);
    // Compares edges instead of fixed positions, so the test holds whatever height the bars take.
    EXPECT_LE(menuBar.bottom, toolBar.top) << "the menu bar's row comes first";
    EXPECT_LE(menuBar.top - client.top, 4);
    EXPECT_EQ(statusBar.bottom, client.bottom);
    EXPECT_EQ(GetDlgCtrlID(frame->m_wndMenuBar.m_hWnd), 32793);
    EXPECT_EQ(GetDlgCtrlID(frame->m_wndToolBar.m_hWnd), 0xE800);
    EXPECT_EQ(GetDlgCtrlID(frame->m_wndStatusBar.m_hWnd), 0xE801);

    ASSERT_EQ(frame->m_wndStatusBar.GetPaneCount(), 4);
    std::vector<UINT> buttons;
    for (const auto& button : frame->m_wndToolBar.GetButtons())
        buttons.push_back(button.id);
    EXPECT_EQ(buttons, (std::vector<UINT>{32794, 57607, 57603, 0, 57634, 0, 143, 0, 57664, 32805}));
    EXPECT_EQ(frame->m_wndMenuBar.GetItemTexts(), (std::vector<std::string>{"&File", "&Edit", "&View", "&Help"}));
    EXPECT_EQ(TextOf(frame->m_hWnd), "VornMonitor");
}

TEST_F(MainFrameTest, TitleUpdatesKeepTheTabStripAboveTheClientInLineWithTheChildren)
{
    Open();
    ASSERT_TRUE(IsWindow(frame->m_wndMDITabs.m_hWnd));
    EXPECT_EQ(frame->m_wndMDITabs.GetItemCount(), 0);

    CMDIChildWnd* child = frame->CreateNewChild(RUNTIME_CLASS(CMDIChildWnd), 129, theApp.mdiMenu, NULL);
    ASSERT_NE(child, nullptr);
    child->SetTitle("Port One");
    // The refresh of the child's title is what makes the frame update its tabs.
    child->OnUpdateFrameTitle(TRUE);
    PumpApp(50);
    EXPECT_EQ(TabTexts(frame->m_wndMDITabs), (std::vector<std::string>{"Port One"}));
    CRect strip = WindowRectOf(frame->m_wndMDITabs.m_hWnd);
    CRect client = WindowRectOf(frame->m_hWndMDIClient);
    CRect toolBar = WindowRectOf(frame->m_wndToolBar.m_hWnd);
    EXPECT_LE(toolBar.bottom, strip.top);
    // The strip's centre is compared, not its bottom edge, because the strip overlaps the client
    // by a few rows.
    EXPECT_LT(strip.CenterPoint().y, client.top) << "the tabs are on top of the client area";

    child->SendMessage(WM_CLOSE);
    PumpApp(50);
    EXPECT_EQ(frame->m_wndMDITabs.GetItemCount(), 0);
}

// The commands of a menu and its popups, in order.
void CollectCommands(HMENU menu, std::vector<UINT>& commands)
{
    // Goes depth first: a popup adds its own commands in its place and is not listed itself.
    // Separators have the id 0 and are left out.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU popup = GetSubMenu(menu, i))
            CollectCommands(popup, commands);
        else if (GetMenuItemID(menu, i) != 0)
            commands.push_back(GetMenuItemID(menu, i));
    }
}

TEST_F(MainFrameTest, EveryMenuCommandShowsAPromptInTheStatusBar)
{
    Open();
    std::vector<UINT> commands;
    CollectCommands(frame->m_hMenuDefault, commands);
    CollectCommands(theApp.mdiMenu ? theApp.mdiMenu : LoadMenuA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(129)),
                    commands);
    // Fixes the number of commands, so that a menu that failed to load cannot make the loop below
    // pass by checking nothing.
    ASSERT_EQ(commands.size(), 13u + 16u);
    for (UINT id : commands) {
        CExtStatusControlBar::ShowPrompt(frame, id);
        std::string prompt = frame->m_wndStatusBar.GetPaneText(0);
        // "Ready" is the idle text, so finding it here means that the command has no prompt of its
        // own.
        EXPECT_FALSE(prompt.empty() || prompt == "Ready") << "command " << id;
    }
    // The id 0 stands for no command and brings the idle text back.
    CExtStatusControlBar::ShowPrompt(frame, 0);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "Ready");
}

TEST_F(MainFrameTest, AcceleratorsGiveNewAndCopyWithControlKeys)
{
    Open();
    // Room for more keys than expected, so that a third accelerator would show in the count.
    ACCEL keys[8];
    ASSERT_EQ(CopyAcceleratorTableA(frame->m_hAccelTable, keys, 8), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(keys[i].fVirt, FVIRTKEY | FCONTROL) << keys[i].cmd;
    EXPECT_EQ(keys[0].key, 'N');
    EXPECT_EQ(keys[0].cmd, 57600);
    EXPECT_EQ(keys[1].key, 'C');
    EXPECT_EQ(keys[1].cmd, 57634);
}

TEST_F(MainFrameTest, StoredPlacementAppliesAtTheFirstActivationOnly)
{
    Open();
    // A window 600 wide and 460 high, at a place the system is unlikely to pick by itself.
    const CRect placed(90, 70, 690, 530);
    frame->MoveWindow(placed.left, placed.top, placed.Width(), placed.Height());
    // Closing the frame stores its placement, which the second frame then reads.
    Close();

    frame = LoadMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_wpSaved.showCmd, UINT(SW_SHOWNORMAL));
    // Asks for a maximised window on purpose: the stored normal state has to win.
    frame->ActivateFrame(SW_SHOWMAXIMIZED);
    PumpApp(50);
    EXPECT_FALSE(IsZoomed(frame->m_hWnd)) << "the stored show command, not the argument";
    EXPECT_EQ(WindowRectOf(frame->m_hWnd), placed);
    // The stored placement is used up by the first activation; 0 marks it as absent, which is why
    // the next activation follows its argument.
    EXPECT_EQ(frame->m_wpSaved.showCmd, 0u);

    frame->ActivateFrame(SW_SHOWMAXIMIZED);
    PumpApp(50);
    EXPECT_TRUE(IsZoomed(frame->m_hWnd)) << "a second activation takes its argument";
}

struct LookCase {
    int setting;   // -1: no value stored
    const CRuntimeClass* look;
    // True when loading the frame installs another paint manager than the one its constructor
    // chose.
    bool replaced;
};

class LookAtStartTest : public MainFrameTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookAtStartTest, SettingChoosesTheLookWhenTheFrameIsMade)
{
    const LookCase& c = GetParam();
    // With -1 nothing is written, which tests the default for a missing value.
    if (c.setting >= 0)
        WriteSetting("GUIINTERFACE", DWORD(c.setting));
    // Made by hand and not with Open(), to see the manager between the constructor and LoadFrame.
    // The constructor installs the Office 2003 look, and the setting takes effect in LoadFrame.
    frame = new CMainFrame;
    theApp.m_pMainWnd = frame;
    CExtPaintManager* constructed = g_PaintManager.GetInstalled();
    EXPECT_STREQ(constructed->GetRuntimeClass()->m_lpszClassName, "CExtPaintManagerOffice2003");
    ASSERT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    CExtPaintManager* installed = g_PaintManager.GetInstalled();
    EXPECT_EQ(installed->GetRuntimeClass(), c.look);
    // Compares the objects, not their classes: when the setting names the look already in place,
    // the same manager must stay.
    EXPECT_EQ(installed != constructed, c.replaced);
}

// The values 1, 2 and 3 name a look. With 0 or 4 the look from the constructor stays, just as with
// no value at all.
INSTANTIATE_TEST_SUITE_P(Settings, LookAtStartTest,
                         ::testing::Values(LookCase{-1, RUNTIME_CLASS(CExtPaintManagerOffice2003), false},
                                           LookCase{2, RUNTIME_CLASS(CExtPaintManagerOffice2003), false},
                                           LookCase{1, RUNTIME_CLASS(CExtPaintManagerXP), true},
                                           LookCase{3, RUNTIME_CLASS(CExtPaintManagerStudio2005), true},
                                           LookCase{0, RUNTIME_CLASS(CExtPaintManagerOffice2003), false},
                                           LookCase{4, RUNTIME_CLASS(CExtPaintManagerOffice2003), false}));

TEST_F(MainFrameTest, LookSwitchRedrawsTheFrameAndTheSameLookAgainChangesNothing)
{
    Open();
    struct Step {
        int setting;
        const CRuntimeClass* look;
        bool switched;
    };
    // The steps build on each other, so their order matters: 0 and 4 name no look and leave the XP
    // one from the step before.
    const Step steps[] = {
        {3, RUNTIME_CLASS(CExtPaintManagerStudio2005), true},
        {3, RUNTIME_CLASS(CExtPaintManagerStudio2005), false},
        {1, RUNTIME_CLASS(CExtPaintManagerXP), true},
        {1, RUNTIME_CLASS(CExtPaintManagerXP), false},
        {0, RUNTIME_CLASS(CExtPaintManagerXP), false},
        {4, RUNTIME_CLASS(CExtPaintManagerXP), false},
        {2, RUNTIME_CLASS(CExtPaintManagerOffice2003), true},
        {2, RUNTIME_CLASS(CExtPaintManagerOffice2003), false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("GUIINTERFACE " + std::to_string(step.setting));
        WriteSetting("GUIINTERFACE", DWORD(step.setting));
        // Lets paintings still due from the previous step finish before the counter starts.
        PumpApp(20);
        CExtPaintManager* before = g_PaintManager.GetInstalled();
        PaintCounter counter(frame->m_hWnd);
        frame->SetGuiInterface();
        CExtPaintManager* after = g_PaintManager.GetInstalled();
        EXPECT_EQ(after->GetRuntimeClass(), step.look);
        EXPECT_EQ(after != before, step.switched);
        if (step.switched)
            EXPECT_GT(counter.paints(), 2) << "the frame and its bars are painted at once";
        else
            EXPECT_EQ(counter.paints(), 0);
    }
}

TEST_F(MainFrameTest, PropertiesAppliesTheLookAfterOkOnlyAndNothingWhenItIsInstalledAlready)
{
    Open();
    struct Step {
        int radio;         // the look button pressed
        int closing;       // IDOK or IDCANCEL
        const CRuntimeClass* look;
        bool installed;    // a new manager was installed
    };
    // Each step starts from the look the previous one left. Cancel in the second step keeps Studio
    // 2005, so OK on that same look in the third finds it installed and puts in no new manager.
    const Step steps[] = {
        {1008, IDOK, RUNTIME_CLASS(CExtPaintManagerStudio2005), true},
        {1006, IDCANCEL, RUNTIME_CLASS(CExtPaintManagerStudio2005), false},
        {1008, IDOK, RUNTIME_CLASS(CExtPaintManagerStudio2005), false},
        {1006, IDOK, RUNTIME_CLASS(CExtPaintManagerXP), true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("look button " + std::to_string(step.radio) + (step.closing == IDOK ? " OK" : " Cancel"));
        CExtPaintManager* before = g_PaintManager.GetInstalled();
        // Has to be waiting before the command is sent, because SendMessage returns only after the
        // modal dialog has closed.
        DialogUser user("VornMonitor Properties", [&](HWND dialog) {
            // Both clicks are posted, and the queue keeps their order: the look is chosen before
            // the dialog closes.
            PostMessageA(GetDlgItem(dialog, step.radio), BM_CLICK, 0, 0);
            PostMessageA(GetDlgItem(dialog, step.closing), BM_CLICK, 0, 0);
        });
        frame->SendMessage(WM_COMMAND, 32794);
        ASSERT_TRUE(user.Found());
        CExtPaintManager* after = g_PaintManager.GetInstalled();
        EXPECT_EQ(after->GetRuntimeClass(), step.look);
        EXPECT_EQ(after != before, step.installed);
    }
}

TEST_F(MainFrameTest, MenuBarCommandHidesAndShowsTheMenuBarWithItsCheckMark)
{
    Open();
    HWND menuBar = frame->m_wndMenuBar.m_hWnd;
    // The View menu is the third popup, after File and Edit.
    HMENU view = GetSubMenu(frame->m_hMenuDefault, 2);
    ASSERT_EQ(GetMenuItemID(view, 0), 32793u);
    // The bar is visible at the start, so the first command hides it and the second shows it
    // again.
    for (bool visibleAfter : {false, true}) {
        frame->SendMessage(WM_COMMAND, 32793);
        PumpApp(30);
        EXPECT_EQ(IsWindowVisible(menuBar) != FALSE, visibleAfter);
        // The check mark is only refreshed when the popup is about to open, so that message is
        // sent by hand; its lParam is the popup's position.
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), 2);
        UINT state = GetMenuState(view, 32793, MF_BYCOMMAND);
        EXPECT_EQ((state & MF_CHECKED) != 0, visibleAfter);
        EXPECT_EQ(state & MF_GRAYED, 0u);
    }
}

TEST_F(MainFrameTest, DestroyWithoutHostConnectionStillSavesBarAndCommandState)
{
    Open();
    ASSERT_EQ(frame->m_pSocket, nullptr);
    // Checked before closing, to prove that the values found afterwards were written by the
    // destruction and not earlier.
    EXPECT_FALSE(HasStoredValue("KITBARS\\VornMonitor", "Placement"));
    Close();
    EXPECT_TRUE(HasStoredValue("KITBARS\\VornMonitor", "Placement"));
    // The name ends in the menu bar's control id.
    EXPECT_TRUE(HasStoredValue("KITBARS\\VornMonitor", "Bar32793"));
    EXPECT_TRUE(HasStoredValue("KITCOMMANDS", "VornMonitor"));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

TEST_F(MainFrameTest, DestroyDisconnectsFromTheHostFirst)
{
    // Listens before the frame connects; its port goes into the settings, where the program looks
    // for its host.
    testing_support::LoopbackListener listener;
    WriteSetting("ComputerName", "127.0.0.1");
    WriteSetting("Port", listener.Port());
    Open();
    frame->ConnectCvn();
    SOCKET host = listener.Accept();
    ASSERT_NE(host, INVALID_SOCKET);
    ASSERT_NE(frame->m_pSocket, nullptr);
    Close();
    DWORD timeout = 5000;
    // Without a limit, recv would wait for ever if the frame left the connection open. With it,
    // the call fails after five seconds and the check below reports it.
    setsockopt(host, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
    char byte;
    int received;
    do
        received = recv(host, &byte, 1, 0);   // the port-information request, then the end
    while (received > 0);
    EXPECT_EQ(received, 0) << "the host sees the connection end";
    closesocket(host);
    EXPECT_TRUE(HasStoredValue("KITBARS\\VornMonitor", "Placement"));
}

// The shell's "open" verb for web pages, replaced for the test by a command that writes the path
// it was given into a file. (The prefix's system classes: Wine reads no per-user classes here.)
class RecordedOpen {
public:
    explicit RecordedOpen(const std::string& record) : record_(record)
    {
        // Removes a record left by an earlier run, which would otherwise be taken for a page
        // opened now.
        DeleteFileA(record_.c_str());
        std::string command = "cmd.exe /c echo %1> \"" + record_ + "\"";
        // The size of a registry string includes its terminator, hence the + 1; the 13 below is
        // the 12 letters of the name and its terminator.
        RegSetKeyValueA(HKEY_CLASSES_ROOT, kCommandKey, NULL, REG_SZ, command.c_str(), DWORD(command.size() + 1));
        RegSetKeyValueA(HKEY_CLASSES_ROOT, ".html", NULL, REG_SZ, "VornTestPage", 13);
    }
    ~RecordedOpen()
    {
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "VornTestPage");
        RegDeleteTreeA(HKEY_CLASSES_ROOT, ".html");
        DeleteFileA(record_.c_str());
    }
    // What the command wrote, once it has written it.
    std::string Opened(unsigned timeoutMs)
    {
        std::string text;
        // The command runs in another process, so the file is opened anew at each check until it
        // has a first line.
        PumpAppUntil(
            [&] {
                std::ifstream in(record_);
                std::getline(in, text);
                return !text.empty();
            },
            timeoutMs);
        // The line that echo writes can end in a space or a carriage return, which are not part of
        // the path.
        while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        // Empty when the time ran out, which is how a test sees that nothing was opened.
        return text;
    }

private:
    static constexpr const char* kCommandKey = "VornTestPage\\shell\\open\\command";
    std::string record_;
};

std::string CurrentDirectory()
{
    char directory[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof directory, directory);
    return directory;
}

class HelpTest : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        start_ = CurrentDirectory();
        // An absolute path, so the record stays in one place when a test changes the current
        // directory.
        record_ = start_ + "\\opened.txt";
    }
    void TearDown() override
    {
        // Goes back first, so that the next test's relative folders are again made under the
        // starting directory.
        SetCurrentDirectoryA(start_.c_str());
        MainFrameTest::TearDown();
    }
    std::string start_, record_;
};

TEST_F(HelpTest, HelpOpensTheIndexPageUnderTheCurrentDirectory)
{
    CreateDirectoryA("helpcase", NULL);
    CreateDirectoryA("helpcase\\help", NULL);
    // The temporary stream closes at the end of the statement, so the page is on disk before the
    // command looks for it.
    std::ofstream("helpcase\\help\\index.html") << "<html></html>";
    RecordedOpen open(record_);
    Open();
    // Changed after the frame is open, which shows that the help command takes the directory
    // current when it runs.
    ASSERT_TRUE(SetCurrentDirectoryA("helpcase"));
    const std::string expected = CurrentDirectory() + "\\help\\index.html";
    frame->SendMessage(WM_COMMAND, 32805);
    EXPECT_EQ(open.Opened(10000), expected);
}

// The path asked for holds two backslashes after the drive (see the help path's own test); the
// shell resolves it to the page.
TEST_F(HelpTest, HelpAtADriveRootOpensTheRootsHelpPage)
{
    // A folder that is already there is accepted too, as only the page in it matters.
    ASSERT_TRUE(CreateDirectoryA("C:\\help", NULL) || GetLastError() == ERROR_ALREADY_EXISTS);
    std::ofstream("C:\\help\\index.html") << "<html></html>";
    RecordedOpen open(record_);
    Open();
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
    frame->SendMessage(WM_COMMAND, 32805);
    EXPECT_EQ(open.Opened(10000), "C:\\help\\index.html");
    DeleteFileA("C:\\help\\index.html");
    // RemoveDirectory only removes an empty folder, so one that held other files stays.
    RemoveDirectoryA("C:\\help");
}

TEST_F(HelpTest, WithoutHelpPagesNothingIsOpened)
{
    CreateDirectoryA("nohelp", NULL);
    RecordedOpen open(record_);
    Open();
    ASSERT_TRUE(SetCurrentDirectoryA("nohelp"));
    frame->SendMessage(WM_COMMAND, 32805);
    // Waits out the full time, since an absence can only be seen by waiting.
    EXPECT_EQ(open.Opened(1500), "");
    EXPECT_TRUE(IsWindow(frame->m_hWnd));
}

}  // namespace
