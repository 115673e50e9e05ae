// The main frame's window table against real child windows in a real MDI client: port
// information builds the heard list, "All Ports" and one monitor per port; monitored frames
// reach them; while a monitor command's modal dialog is open, a port information and the closes
// of the main window and of that monitor wait until the command is done.
#include "app/MainFrame.h"

#include "app/VornMonitorApp.h"
#include "heard/MheardChild.h"
#include "monitor/ChildFrame.h"
#include "res/resource.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/app/TabTexts.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TempFiles.h"

#include <commctrl.h>
#include <commdlg.h>
#include <gtest/gtest.h>
#include <winspool.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Notes, in order, the child windows that the MDI client creates and destroys.
class ChildWindowEvents {
public:
    explicit ChildWindowEvents(HWND client) : m_client(client)
    {
        s_current = this;
        m_hook = ::SetWindowsHookExA(WH_CBT, OnCbt, NULL, ::GetCurrentThreadId());
    }
    ~ChildWindowEvents()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }
    ChildWindowEvents(const ChildWindowEvents&) = delete;
    ChildWindowEvents& operator=(const ChildWindowEvents&) = delete;

    std::vector<HWND> created;
    std::vector<HWND> destroyed;
    // Each event in order: 'c' for a creation, 'd' for a destruction.
    std::string sequence;

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam)
    {
        ChildWindowEvents* self = s_current;
        const auto hWnd = reinterpret_cast<HWND>(wParam);
        if (self && code == HCBT_CREATEWND &&
            reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->hwndParent == self->m_client) {
            self->created.push_back(hWnd);
            self->sequence += 'c';
        }
        if (self && code == HCBT_DESTROYWND && ::GetParent(hWnd) == self->m_client) {
            self->destroyed.push_back(hWnd);
            self->sequence += 'd';
        }
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }

    static ChildWindowEvents* s_current;
    HWND m_client;
    HHOOK m_hook;
};

ChildWindowEvents* ChildWindowEvents::s_current = nullptr;

using namespace shell_test;

// Notes which of the watched windows first receive a message, themselves or a window inside
// them: each once, in the order in which their first message came.
class FirstMessages {
public:
    explicit FirstMessages(std::vector<HWND> watched) : m_watched(std::move(watched))
    {
        s_current = this;
        m_hook = ::SetWindowsHookExA(WH_CALLWNDPROC, OnMessage, NULL, ::GetCurrentThreadId());
    }
    ~FirstMessages()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }
    FirstMessages(const FirstMessages&) = delete;
    FirstMessages& operator=(const FirstMessages&) = delete;

    std::vector<HWND> reached;

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam)
    {
        FirstMessages* self = s_current;
        const HWND target = reinterpret_cast<CWPSTRUCT*>(lParam)->hwnd;
        if (self && code == HC_ACTION) {
            for (HWND watched : self->m_watched) {
                const bool inside = target == watched || ::IsChild(watched, target);
                if (inside && std::find(self->reached.begin(), self->reached.end(), watched) ==
                                  self->reached.end())
                    self->reached.push_back(watched);
            }
        }
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }

    static FirstMessages* s_current;
    std::vector<HWND> m_watched;
    HHOOK m_hook;
};

FirstMessages* FirstMessages::s_current = nullptr;

// The whole text of a window, however long.
std::string FullTextOf(HWND hWnd)
{
    std::string text(::GetWindowTextLengthA(hWnd) + 1, '\0');
    text.resize(::GetWindowTextA(hWnd, &text[0], static_cast<int>(text.size())));
    return text;
}

std::vector<std::string> TitlesOf(const std::vector<HWND>& windows)
{
    std::vector<std::string> titles;
    for (HWND hWnd : windows)
        titles.push_back(FullTextOf(hWnd));
    return titles;
}

