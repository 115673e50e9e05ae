// Modal dialogs from a template, answered by pressing their buttons: initialisation with the
// controls in place, OK and Cancel through the message map, a derived map that takes over IDOK,
// the dialog-item helpers, ownership by a parent, and socket notifications that go on arriving
// while the dialog's modal loop runs.
#include "framework/Dialog.h"
#include "framework/Socket.h"
#include "framework/WinApp.h"

#include "tests/support/DialogAnswerer.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using testing_support::DialogAnswerer;

namespace {

constexpr UINT kFormDialog = 300;
constexpr int kCallEdit = 1003, kPortEdit = 1005, kFirstRadio = 1006, kSecondRadio = 1007;

// Fills the form at initialisation and reads it back on OK, recording what the framework called.
class FormDialog : public CDialog {
public:
    explicit FormDialog(CWnd* parent = nullptr) : CDialog(kFormDialog, parent) {}

    // The log is not cleared between runs, so a second DoModal on the same object appends to the
    // first run's entries.
    std::vector<std::string> calls;
    HWND owner = NULL;
    bool controlsAtInit = false;
    // The text put into the edit has twelve characters, more than fit here, so the read on OK has
    // to cut it.
    char call[10] = "";
    // 99 and TRUE are the opposite of what the test expects, so a helper that wrote nothing would
    // be noticed.
    UINT port = 99;
    BOOL portTranslated = TRUE;
    UINT secondChecked = 0;

protected:
    BOOL OnInitDialog() override
    {
        // The load exchange is logged no later than this call, which is why the log reads "load",
        // "init". Pushing first could turn the two round.
        CDialog::OnInitDialog();
        calls.push_back("init");
        owner = GetWindow(m_hWnd, GW_OWNER);
        controlsAtInit = GetDlgItem(kCallEdit) != nullptr && GetDlgItem(IDOK) != nullptr;
        SetDlgItemText(kCallEdit, "AB1CDEFGHIJK");
        SetDlgItemInt(kPortEdit, 8000, FALSE);
        CheckDlgButton(kSecondRadio, BST_CHECKED);
        // TRUE lets the system give the focus to the first control. The Escape case in
        // CloseBoxAndEscapeCancel needs a focused control to send its key to.
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        calls.push_back(pDX->m_bSaveAndValidate ? "save" : "load");
    }
    void OnOK() override
    {
        GetDlgItemText(kCallEdit, call, sizeof call);
        // The field is emptied just before it is read, so the conversion has no digits to work on
        // and must report 0 and a failed translation.
        SetDlgItemText(kPortEdit, "");
        port = GetDlgItemInt(kPortEdit, &portTranslated, TRUE);
        secondChecked = IsDlgButtonChecked(kSecondRadio);
        calls.push_back("ok");
        // The base call runs the save exchange and ends the dialog, so the controls are read and
        // "ok" is logged before it.
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        calls.push_back("cancel");
        // The base ends the loop with IDCANCEL and runs no exchange, so no "save" follows "cancel"
        // in the log.
        CDialog::OnCancel();
    }
};

TEST(DialogTest, OkRunsInitialisationDataExchangeAndEndsWithIdOk)
{
    FormDialog dialog;
    // The answerer has to exist before DoModal, which does not return until a button has ended the
    // dialog.
    DialogAnswerer answerer({IDOK});
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ((std::vector<std::string>{"load", "init", "ok", "save"}), dialog.calls);
    EXPECT_TRUE(dialog.controlsAtInit);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
    ASSERT_EQ(1u, answerer.Answered().size());
    EXPECT_EQ("Form Dialog", answerer.Answered()[0].caption);
}

TEST(DialogTest, DialogItemHelpersRoundTripThroughTheControls)
{
    FormDialog dialog;
    DialogAnswerer answerer({IDOK});
    // A hard assertion, because the fields checked below are filled only in OnOK. After any other
    // ending they would still hold their start values.
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_STREQ("AB1CDEFGH", dialog.call);  // room for nine characters and the terminator
    EXPECT_EQ(0u, dialog.port);               // an empty field holds no number
    EXPECT_FALSE(dialog.portTranslated);
    EXPECT_EQ(static_cast<UINT>(BST_CHECKED), dialog.secondChecked);
}

TEST(DialogTest, CancelEndsWithIdCancelWithoutTakingTheData)
{
    FormDialog dialog;
    DialogAnswerer answerer({IDCANCEL});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ((std::vector<std::string>{"load", "init", "cancel"}), dialog.calls);
}

TEST(DialogTest, OneDialogObjectRunsAgainAfterItClosed)
{
    FormDialog dialog;
    for (int button : {IDCANCEL, IDOK}) {
        // Each pass gets a fresh answerer for its one button. The two runs together leave seven
        // log entries, three from Cancel and four from OK.
        DialogAnswerer answerer({button});
        EXPECT_EQ(button, dialog.DoModal());
        EXPECT_EQ(nullptr, dialog.m_hWnd);
    }
    EXPECT_EQ((std::vector<std::string>{"load", "init", "cancel", "load", "init", "ok", "save"}), dialog.calls);
}

// Once it shows, it closes itself the way a person would without pressing Cancel.
class ClosedByUserDialog : public FormDialog {
public:
    ClosedByUserDialog(UINT message, WPARAM wParam) : message_(message), wParam_(wParam) {}

protected:
    BOOL OnInitDialog() override
    {
        // Initialisation runs before the window shows, so the closing is left to a timer that
        // looks every 20 ms whether the dialog is visible yet.
        SetTimer(m_hWnd, 1, 20, NULL);
        return FormDialog::OnInitDialog();
    }
    LRESULT OnTimer(WPARAM, LPARAM)
    {
        if (IsWindowVisible()) {
            // Stopping the timer at the first visible tick keeps the closing message from being
            // posted twice. It is posted, not sent, so that it passes through the modal loop,
            // where a key press can be translated. A sent WM_KEYDOWN would go straight to the
            // control's window procedure.
            KillTimer(m_hWnd, 1);
            // A key goes to the control that has the focus, as typing does.
            ::PostMessageA(message_ == WM_KEYDOWN ? ::GetFocus() : m_hWnd, message_, wParam_, 0);
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    UINT message_;
    WPARAM wParam_;
};

BEGIN_MESSAGE_MAP(ClosedByUserDialog, FormDialog)
    ON_MESSAGE(WM_TIMER, OnTimer)
END_MESSAGE_MAP()

TEST(DialogTest, CloseBoxAndEscapeCancel)
{
    // Three ways to close without the Cancel button, which must end in the same OnCancel call. The
    // system's default handling turns SC_CLOSE into WM_CLOSE, so the second case takes one step
    // more than the first.
    struct Case { const char* name; UINT message; WPARAM wParam; } cases[] = {
        {"WM_CLOSE", WM_CLOSE, 0}, {"close box", WM_SYSCOMMAND, SC_CLOSE}, {"Escape", WM_KEYDOWN, VK_ESCAPE}};
    for (const Case& c : cases) {
        ClosedByUserDialog dialog(c.message, c.wParam);
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << c.name;
        EXPECT_EQ((std::vector<std::string>{"load", "init", "cancel"}), dialog.calls) << c.name;
    }
}

// Like the settings dialog: its own IDOK handler comes before CDialog's.
class OwnOkDialog : public CDialog {
public:
    OwnOkDialog() : CDialog(kFormDialog) {}
    int okPresses = 0;

protected:
    void OnOkButton()
    {
        ++okPresses;
        // The map entry has taken IDOK, so this handler must end the dialog itself. Without the
        // call DoModal would not return.
        CDialog::OnOK();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnOkDialog, CDialog)
    ON_COMMAND(IDOK, OnOkButton)
END_MESSAGE_MAP()

TEST(DialogTest, DerivedMapTakesIdOkBeforeTheBase)
{
    OwnOkDialog dialog;
    DialogAnswerer answerer({IDOK});
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(1, dialog.okPresses);
}

TEST(DialogTest, DialogWithAParentIsOwnedByItAndDisablesItWhileOpen)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, fw::DefaultWindowClass(), "Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                100, 100, 300, 200, NULL, NULL));
    // The parent is enabled again by the time DoModal returns, so its disabled state has to be
    // noted from inside the dialog. Initialisation is early enough, since the parent is disabled
    // before the dialog is created.
    class Probe : public FormDialog {
    public:
        using FormDialog::FormDialog;
        BOOL parentEnabled = TRUE;

    protected:
        BOOL OnInitDialog() override
        {
            // The inner assignment also stores the owner. FormDialog::OnInitDialog reads the same
            // window again afterwards.
            parentEnabled = ::IsWindowEnabled(owner = GetWindow(m_hWnd, GW_OWNER));
            return FormDialog::OnInitDialog();
        }
    } dialog(&parent);
    {
        DialogAnswerer answerer({IDOK});
        EXPECT_EQ(IDOK, dialog.DoModal());
    }
    EXPECT_EQ(parent.m_hWnd, dialog.owner);
    EXPECT_FALSE(dialog.parentEnabled);
    EXPECT_TRUE(parent.IsWindowEnabled());
    parent.DestroyWindow();
}

TEST(DialogTest, DialogWithoutParentOrMainWindowHasNoOwner)
{
    // This relies on testApp.m_pMainWnd being null. The test that sets it puts it back before it
    // ends.
    FormDialog dialog;
    DialogAnswerer answerer({IDOK});
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(nullptr, dialog.owner);
}

CWinApp testApp("Dialog Test");

// Ends itself with IDOK from its modal loop once it shows, noting its owner and where it shows;
// before that it runs the dialog given to it, if any.
class SelfEndingDialog : public CDialog {
public:
    // The inner dialog is borrowed: the caller keeps it alive until this dialog has ended. Null
    // means there is none to run.
    explicit SelfEndingDialog(CWnd* parent = nullptr, CDialog* inner = nullptr, UINT nIDTemplate = kFormDialog)
        : CDialog(nIDTemplate, parent), inner_(inner) {}
    HWND self = NULL, owner = NULL;
    RECT shown = {};
    // Both flags start as the opposite of the expected result, so they prove something only if the
    // inner dialog really ran and returned.
    BOOL enabledAfterInner = FALSE;
    BOOL mainEnabledAfterInner = TRUE;

protected:
    BOOL OnInitDialog() override
    {
        SetTimer(m_hWnd, 1, 20, NULL);
        return CDialog::OnInitDialog();
    }
    LRESULT OnTimer(WPARAM, LPARAM)
    {
        if (!IsWindowVisible())
            return 0;
        // The timer must stop before the inner dialog runs. Its modal loop dispatches timer
        // messages too, and a further tick would enter this handler again and start the inner
        // dialog a second time.
        KillTimer(m_hWnd, 1);
        self = m_hWnd;
        owner = GetWindow(m_hWnd, GW_OWNER);
        GetWindowRect(&shown);
        if (inner_) {
            inner_->DoModal();
            // Read between the inner dialog's end and this one's. Closing the inner dialog must
            // enable its owner, this dialog, but not the main window, which this dialog still
            // holds disabled.
            enabledAfterInner = IsWindowEnabled();
            mainEnabledAfterInner = AfxGetMainWnd()->IsWindowEnabled();
        }
        EndDialog(IDOK);
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    CDialog* inner_;
};

BEGIN_MESSAGE_MAP(SelfEndingDialog, CDialog)
    ON_MESSAGE(WM_TIMER, OnTimer)
END_MESSAGE_MAP()

TEST(DialogTest, DialogWithoutParentOpenedFromAnotherIsOwnedByThatOne)
{
    CWnd mainWnd;
    ASSERT_TRUE(mainWnd.CreateEx(0, fw::DefaultWindowClass(), "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 100, 100, 400, 300, NULL, NULL));
    testApp.m_pMainWnd = &mainWnd;
    SelfEndingDialog popup;  // no parent, like the colour button's palette
    SelfEndingDialog settings(&mainWnd, &popup);
    EXPECT_EQ(IDOK, settings.DoModal());
    // mainWnd is a local object, so the application must not keep its address for later tests. The
    // assertion that could leave early stands before the pointer is set.
    testApp.m_pMainWnd = nullptr;

    EXPECT_EQ(mainWnd.m_hWnd, settings.owner);
    // The popup names no parent, yet its owner is the open settings dialog and not the main
    // window, although both were available.
    EXPECT_EQ(settings.self, popup.owner);
    EXPECT_TRUE(settings.enabledAfterInner);
    EXPECT_FALSE(settings.mainEnabledAfterInner);  // the settings dialog is still open
    EXPECT_TRUE(mainWnd.IsWindowEnabled());
    mainWnd.DestroyWindow();
}

// Notes where the system put it before its initialisation, and may move itself there.
class PlacedDialog : public SelfEndingDialog {
public:
    PlacedDialog(CWnd* parent, UINT nIDTemplate, const POINT* moveTo)
        : SelfEndingDialog(parent, nullptr, nIDTemplate), moveTo_(moveTo) {}
    RECT atInit = {};

protected:
    BOOL OnInitDialog() override
    {
        // Taken before this class moves the window, so it holds the position the system chose from
        // the template.
        GetWindowRect(&atInit);
        if (moveTo_)
            SetWindowPos(nullptr, moveTo_->x, moveTo_->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return SelfEndingDialog::OnInitDialog();
    }

private:
    const POINT* moveTo_;
};

POINT Middle(const RECT& rect)
{
    // Integer halves drop the remainder: edges 0 and 301 give 150. That is why the comparisons
    // below allow a difference of 1.
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST(DialogTest, ADialogThatDoesNotPlaceItselfIsCentredOnItsOwnerInsideTheWorkArea)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const RECT area = monitor.rcWork;
    const POINT movedTo = {37, 41};
    constexpr UINT kAbsoluteDialog = 302;
    enum class Expect { Centred, AtAreaRight, MovedTo, WhereTheSystemPutIt };
    const struct {
        const char* name;
        int ownerX;  // -1: no owner
        UINT dialog;
        const POINT* moveTo;
        Expect expect;
    } cases[] = {
        {"centred on its owner", 200, kFormDialog, nullptr, Expect::Centred},
        {"owner at the work area's right edge", area.right - 150, kFormDialog, nullptr, Expect::AtAreaRight},
        {"no owner: centred on the work area", -1, kFormDialog, nullptr, Expect::Centred},
        {"moved itself", 200, kFormDialog, &movedTo, Expect::MovedTo},
        {"its template places it", 200, kAbsoluteDialog, nullptr, Expect::WhereTheSystemPutIt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWnd owner;
        if (c.ownerX >= 0) {
            ASSERT_TRUE(owner.CreateEx(0, fw::DefaultWindowClass(), "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                       c.ownerX, 150, 300, 200, NULL, NULL));
        }
        PlacedDialog dialog(c.ownerX >= 0 ? &owner : nullptr, c.dialog, c.moveTo);
        ASSERT_EQ(IDOK, dialog.DoModal());
        const RECT& shown = dialog.shown;
        RECT centreOn = area;
        // Without an owner the handle is null and centreOn stays the work area.
        if (owner.m_hWnd)
            GetWindowRect(owner.m_hWnd, &centreOn);
        switch (c.expect) {
        case Expect::Centred:
        case Expect::AtAreaRight:
            EXPECT_NEAR(Middle(centreOn).y, Middle(shown).y, 1);
            if (c.expect == Expect::Centred) {
                EXPECT_NEAR(Middle(centreOn).x, Middle(shown).x, 1);
            } else {
                // The owner is 300 wide and starts 150 before the edge, so its middle lies on the
                // edge. With an edge at 1920 it spans 1770 to 2070, and a dialog centred on 1920
                // would stick out by half its width. It must be shifted left until it ends at
                // 1920.
                EXPECT_EQ(area.right, shown.right) << "moved back inside the work area";
            }
            break;
        case Expect::MovedTo:
            EXPECT_EQ(movedTo.x, shown.left);
            EXPECT_EQ(movedTo.y, shown.top);
            break;
        case Expect::WhereTheSystemPutIt:
            EXPECT_EQ(dialog.atInit.left, shown.left);
            EXPECT_EQ(dialog.atInit.top, shown.top);
            // Guards the two checks above: if the template's position happened to be the centred
            // one, they would hold even for a dialog that had been moved.
            EXPECT_GT(std::abs(Middle(centreOn).x - Middle(shown).x), 1);
            break;
        }
        if (owner.m_hWnd)
            owner.DestroyWindow();
    }
}

TEST(DialogTest, MissingTemplateGivesMinusOne)
{
    // No template has this number, so no window is created and DoModal returns -1, which is not a
    // button's id.
    CDialog dialog(4711);
    EXPECT_EQ(-1, dialog.DoModal());
}

// Collects what the host sends; once all of it is there, a person presses OK.
class ReceivingSocket : public CAsyncSocket {
public:
    explicit ReceivingSocket(size_t expected) : expected_(expected) {}
    std::string received;
    bool allArrivedWhileDialogOpen = false;
    std::unique_ptr<DialogAnswerer> answerer;

protected:
    void OnReceive(int) override
    {
        char buffer[64];
        // TCP may join or split the host's pieces, so progress is measured in bytes, not in calls.
        // The whole text is 25 bytes and would fit into one read.
        const int n = Receive(buffer, sizeof buffer);
        if (n > 0)
            received.append(buffer, n);
        // The answerer is made once, and only when the last byte is in. Until then nothing presses
        // OK, so DoModal can return only if the notifications were dispatched during its loop.
        if (received.size() == expected_ && !answerer) {
            allArrivedWhileDialogOpen = FindWindowA("#32770", "Form Dialog") != NULL;
            answerer.reset(new DialogAnswerer({IDOK}));
        }
    }

private:
    size_t expected_;
};

TEST(DialogTest, SocketNotificationsKeepArrivingWhileTheDialogIsOpen)
{
    ASSERT_TRUE(AfxSocketInit());
    testing_support::LoopbackListener listener;
    const std::string chunks[] = {"first ", "second ", "third ", "fourth"};
    ReceivingSocket client(std::string("first second third fourth").size());
    ASSERT_TRUE(client.Create());
    // The result is not tested, since a non-blocking connect normally reports that it is still in
    // progress. Accept below shows that it succeeded.
    client.Connect("127.0.0.1", listener.Port());
    SOCKET peer = listener.Accept();
    ASSERT_NE(INVALID_SOCKET, peer);

    // The host sends its pieces only once the dialog is up.
    std::thread host([&] {
        // The deadline of ten seconds lets the thread finish even if the dialog never appears, so
        // that join can return.
        const ULONGLONG deadline = GetTickCount64() + 10000;
        while (!FindWindowA("#32770", "Form Dialog") && GetTickCount64() < deadline)
            Sleep(10);
        for (const std::string& chunk : chunks) {
            testing_support::SendAll(peer, chunk.data(), static_cast<int>(chunk.size()));
            // The pause spreads the pieces out, so that they tend to arrive as several
            // notifications.
            Sleep(30);
        }
    });
    FormDialog dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    // The thread uses peer and other locals by reference, so it must end before the socket is
    // closed and the test returns.
    host.join();
    EXPECT_EQ("first second third fourth", client.received);
    EXPECT_TRUE(client.allArrivedWhileDialogOpen);
    closesocket(peer);
}

// Takes the mouse capture in OnInitDialog, as a popup that closes on a press outside it does, and
// notes once it shows whether it still holds it.
class CapturingDialog : public CDialog {
public:
    CapturingDialog() : CDialog(kFormDialog) {}
    HWND self = NULL, captureWhenShown = NULL;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetCapture(m_hWnd);
        SetTimer(m_hWnd, 1, 20, NULL);
        return TRUE;
    }
    LRESULT OnTimer(WPARAM, LPARAM)
    {
        if (!IsWindowVisible())
            return 0;
        KillTimer(m_hWnd, 1);
        self = m_hWnd;
        // Read before the release and before EndDialog, either of which would lose the capture.
        captureWhenShown = GetCapture();
        ReleaseCapture();
        EndDialog(IDOK);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CapturingDialog, CDialog)
    ON_MESSAGE(WM_TIMER, OnTimer)
END_MESSAGE_MAP()

TEST(DialogTest, TheCaptureTakenAtInitialisationHoldsOnceTheDialogShows)
{
    CapturingDialog dialog;
    ASSERT_EQ(IDOK, dialog.DoModal());
    // Both handles start as NULL and would compare equal if the timer handler had never run.
    ASSERT_NE(nullptr, dialog.self);
    EXPECT_EQ(dialog.self, dialog.captureWhenShown);
}

}  // namespace
