// The menu bar on a small MDI frame: its buttons follow the frame's current menu, the keyboard
// reaches the menus through TranslateMainFrameMessage, and the "Window" popup lists the children.
#include <gtest/gtest.h>

#include "kit/CmdManager.h"
#include "kit/DockSite.h"
#include "tests/kit/KitFrame.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TempFiles.h"

namespace kit_test {
namespace {

using Mode = CExtMenuControlBar::Mode;

// Gives each test a fresh frame with default bar positions. Keys reach the bar in two ways:
// Translate calls it directly and returns its verdict, while PostKey and OpenWithAlt go through
// the queue and the frame's pre-translation.
class MenuBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The reset has to come before the frame is opened, because the frame loads its bar state
        // from the registry while it is being created, and an earlier frame stored its own there
        // when it closed.
        testing_support::ResetVornRegistry();
        frame = OpenFrame();
        ASSERT_NE(frame, nullptr);
        // The bar is a member of the frame, so this pointer is good only until the frame is
        // closed.
        bar = &frame->m_wndMenuBar;
    }
    // This also runs when the assertion in SetUp failed, and CloseFrame then gets a null frame.
    void TearDown() override { CloseFrame(frame); }

    // Sends one key message straight to the bar's translation; true when it was consumed.
    bool Translate(UINT message, UINT vk, bool alt = false)
    {
        bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
        // Bit 29 of lParam says that Alt is held. A release carries 0xC0000001: the repeat count
        // 1, the bit for a key that was down before, and the bit for the release itself.
        MSG msg = {frame->m_hWnd, message, vk, (alt ? 1 << 29 : 0) | (up ? 0xC0000001 : 1), 0, {0, 0}};
        return bar->TranslateMainFrameMessage(&msg) != FALSE;
    }
    std::vector<std::string> PopupTexts() const
    {
        // The list is empty when no popup is open, so a comparison with expected texts then fails
        // without a crash.
        std::vector<std::string> texts;
        if (CExtPopupMenuWnd* popup = bar->GetOpenPopup())
            for (const auto& item : popup->Items())
                texts.push_back(item.separator ? "-" : item.text);
        return texts;
    }
    // The pointer leads into the popup's own item list, so it must not be kept after the popup
    // closes. Null means that there is no such item or no open popup.
    const CExtPopupMenuWnd::Item* PopupItem(const std::string& text) const
    {
        if (CExtPopupMenuWnd* popup = bar->GetOpenPopup())
            for (const auto& item : popup->Items())
                if (item.text == text)
                    return &item;
        return nullptr;
    }
    // Opens the popup with the Alt+letter key.
    void OpenWithAlt(char letter)
    {
        PostKey(frame->m_hWnd, WM_SYSKEYDOWN, VK_MENU, true);
        PostKey(frame->m_hWnd, WM_SYSKEYDOWN, letter, true);
        PostKey(frame->m_hWnd, WM_SYSKEYUP, letter, true);
        // Windows reports the release of Alt as a plain WM_KEYUP once another key was pressed with
        // it, so this message differs from the WM_SYSKEYUP of Alt pressed alone.
        PostKey(frame->m_hWnd, WM_KEYUP, VK_MENU);
        Pump();
    }

    KitMainFrame* frame = nullptr;
    CExtMenuControlBar* bar = nullptr;
};

TEST_F(MenuBarTest, ShowsTheFrameMenuThenTheChildMenuInsteadOfTheSystemMenuBar)
{
    std::vector<std::string> frameMenu = {"&File", "&Edit", "&View", "&Help"};
    EXPECT_EQ(bar->GetItemTexts(), frameMenu);
    EXPECT_EQ(::GetMenu(frame->m_hWnd), nullptr) << "the bar shows the menu, not the window";

    OpenChild(frame, "One");
    std::vector<std::string> childMenu = {"&File", "&Edit", "&View", "&Window", "&Help"};
    EXPECT_EQ(bar->GetItemTexts(), childMenu);
    EXPECT_EQ(::GetMenu(frame->m_hWnd), nullptr);
}