// A monitored frame as the host sends it for a station on the given port.
std::string MonitoredFrame(int port, const char* call)
{
    return " " + std::to_string(port) + ":Fm " + call +
           " To AB2EF Via AB3GH* <UI pid=F0 Len=12 >[14:03:27]\r" + "hello " + call + "\r";
}

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
{
    if (ClassOf(hWnd) != "#32770" || !::IsWindowVisible(hWnd))
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

// One command of the active monitor whose dialog a person answers, and what reaches the program
// while the dialog is open: a port information from the host, a close of the main window or of
// the monitor posted by another program.
struct DialogCase {
    const char* name;
    UINT command;
    bool typeFileName;  // else the dialog is cancelled
    bool portInfo;
    bool closeMain;
    bool closeMonitor;
};

struct DuringCommandDialog {
    const DialogCase& c;
    CMainFrame* frame;
    CChildFrame* monitor;
    const ChildWindowEvents* events;
    std::string path;
    bool delivered = false;
    std::string eventsWhileOpen = "not opened";
    bool allThereWhileOpen = false;  // the main window, the monitor and the dialog

    static VOID CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD)
    {
        DuringCommandDialog* self = s_current;
        HWND dialog = NULL;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
        if (!dialog || !self)
            return;
        if (!self->delivered) {
            self->Deliver();
            return;
        }
        // The system makes a timer message only when no posted message waits: by this tick the
        // dialog's loop has handled the closes.
        ::KillTimer(NULL, id);
        self->eventsWhileOpen = self->events->sequence;
        self->allThereWhileOpen = ::IsWindow(self->frame->m_hWnd) && ::IsWindow(self->monitor->m_hWnd) &&
                                  ::IsWindowVisible(dialog);
        if (self->c.typeFileName) {
            const int kFileNameBox = 0x47c;
            ::SendMessageA(dialog, CDM_SETCONTROLTEXT, kFileNameBox, reinterpret_cast<LPARAM>(self->path.c_str()));
            ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        } else {
            ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        }
    }
    void Deliver()
    {
        delivered = true;
        if (c.portInfo) {
            char portInfo[] = "1;A:New";
            frame->OnPortInfo(portInfo);
        }
        if (c.closeMain)
            frame->PostMessage(WM_CLOSE);
        if (c.closeMonitor)
            monitor->PostMessage(WM_CLOSE);
    }
    static DuringCommandDialog* s_current;
};

DuringCommandDialog* DuringCommandDialog::s_current = nullptr;

std::string ReadFileText(const std::string& path)
{
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        text.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
        std::fclose(file);
    }
    return text;
}

class WindowTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetVornRegistry();
        UseProgramKey();
        m_frame = LoadMainFrame();
        ASSERT_NE(nullptr, m_frame);
        m_frame->ActivateFrame(SW_SHOWNORMAL);
        theApp.mdiMenu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(129));
    }
    void TearDown() override
    {
        DestroyMainFrame(m_frame);
        m_frame = nullptr;
        ::DestroyMenu(theApp.mdiMenu);
        theApp.mdiMenu = NULL;
    }

    // Hands the text to the frame as the host link does: in a writable buffer.
    void PortInfo(const std::string& text)
    {
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        m_frame->OnPortInfo(buffer.data());
        PumpApp(20);  // the titles reach the captions at idle time
    }
    void Dispatch(const std::string& frame, int port)
    {
        std::vector<char> buffer(frame.begin(), frame.end());
        buffer.push_back('\0');
        m_frame->DispatchPacket(buffer.data(), static_cast<int>(frame.size()), port);
    }

    HWND Client() const { return m_frame->m_hWndMDIClient; }
    std::vector<HWND> Children() const
    {
        std::vector<HWND> children;
        for (HWND h = ::GetTopWindow(Client()); h; h = ::GetWindow(h, GW_HWNDNEXT))
            children.push_back(h);
        return children;
    }
    std::string MonitorText(CChildFrame* monitor) { return FullTextOf(monitor->m_wndView.m_hWnd); }
    int HeardRows()
    {
        HWND list = ::FindWindowExA(m_frame->m_pMheard->m_wndView.m_hWnd, NULL, WC_LISTVIEWA, NULL);
        return list ? static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : -1;
    }

    CMainFrame* m_frame = nullptr;
};

