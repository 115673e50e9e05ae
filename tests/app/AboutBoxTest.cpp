// The about box: its caption, icon, text and button, the four ways to close it, and its place,
// centred on the main window.
#include <gtest/gtest.h>

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/VornMonitorApp.h"
#include "framework/AfxConstants.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/TestRegistry.h"

namespace {

using namespace shell_test;

// What the dialog showed, as read from its windows.
struct Shown {
    std::string caption;
    std::string text;
    std::string button;
    bool defaultButton = false;
    bool icon = false;
    RECT rect = {};
};

enum class Closing { OkButton, EnterKey, EscapeKey, CloseBox };

void PostKey(HWND hWnd, UINT vk)
{
    PostMessageA(hWnd, WM_KEYDOWN, vk, 1);
    // Bits 30 and 31 mark a key that was down and is now being released; the 1 is the repeat
    // count.
    PostMessageA(hWnd, WM_KEYUP, vk, 1 | (3u << 30));
}

// Walks the box's direct children and sorts them by class, then by static style. Whatever is
// neither a button nor an icon counts as the text, and a later child of the same kind overwrites
// an earlier one.
Shown Read(HWND box)
{
    Shown shown;
    shown.caption = TextOf(box);
    GetWindowRect(box, &shown.rect);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        LONG style = GetWindowLongA(child, GWL_STYLE);
        if (ClassOf(child) == "Button") {
            shown.button = TextOf(child);
            // The low four bits hold the button's type, so the other style bits must be masked off
            // before comparing.
            shown.defaultButton = (style & 0x0F) == BS_DEFPUSHBUTTON;
        } else if ((style & SS_TYPEMASK) == SS_ICON) {
            shown.icon = SendMessageA(child, STM_GETICON, 0, 0) != 0;
        } else {
            shown.text = TextOf(child);
        }
    }
    return shown;
}

// Posts its input instead of sending it, so the call returns at once and the box's own message
// loop does the closing. The keys depend on this, because dialog key handling works on messages
// taken from the queue.
void Close(HWND box, Closing closing)
{
    HWND ok = GetDlgItem(box, IDOK);
    switch (closing) {
    case Closing::OkButton:
        PostMessageA(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessageA(ok, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        break;
    case Closing::EnterKey:
        PostKey(ok, VK_RETURN);
        break;
    case Closing::EscapeKey:
        PostKey(ok, VK_ESCAPE);
        break;
    case Closing::CloseBox:
        PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}

// Reads the about box when it appears, then closes it the given way.
class AboutBoxUser {
public:
    explicit AboutBoxUser(Closing closing)
        : user_("About VornMonitor", [this, closing](HWND box) {
              // The windows must be read before the closing input is posted, as they are gone once
              // the box ends. The callback holds this object's address, so the object has to stay
              // where it was built.
              shown = Read(box);
              Close(box, closing);
          })
    {
    }
    bool Found() const { return user_.Found(); }
    Shown shown;   // before the user, which may write it as soon as it exists

private:
    DialogUser user_;
};

TEST(AboutBoxTest, AboutCommandShowsCaptionIconVersionAndOneDefaultOkButton)
{
    AboutBoxUser user(Closing::OkButton);
    EXPECT_TRUE(theApp.OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr));
    ASSERT_TRUE(user.Found()) << "no about box appeared";
    EXPECT_EQ(user.shown.caption, "About VornMonitor");
    EXPECT_EQ(user.shown.text, "VornMonitor Version 2005.2");
    EXPECT_EQ(user.shown.button, "OK");
    EXPECT_TRUE(user.shown.defaultButton);
    EXPECT_TRUE(user.shown.icon) << "the static icon holds the program's icon";
}

TEST(AboutBoxTest, ClosesWithOkEnterEscapeAndTheCloseBox)
{
    struct Case {
        Closing closing;
        INT_PTR result;
        const char* name;
    };
    // Enter presses the default button and so ends with IDOK, while Escape and the close box both
    // count as a cancel.
    const Case cases[] = {{Closing::OkButton, IDOK, "OK"},
                          {Closing::EnterKey, IDOK, "Enter"},
                          {Closing::EscapeKey, IDCANCEL, "Escape"},
                          {Closing::CloseBox, IDCANCEL, "close box"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The user has to be waiting before DoModal, which returns only after something has closed
        // the box.
        AboutBoxUser user(c.closing);
        CAboutDlg dialog;
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_TRUE(user.Found());
    }
}

TEST(AboutBoxTest, OpensCentredOnTheMainWindow)
{
    testing_support::ResetVornRegistry();
    UseProgramKey();
    CMainFrame* frame = LoadMainFrame();
    ASSERT_NE(frame, nullptr);
    // Puts the frame at x 60 to 760 and y 40 to 540, with its centre at (410, 290), so the
    // expected place follows from the frame's own position.
    frame->SetWindowPos(nullptr, 60, 40, 700, 500, SWP_NOZORDER);
    frame->ActivateFrame(SW_SHOWNORMAL);
    RECT main = {};
    GetWindowRect(frame->m_hWnd, &main);
    {
        // The inner block ends the user before the frame is destroyed.
        AboutBoxUser user(Closing::OkButton);
        EXPECT_TRUE(theApp.OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr));
        ASSERT_TRUE(user.Found());
        // Both rectangles are in screen coordinates. Halving drops a fraction when a sum is odd,
        // so the centres may differ by one pixel.
        EXPECT_NEAR((main.left + main.right) / 2, (user.shown.rect.left + user.shown.rect.right) / 2, 1);
        EXPECT_NEAR((main.top + main.bottom) / 2, (user.shown.rect.top + user.shown.rect.bottom) / 2, 1);
    }
    DestroyMainFrame(frame);
}

}  // namespace