// Pump would run the idle-time update and could hide a bar that follows the menu too late. After
// the second child is opened this test therefore never pumps again.
TEST_F(MenuBarTest, EachChildActivationLeavesTheWindowWithoutMenuAndTheBarWithTheNewMenuAtOnce)
{
    KitChild* one = OpenChild(frame, "One");
    KitChild* two = OpenChild(frame, "Two");
    ASSERT_TRUE(one && two);
    // No idle pass from here on: the bar must not wait for one.
    one->MDIActivate();
    EXPECT_EQ(frame->MDIGetActive(), one);
    EXPECT_EQ(::GetMenu(frame->m_hWnd), nullptr) << "activating another child";
    std::vector<std::string> childMenu = {"&File", "&Edit", "&View", "&Window", "&Help"};
    EXPECT_EQ(bar->GetItemTexts(), childMenu);

    // The active child goes first, then the other. With no child left the bar must fall back to
    // the frame's own menu, which has no "&Window".
    one->MDIDestroy();
    two->MDIDestroy();
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(::GetMenu(frame->m_hWnd), nullptr) << "the last child gone";
    std::vector<std::string> frameMenu = {"&File", "&Edit", "&View", "&Help"};
    EXPECT_EQ(bar->GetItemTexts(), frameMenu);
}

// Alt selects the bar only when it is released, with the first button hot. The steps then depend
// on each other: each one starts from the mode and button that the step before left.
TEST_F(MenuBarTest, AltAloneSelectsTheBarAndArrowsAndEscapeMoveAndLeave)
{
    EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_MENU, true));
    EXPECT_TRUE(Translate(WM_SYSKEYUP, VK_MENU, false));
    EXPECT_EQ(bar->GetMode(), Mode::Selected);
    EXPECT_EQ(bar->GetHotItem(), 0);

    struct Step {
        UINT vk;
        Mode mode;
        int hot;
        // Null says that no popup may be open after the step.
        const char* firstItem;   // of the open popup
    } steps[] = {
        {VK_RIGHT, Mode::Selected, 1, nullptr},
        {VK_LEFT, Mode::Selected, 0, nullptr},
        {VK_LEFT, Mode::Selected, 3, nullptr},   // wraps to "&Help"
        {VK_DOWN, Mode::Open, 3, "&Help"},
        {VK_RIGHT, Mode::Open, 0, "&New\tCtrl+N"},
        {VK_ESCAPE, Mode::Selected, 0, nullptr},
        {VK_ESCAPE, Mode::None, -1, nullptr},
    };
    // With four buttons, Left from 0 wraps to 3. Right in an open popup moves on to the next
    // button, here round from 3 to 0, and opens its popup. The first Escape closes only the popup
    // and the second leaves the bar, with -1 for no hot button.
    for (const Step& step : steps) {
        EXPECT_TRUE(Translate(WM_KEYDOWN, step.vk)) << step.vk;
        // The release must be consumed as well, even that of the last Escape, which comes when the
        // mode is already None.
        EXPECT_TRUE(Translate(WM_KEYUP, step.vk)) << step.vk;
        EXPECT_EQ(bar->GetMode(), step.mode) << step.vk;
        EXPECT_EQ(bar->GetHotItem(), step.hot) << step.vk;
        if (step.firstItem)
            EXPECT_EQ(PopupTexts().at(0), step.firstItem) << step.vk;
        else
            EXPECT_EQ(bar->GetOpenPopup(), nullptr);
    }
}

TEST_F(MenuBarTest, OnAVerticalBarUpAndDownMoveAlongItAndRightOpens)
{
    kit::DockTarget left;
    // Docking at the left makes the bar vertical, and the arrow keys then swap their roles: Up and
    // Down do what Left and Right do on a horizontal bar.
    left.side = CBRS_ALIGN_LEFT;
    kit::DockSite::For(frame)->Dock(bar, left);
    Pump();
    ASSERT_FALSE(bar->IsHorizontal());
    Translate(WM_SYSKEYDOWN, VK_MENU, true);
    Translate(WM_SYSKEYUP, VK_MENU);
    Translate(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(bar->GetMode(), Mode::Selected);
    EXPECT_EQ(bar->GetHotItem(), 1);
    // The first Up goes from 1 back to 0, the second wraps to the last button, 3.
    Translate(WM_KEYDOWN, VK_UP);
    Translate(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(bar->GetHotItem(), 3);
    Translate(WM_KEYDOWN, VK_RIGHT);
    EXPECT_EQ(bar->GetMode(), Mode::Open);
    ASSERT_NE(bar->GetOpenPopup(), nullptr);
    // GetItemRect gives client coordinates of the bar and GetWindowRect gives screen coordinates.
    // The item's rectangle is mapped to the screen as two points before they are compared.
    CRect popup, item = bar->GetItemRect(3);
    bar->GetOpenPopup()->GetWindowRect(&popup);
    ::MapWindowPoints(bar->m_hWnd, NULL, reinterpret_cast<POINT*>(&item), 2);
    EXPECT_EQ(popup.left, item.right) << "the popup opens beside its button";
    EXPECT_EQ(popup.top, item.top);
}

// Windows sends F10 as a system key even though Alt is not held, so the test uses WM_SYSKEYDOWN
// without the Alt bit. A second F10 works as a switch back.
TEST_F(MenuBarTest, F10SelectsTheBarAndLeavesItAgain)
{
    EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_F10));
    EXPECT_TRUE(Translate(WM_SYSKEYUP, VK_F10));
    EXPECT_EQ(bar->GetMode(), Mode::Selected);
    EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_F10));
    EXPECT_TRUE(Translate(WM_SYSKEYUP, VK_F10));
    EXPECT_EQ(bar->GetMode(), Mode::None);
}