TEST_F(WindowTableTest, PortInformationGivesTheWindowsAndTheirTitlesInCreationOrder)
{
    std::string manyPorts = "150";
    std::vector<std::string> hundredTitles = {"Mheard", "All Ports"};
    for (int port = 0; port < 150; ++port) {
        manyPorts += ";" + std::to_string(port) + ":Port " + std::to_string(port);
        if (port < 100)
            hundredTitles.push_back("Port " + std::to_string(port));
    }
    const struct {
        std::string earlier;  // an answer before, if any
        std::string text;
        std::vector<std::string> titles;
    } cases[] = {
        {"", "2;A:first;B:second", {"Mheard", "All Ports", "first", "second"}},
        {"", "1;NoColon", {"Mheard", "All Ports", "NoColon"}},
        {"", "1;A:B:C", {"Mheard", "All Ports", "B:C"}},
        {"", "2;;A;;B;", {"Mheard", "All Ports", "A", "B"}},
        {"", "0", {"Mheard", "All Ports"}},
        {"", "", {"Mheard", "All Ports"}},
        {"", "-2;A;B", {"Mheard", "All Ports"}},
        {"", "1;A;B;C", {"Mheard", "All Ports", "A"}},
        {"", "3;A:", {"Mheard", "All Ports", "", "", ""}},
        {"3;X;Y;Z", "3;A;B", {"Mheard", "All Ports", "A", "B", "Z"}},
        {"", manyPorts, hundredTitles},
        {"", "1;P:" + std::string(298, 'd'), {"Mheard", "All Ports", std::string(177, 'd')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("port information \"" + c.text.substr(0, 40) + "\"");
        if (!c.earlier.empty())
            PortInfo(c.earlier);
        ChildWindowEvents events(Client());
        PortInfo(c.text);
        EXPECT_EQ(c.titles, TitlesOf(events.created));
        EXPECT_EQ(c.titles.size(), Children().size());
        ASSERT_NE(nullptr, m_frame->m_pAllPorts);
        EXPECT_TRUE(::IsZoomed(m_frame->m_pAllPorts->m_hWnd));
        EXPECT_EQ(m_frame->m_pAllPorts->m_hWnd, m_frame->MDIGetActive()->m_hWnd);
        ASSERT_NE(nullptr, m_frame->m_pMheard);
        EXPECT_EQ(events.created[0], m_frame->m_pMheard->m_hWnd);
        // The tab strip shows the windows in the same order, "All Ports" selected.
        EXPECT_EQ(c.titles, TabTexts(m_frame->m_wndMDITabs));
        EXPECT_EQ(1, m_frame->m_wndMDITabs.GetCurSel());
        TearDown();
        SetUp();
    }
}

TEST_F(WindowTableTest, NextAnswerDestroysTheEarlierWindowsFirstPortsInOrder)
{
    PortInfo("2;A;B");
    const HWND port0 = m_frame->m_pPortMonitor[0]->m_hWnd;
    const HWND port1 = m_frame->m_pPortMonitor[1]->m_hWnd;
    const HWND mheard = m_frame->m_pMheard->m_hWnd;
    const HWND allPorts = m_frame->m_pAllPorts->m_hWnd;

    ChildWindowEvents events(Client());
    PortInfo("1;C");
    EXPECT_EQ((std::vector<HWND>{port0, port1, mheard, allPorts}), events.destroyed);
    EXPECT_EQ("ddddccc", events.sequence);
    EXPECT_EQ((std::vector<std::string>{"Mheard", "All Ports", "C"}), TitlesOf(events.created));
    EXPECT_EQ(nullptr, m_frame->m_pPortMonitor[1]);
}

TEST_F(WindowTableTest, AnAnswerAfterOneWithoutPortsLeavesNoEarlierWindow)
{
    PortInfo("0");
    ASSERT_EQ(2u, Children().size());
    const HWND mheard = m_frame->m_pMheard->m_hWnd;
    const HWND allPorts = m_frame->m_pAllPorts->m_hWnd;
    ChildWindowEvents events(Client());
    PortInfo("1;A");
    EXPECT_EQ((std::vector<HWND>{mheard, allPorts}), events.destroyed);
    EXPECT_EQ(3u, Children().size());
}

TEST_F(WindowTableTest, FrameReachesItsPortsMonitorThenAllPortsThenTheHeardList)
{
    PortInfo("2;A:first;B:second");
    const HWND port0 = m_frame->m_pPortMonitor[0]->m_hWnd;
    const HWND port1 = m_frame->m_pPortMonitor[1]->m_hWnd;
    const HWND allPorts = m_frame->m_pAllPorts->m_hWnd;
    const HWND mheard = m_frame->m_pMheard->m_hWnd;
    {
        FirstMessages order({port0, port1, allPorts, mheard});
        Dispatch(MonitoredFrame(1, "AB1CD"), 1);
        EXPECT_EQ((std::vector<HWND>{port1, allPorts, mheard}), order.reached);
    }
    PumpApp(20);
    EXPECT_NE(std::string::npos, MonitorText(m_frame->m_pPortMonitor[1]).find("hello AB1CD"));
    EXPECT_NE(std::string::npos, MonitorText(m_frame->m_pAllPorts).find("hello AB1CD"));
    EXPECT_EQ(std::string::npos, MonitorText(m_frame->m_pPortMonitor[0]).find("hello AB1CD"));
    EXPECT_EQ(1, HeardRows());
}

TEST_F(WindowTableTest, FrameForNoOpenPortMonitorStillReachesAllPortsAndTheHeardList)
{
    PortInfo("2;A;B");
    m_frame->m_pPortMonitor[0]->SendMessage(WM_CLOSE);  // the user closes port 0's monitor
    PumpApp(20);
    ASSERT_EQ(nullptr, m_frame->m_pPortMonitor[0]);

    const struct {
        int port;
        const char* call;
    } cases[] = {{0, "CL0SD"}, {-1, "NEG1"}, {2, "CNT2"}, {100, "TBL100"}, {1000, "FAR1K"}};
    int rows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "port " << c.port);
        Dispatch(MonitoredFrame(c.port, c.call), c.port);
        EXPECT_NE(std::string::npos, MonitorText(m_frame->m_pAllPorts).find(c.call));
        EXPECT_EQ(std::string::npos, MonitorText(m_frame->m_pPortMonitor[1]).find(c.call));
        EXPECT_EQ(++rows, HeardRows());
    }

    // The closed monitor comes back with the next answer, and nothing is destroyed twice.
    ChildWindowEvents events(Client());
    PortInfo("2;A;B");
    EXPECT_EQ(3u, events.destroyed.size());
    EXPECT_EQ(4u, Children().size());
    EXPECT_NE(nullptr, m_frame->m_pPortMonitor[0]);
}