// Unlike Alt alone, the letter opens the popup at once on its key press. "&View" is the third
// button, hence the hot item 2, and the release of Alt afterwards must not close what was opened.
TEST_F(MenuBarTest, AltWithALetterOpensThatPopupWithItsFirstItemHighlighted)
{
    EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_MENU, true));
    EXPECT_TRUE(Translate(WM_SYSKEYDOWN, 'V', true));
    EXPECT_TRUE(Translate(WM_SYSKEYUP, 'V', true));
    EXPECT_TRUE(Translate(WM_KEYUP, VK_MENU)) << "the release of Alt after a used key";
    EXPECT_EQ(bar->GetMode(), Mode::Open);
    EXPECT_EQ(bar->GetHotItem(), 2);
    std::vector<std::string> view = {"Menu Bar", "&Toolbar", "&Status Bar"};
    EXPECT_EQ(PopupTexts(), view);
    EXPECT_EQ(bar->GetOpenPopup()->GetHighlighted(), 0);
}

// SendInput feeds the system's input and not a given window, so the keys go to whatever has the
// foreground and the focus. The frame has to get both first, and the test needs a desktop where
// that is possible.
TEST_F(MenuBarTest, TheKeyboardItselfOpensAPopupWithAltAndALetter)
{
    ::SetForegroundWindow(frame->m_hWnd);
    ::SetFocus(frame->m_hWnd);
    Pump();
    auto key = [](WORD vk, bool up) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        return input;
    };
    // The events are in the order of real typing, with E pressed and released while Alt is down,
    // so Windows itself forms the system key messages.
    INPUT altE[] = {key(VK_MENU, false), key('E', false), key('E', true), key(VK_MENU, true)};
    ASSERT_EQ(::SendInput(4, altE, sizeof(INPUT)), 4u);
    // Injected input reaches the queue with some delay, so this waits longer than the default 50
    // milliseconds.
    Pump(150);
    EXPECT_EQ(bar->GetMode(), Mode::Open);
    EXPECT_EQ(bar->GetItemTexts().at(bar->GetHotItem()), "&Edit");
    // The first Escape closes the popup and the second leaves the bar.
    INPUT escape[] = {key(VK_ESCAPE, false), key(VK_ESCAPE, true), key(VK_ESCAPE, false), key(VK_ESCAPE, true)};
    ::SendInput(4, escape, sizeof(INPUT));
    Pump(150);
    EXPECT_EQ(bar->GetMode(), Mode::None);
}

// A consumed message does not reach the rest of the program, so the bar may take only what it
// uses. The press of Alt is taken, but after F4 and Q came in between, its release passes and the
// bar is not selected.
TEST_F(MenuBarTest, KeysThatTheMenusDoNotUsePassThrough)
{
    EXPECT_FALSE(Translate(WM_KEYDOWN, 'A'));
    EXPECT_FALSE(Translate(WM_CHAR, 'a'));
    EXPECT_FALSE(Translate(WM_KEYUP, 'A'));
    EXPECT_FALSE(Translate(WM_KEYDOWN, VK_ESCAPE));
    EXPECT_TRUE(Translate(WM_SYSKEYDOWN, VK_MENU, true));
    EXPECT_FALSE(Translate(WM_SYSKEYDOWN, VK_F4, true)) << "Alt+F4 still closes the window";
    EXPECT_FALSE(Translate(WM_SYSKEYDOWN, 'Q', true)) << "no popup has the letter";
    EXPECT_FALSE(Translate(WM_SYSKEYUP, VK_MENU)) << "Alt was not pressed alone";
    MSG move = {frame->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, {0, 0}};
    EXPECT_FALSE(bar->TranslateMainFrameMessage(&move));
    MSG click = {frame->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5), 0, {0, 0}};
    EXPECT_FALSE(bar->TranslateMainFrameMessage(&click)) << "no menu is open";
    EXPECT_EQ(bar->GetMode(), Mode::None);

    // Keys of a window of its own, such as a dialog that the frame owns, are not the menus'.
    HWND dialog = ::CreateWindowA("STATIC", "dialog", WS_POPUP, 0, 0, 10, 10, frame->m_hWnd, NULL, NULL, NULL);
    // The window belongs to the frame only as its owner and is a top-level window of its own. The
    // message is addressed to it, so even Alt, which the bar would take from the frame, must pass.
    MSG alt = {dialog, WM_SYSKEYDOWN, VK_MENU, 1 << 29, 0, {0, 0}};
    EXPECT_FALSE(bar->TranslateMainFrameMessage(&alt));
    ::DestroyWindow(dialog);
}

// The click at (300, 300) only dismisses the menu. Consuming it keeps it from also acting on the
// window that lies under the pointer.
TEST_F(MenuBarTest, AClickOutsideTheOpenMenuClosesItAndIsConsumed)
{
    OpenWithAlt('F');
    ASSERT_EQ(bar->GetMode(), Mode::Open);
    MSG click = {frame->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 300), 0, {0, 0}};
    EXPECT_TRUE(bar->TranslateMainFrameMessage(&click));
    EXPECT_EQ(bar->GetMode(), Mode::None);
    EXPECT_EQ(bar->GetOpenPopup(), nullptr);
}

TEST_F(MenuBarTest, OpenMenusCloseWhenAnotherWindowIsActivated)
{
    OpenWithAlt('F');
    ASSERT_EQ(bar->GetMode(), Mode::Open);
    // This wait shows that time alone does not close the menu; without it the second half of the
    // test could pass for the wrong reason.
    Pump(300);
    EXPECT_EQ(bar->GetMode(), Mode::Open) << "still the active frame";
    // An independent top-level window takes over the activation. The menu's closing is expected
    // within the 300 milliseconds pumped after that, not at once.
    HWND other = ::CreateWindowA("STATIC", "other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50, NULL, NULL, NULL, NULL);
    ::SetForegroundWindow(other);
    ::SetActiveWindow(other);
    Pump(300);
    EXPECT_EQ(bar->GetMode(), Mode::None);
    EXPECT_EQ(bar->GetOpenPopup(), nullptr);
    ::DestroyWindow(other);
}

// The keys are posted together and handled one by one in the pump. The popup opens with item 0
// highlighted, so four Downs reach item 4. In the second popup the letter alone runs its command,
// without Enter.
TEST_F(MenuBarTest, EnterAndTheItemsLetterRunTheHighlightedCommandThroughTheQueue)
{
    OpenWithAlt('F');
    // From "&New" down over "&Close", "Save...", "Save as Text..." to "Properties".
    for (int i = 0; i < 4; ++i)
        PostKey(frame->m_hWnd, WM_KEYDOWN, VK_DOWN);
    PostKey(frame->m_hWnd, WM_KEYDOWN, VK_RETURN);
    Pump();
    EXPECT_EQ(bar->GetMode(), Mode::None);
    OpenWithAlt('H');
    PostKey(frame->m_hWnd, WM_KEYDOWN, 'A');
    Pump();
    std::vector<UINT> expected = {kProperties, ID_APP_ABOUT};
    EXPECT_EQ(frame->commands, expected);
}

// A short sound file of the test.
std::string WriteSoundFile(const std::string& name)
{
    // The process id in the name keeps test programs that run at the same time from sharing the
    // file.
    std::string path = testing_support::TempPath(name + "-" + std::to_string(::GetCurrentProcessId()) + ".wav");
    const DWORD samples = 800;
    struct {
        char riff[4] = {'R', 'I', 'F', 'F'};
        // A RIFF size counts everything after its first 8 bytes: the remaining 36 bytes of the
        // header and the samples, here 836.
        DWORD size = 36 + samples;
        char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
        DWORD formatSize = 16;
        WORD format = 1, channels = 1;   // PCM
        DWORD rate = 8000, bytesPerSecond = 8000;   // 8-bit mono at 8 kHz
        WORD align = 1, bits = 8;
        char data[4] = {'d', 'a', 't', 'a'};
        DWORD dataSize = samples;
    } header;
    // The struct is written to the file as it lies in memory, so padding between its fields would
    // spoil the format. The fields are ordered so that each is naturally aligned, and this check
    // holds them to 44 bytes.
    static_assert(sizeof header == 44, "a plain header");
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    // In unsigned 8-bit sound 0x80 is the middle level, so the file is silent. At 8000 samples a
    // second, 800 of them last a tenth of a second.
    bytes.append(samples, '\x80');
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, NULL);
    ::CloseHandle(file);
    return path;
}