TEST_F(WindowTableTest, NothingIsRoutedBeforeTheFirstAnswerOrWhileClosing)
{
    Dispatch(MonitoredFrame(0, "EARLY"), 0);  // no window to reach yet
    EXPECT_TRUE(Children().empty());

    PortInfo("1;A");
    m_frame->m_bClosing = TRUE;
    Dispatch(MonitoredFrame(0, "LATE"), 0);
    EXPECT_EQ(std::string::npos, MonitorText(m_frame->m_pAllPorts).find("LATE"));
    EXPECT_EQ(std::string::npos, MonitorText(m_frame->m_pPortMonitor[0]).find("LATE"));
    EXPECT_EQ(0, HeardRows());

    PortInfo("1;A");  // a new answer opens the routing again
    EXPECT_FALSE(m_frame->m_bClosing);
    Dispatch(MonitoredFrame(0, "AGAIN"), 0);
    EXPECT_NE(std::string::npos, MonitorText(m_frame->m_pPortMonitor[0]).find("AGAIN"));
}

TEST_F(WindowTableTest, PortInformationIsHeldUntilTheLastModalCommandIsDone)
{
    PortInfo("1;Old");
    const std::vector<HWND> before = Children();
    ChildWindowEvents events(Client());
    {
        MonitorOwner::ModalCommandGuard outer(m_frame->m_pAllPorts);
        {
            MonitorOwner::ModalCommandGuard inner(m_frame->m_pPortMonitor[0]);
            PortInfo("1;Held");
            PortInfo("2;First:one;Second:two");  // the latest answer is the one that counts
            EXPECT_TRUE(events.sequence.empty());
        }
        EXPECT_TRUE(events.sequence.empty());  // one command still runs
        EXPECT_EQ(before, Children());
    }
    PumpApp(20);
    EXPECT_EQ("dddcccc", events.sequence);
    EXPECT_EQ((std::vector<std::string>{"Mheard", "All Ports", "one", "two"}),
              TitlesOf(events.created));
}