ULONGLONG LastAccess(const std::string& path)
{
    // The structure starts as zeros, so a file whose attributes cannot be read yields 0. The two
    // halves of the time are joined into one number that can be compared.
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return (static_cast<ULONGLONG>(data.ftLastAccessTime.dwHighDateTime) << 32) | data.ftLastAccessTime.dwLowDateTime;
}

// Whether reading a new file shows in its access time here.
bool AccessTimesKept()
{
    std::string path = WriteSoundFile("vorn-access-probe");
    // The time is taken before a short sleep and one read of a single byte, so that a new access
    // time would differ from the one of the file's creation.
    ULONGLONG before = LastAccess(path);
    ::Sleep(20);
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    char byte = 0;
    DWORD got = 0;
    ::ReadFile(file, &byte, 1, &got, NULL);
    ::CloseHandle(file);
    // The comparison waits until the handle is closed, as the file system may update the time only
    // then.
    bool kept = LastAccess(path) != before;
    ::DeleteFileA(path.c_str());
    return kept;
}

// A sound of the user's sound scheme: a file of the test whose access time shows that the system
// read it. The scheme's entry is put back afterwards.
class SchemeSound {
public:
    explicit SchemeSound(const std::string& alias)
        : key_("AppEvents\\Schemes\\Apps\\.Default\\" + alias + "\\.Current"), path_(WriteSoundFile(alias))
    {
        ::RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &scheme_, NULL);
        // The user's own entry is remembered before Set puts the test's file in its place.
        char old[MAX_PATH] = "";
        DWORD size = sizeof old;
        hadValue_ = ::RegQueryValueExA(scheme_, NULL, NULL, NULL, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
        old_ = old;
        Set(path_);
        // This is the mark that Read compares with, so it has to be taken after the file is
        // written and before anything can play it.
        written_ = LastAccess(path_);
    }
    // The entry is put back while the key is still open. The file is deleted last, when the scheme
    // no longer names it.
    ~SchemeSound()
    {
        if (hadValue_)
            Set(old_);
        else
            ::RegDeleteValueA(scheme_, NULL);
        ::RegCloseKey(scheme_);
        ::DeleteFileA(path_.c_str());
    }
    // A copy would restore the entry, close the key and delete the file a second time when it is
    // destroyed.
    SchemeSound(const SchemeSound&) = delete;
    SchemeSound& operator=(const SchemeSound&) = delete;

    bool Read() const { return LastAccess(path_) != written_; }

private:
    // The null value name stands for the key's default value. The size includes the terminating
    // zero, as REG_SZ data requires.
    void Set(const std::string& value)
    {
        ::RegSetValueExA(scheme_, NULL, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>(value.size() + 1));
    }

    std::string key_, path_, old_;
    HKEY scheme_ = NULL;
    bool hadValue_ = false;
    ULONGLONG written_ = 0;
};

TEST_F(MenuBarTest, OpeningAPopupAndChoosingACommandPlayTheSystemsMenuSounds)
{
    // The evidence for a sound is the changed access time of its file. Where reading leaves that
    // time alone, the test cannot tell and is skipped, not failed.
    if (!AccessTimesKept())
        GTEST_SKIP() << "the file system keeps no access times, so a played sound does not show";
    // Both entries must be in place before the first popup opens. Their destructors restore the
    // scheme even when an assertion ends the test early.
    SchemeSound popupSound("MenuPopup"), commandSound("MenuCommand");
    ::Sleep(20);
    OpenWithAlt('F');
    // The file may be read some time after the popup opens, so this polls for up to 3 seconds
    // while messages keep running.
    EXPECT_TRUE(testing_support::PumpUntil([&] { return popupSound.Read(); }, 3000)) << "MenuPopup";
    EXPECT_FALSE(commandSound.Read()) << "nothing chosen yet";
    for (int i = 0; i < 4; ++i)
        PostKey(frame->m_hWnd, WM_KEYDOWN, VK_DOWN);
    PostKey(frame->m_hWnd, WM_KEYDOWN, VK_RETURN);
    Pump();
    ASSERT_EQ(frame->commands, std::vector<UINT>{kProperties});
    EXPECT_TRUE(testing_support::PumpUntil([&] { return commandSound.Read(); }, 3000)) << "MenuCommand";
}

TEST_F(MenuBarTest, PopupItemsTakeTheirStatesFromCommandUpdate)
{
    OpenWithAlt('F');
    // The assertion guards the lines below, which use the returned pointer without a test of their
    // own.
    ASSERT_NE(PopupItem("&New\tCtrl+N"), nullptr);
    EXPECT_FALSE(PopupItem("&New\tCtrl+N")->enabled) << "no handler anywhere";
    EXPECT_TRUE(PopupItem("Properties")->enabled);
    // Two Escapes bring the bar back to its idle mode, so the next Alt with a letter starts
    // afresh.
    PostKey(frame->m_hWnd, WM_KEYDOWN, VK_ESCAPE);
    PostKey(frame->m_hWnd, WM_KEYDOWN, VK_ESCAPE);
    Pump();

    // Disabled items are not run.
    OpenWithAlt('F');
    // The highlight rests on the disabled "&New", so Enter does nothing and the popup stays open.
    PostKey(frame->m_hWnd, WM_KEYDOWN, VK_RETURN);
    Pump();
    EXPECT_EQ(bar->GetMode(), Mode::Open);
    EXPECT_TRUE(frame->commands.empty());
}

TEST_F(MenuBarTest, WhenExpandingMenusAreOnNeverChosenCommandsWaitForTheExpandEntry)
{
    // The profile outlives the frames of earlier tests; start from no choices.
    for (auto& command : g_CmdManager->ProfileGet(App().m_pszProfileName)->commands)
        command.second.usage = 0;
    // Off again however the test ends: the other tests expect every item shown at once.
    struct ExpandingMenus {
        ExpandingMenus() { CExtPopupMenuWnd::g_bMenuExpanding = true; }
        ~ExpandingMenus() { CExtPopupMenuWnd::g_bMenuExpanding = false; }
    } expanding;
    OpenWithAlt('F');
    EXPECT_FALSE(bar->GetOpenPopup()->IsCollapsed()) << "nothing was chosen yet, so nothing is rare";
    for (int i = 0; i < 4; ++i)
        PostKey(frame->m_hWnd, WM_KEYDOWN, VK_DOWN);
    PostKey(frame->m_hWnd, WM_KEYDOWN, VK_RETURN);
    Pump();
    // This choice gives "Properties" its first use. From now on the popup has something to tell
    // apart from the commands never chosen, and only the next opening is collapsed.
    ASSERT_EQ(frame->commands, std::vector<UINT>{kProperties});

    OpenWithAlt('F');
    CExtPopupMenuWnd* popup = bar->GetOpenPopup();
    ASSERT_TRUE(popup->IsCollapsed());
    EXPECT_EQ(popup->Items().back().text, ">>");
    // Hidden items stay in the list and keep their index; only their rectangle is empty. That is
    // why items can still be found by position while the popup is collapsed.
    EXPECT_TRUE(popup->ItemRect(0).IsRectEmpty()) << "\"&New\" was never chosen";
    CRect properties;
    for (int i = 0; i < static_cast<int>(popup->Items().size()); ++i)
        if (popup->Items()[i].id == kProperties)
            properties = popup->ItemRect(i);
    EXPECT_FALSE(properties.IsRectEmpty());
    CRect expand = popup->ItemRect(static_cast<int>(popup->Items().size()) - 1);
    // SendMessage returns after the click has been handled, so the results can be tested without a
    // pump. The point lies just inside the ">>" entry.
    popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(expand.left + 5, expand.top + 3));
    EXPECT_FALSE(popup->IsCollapsed());
    EXPECT_FALSE(popup->ItemRect(0).IsRectEmpty());
}