TEST_F(WindowTableTest, WhatComesDuringAMonitorCommandsDialogWaitsUntilTheCommandIsDone)
{
    char printer[256] = "";
    DWORD printerSize = sizeof printer;
    const bool hasPrinter = ::GetDefaultPrinterA(printer, &printerSize) != FALSE;
    const DialogCase cases[] = {
        {"Save, port information", ID_FILE_SAVE, true, true, false, false},
        {"Save as Text, port information", ID_FILE_SAVE_AS_TEXT, false, true, false, false},
        {"Print, port information", ID_FILE_PRINT, false, true, false, false},
        {"Save, port information and the main window closed", ID_FILE_SAVE, false, true, true, false},
        {"Save as Text, the monitor closed", ID_FILE_SAVE_AS_TEXT, false, false, false, true},
        {"Print, the monitor and the main window closed", ID_FILE_PRINT, false, false, true, true},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.command == ID_FILE_PRINT && !hasPrinter)
            continue;
        PortInfo("1;A:Old");
        Dispatch(MonitoredFrame(0, "SAVED1"), 0);
        const std::string path = testing_support::TempPath("vorn-window-table-save.rtf");
        ::DeleteFileA(path.c_str());
        CChildFrame* monitor = m_frame->m_pAllPorts;
        ASSERT_EQ(monitor, m_frame->MDIGetActive());
        const HWND mainWindow = m_frame->m_hWnd;
        const HWND monitorWindow = monitor->m_hWnd;

        {
            ChildWindowEvents events(Client());
            DuringCommandDialog during{c, m_frame, monitor, &events, path};
            DuringCommandDialog::s_current = &during;
            const UINT_PTR timer = ::SetTimer(NULL, 0, 50, DuringCommandDialog::OnTimer);
            m_frame->SendMessage(WM_COMMAND, c.command);  // the command of the active monitor
            ::KillTimer(NULL, timer);
            DuringCommandDialog::s_current = nullptr;

            EXPECT_EQ("", during.eventsWhileOpen) << "no window went or came while the dialog was open";
            EXPECT_TRUE(during.allThereWhileOpen);
            if (c.typeFileName) {
                EXPECT_NE(std::string::npos, ReadFileText(path).find("hello SAVED1")) << "the old view's text";
            }
            if (c.closeMain) {
                // Closed as the program closes, and the port information that came is dropped.
                EXPECT_TRUE(PumpAppUntil([&] { return !::IsWindow(mainWindow); }));
                m_frame = nullptr;
                EXPECT_TRUE(events.created.empty());
                EXPECT_TRUE(HasStoredValue("KITBARS\\VornMonitor", "Placement")) << "the bar state is saved";
            } else if (c.closeMonitor) {
                EXPECT_TRUE(PumpAppUntil([&] { return !::IsWindow(monitorWindow); }));
                EXPECT_EQ((std::vector<HWND>{monitorWindow}), events.destroyed);
                EXPECT_EQ(nullptr, m_frame->m_pAllPorts);
                EXPECT_EQ(2u, Children().size());
            } else {
                PumpApp(20);
                EXPECT_EQ("dddccc", events.sequence);
                EXPECT_EQ((std::vector<std::string>{"Mheard", "All Ports", "New"}), TitlesOf(events.created));
            }
        }
        ::DeleteFileA(path.c_str());
        TearDown();
        SetUp();
    }
    if (!hasPrinter)
        GTEST_SKIP() << "no printer queue in this prefix: the print dialog's cases were left out";
}

}  // namespace