TEST_F(MenuBarTest, TheWindowPopupListsTheChildrenOnceAndActivatesTheChosenOne)
{
    KitChild* one = OpenChild(frame, "One");
    KitChild* two = OpenChild(frame, "Two");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(frame->MDIGetActive(), two);
    OpenWithAlt('W');
    // The children follow the menu's own items after a separator, numbered in the order they were
    // opened. The number is also the item's letter, so the key 1 posted below picks "&1 One".
    std::vector<std::string> expected = {"&Cascade", "&Tile Horizontaly", "Tile Verticaly", "&Arrange Icons",
                                         "-", "&1 One", "&2 Two"};
    EXPECT_EQ(PopupTexts(), expected);
    EXPECT_TRUE(PopupItem("&2 Two")->checked);
    EXPECT_FALSE(PopupItem("&1 One")->checked);
    PostKey(frame->m_hWnd, WM_KEYDOWN, '1');
    Pump();
    EXPECT_EQ(frame->MDIGetActive(), one);
}

// The child's icon becomes item 0 of the bar and moves the menus up by one, so "&File" is first
// again only after the restore. Of the three buttons at the other positions, 1 restores the child
// and 2 closes it.
TEST_F(MenuBarTest, AMaximisedChildPutsItsIconAndButtonsOnTheBar)
{
    KitChild* child = OpenChild(frame, "One");
    ASSERT_NE(child, nullptr);
    child->ShowWindow(SW_SHOWMAXIMIZED);
    Pump();
    EXPECT_EQ(bar->GetMaximizedChild(), child->m_hWnd);
    EXPECT_EQ(bar->GetItemTexts().at(0), "") << "the child's system-menu icon";
    EXPECT_EQ(::GetMenu(frame->m_hWnd), nullptr);
    for (int b = 0; b < 3; ++b)
        EXPECT_FALSE(bar->GetMdiButtonRect(b).IsRectEmpty()) << b;

    // The icon opens the child's system menu.
    CRect icon = bar->GetItemRect(0);
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(icon.left + 3, icon.top + 3));
    ASSERT_NE(bar->GetOpenPopup(), nullptr);
    bool hasClose = false;
    for (const auto& item : bar->GetOpenPopup()->Items())
        hasClose |= item.id == SC_CLOSE;
    EXPECT_TRUE(hasClose);
    // A second press on the icon must close its popup and not open it anew.
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(icon.left + 3, icon.top + 3));
    EXPECT_EQ(bar->GetOpenPopup(), nullptr);

    // Restore, then close with the buttons.
    CRect restore = bar->GetMdiButtonRect(1);
    // A press and a release at the same point make up the click on the button.
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(restore.left + 3, restore.top + 3));
    bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(restore.left + 3, restore.top + 3));
    Pump();
    EXPECT_FALSE(::IsZoomed(child->m_hWnd));
    EXPECT_EQ(bar->GetMaximizedChild(), nullptr);
    EXPECT_EQ(bar->GetItemTexts().at(0), "&File");

    child->ShowWindow(SW_SHOWMAXIMIZED);
    Pump();
    // The handle is kept because the child object must not be used any more once its window is
    // closed.
    HWND childWindow = child->m_hWnd;
    // The rectangle is asked for again after the child was maximised a second time, since the
    // buttons had gone in between.
    CRect close = bar->GetMdiButtonRect(2);
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(close.left + 3, close.top + 3));
    bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(close.left + 3, close.top + 3));
    Pump();
    EXPECT_FALSE(::IsWindow(childWindow));
}

// The pane follows the highlight: two Downs from item 0 reach the save command with its prompt.
// The next item has none, so the pane must be cleared and not keep the old text.
TEST_F(MenuBarTest, TheMessagePaneShowsTheHighlightedItemsPromptAndReadyAfterwards)
{
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "Ready");
    OpenWithAlt('F');
    for (int i = 0; i < 2; ++i)
        PostKey(frame->m_hWnd, WM_KEYDOWN, VK_DOWN);
    Pump();
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "Save the active monitor");
    PostKey(frame->m_hWnd, WM_KEYDOWN, VK_DOWN);
    Pump();
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "") << "no prompt for this one";
    // Pressing Alt while a popup is open leaves the menus, which brings back the idle text.
    PostKey(frame->m_hWnd, WM_SYSKEYDOWN, VK_MENU, true);
    Pump();
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "Ready");
}

}  // namespace
}  // namespace kit_test
