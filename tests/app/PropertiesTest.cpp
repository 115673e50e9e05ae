// The settings dialog, run modally from its template in the program's resources and used as a
// person would: what it shows of the settings in the test prefix's registry, what OK writes
// there, and the font that the Fonts button stores at once through the system's font dialog.
#include "app/Properties.h"
#include "app/VornMonitorApp.h"
#include "res/resource.h"

#include "tests/app/DialogDriver.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace settings_testing;

namespace {

// The path is made of the registry key and application name that SetUp gives theApp, followed by
// the section. A change to either name there has to be made here too, or the tests would read and
// write a different key.
const char kSettingsKey[] = "Software\\VornMonitor\\VornMonitor\\SETTINGS";
constexpr int kFontFaceBox = 0x470, kFontSizeBox = 0x472;  // lists of the system's font dialog

// One value of the settings section as the registry holds it.
struct Stored {
    // REG_NONE with no bytes also stands for a value that is missing: looking up an unknown name
    // in the map with [] yields such an entry, so a type check fails instead of crashing.
    DWORD type = REG_NONE;
    std::string bytes;

    // Copies at most four bytes over a zero, so a shorter value leaves the high bytes 0 and a
    // longer one is cut. The bytes 40 1F 00 00 give 0x1F40, which is 8000.
    DWORD Number() const
    {
        DWORD n = 0;
        std::memcpy(&n, bytes.data(), bytes.size() < 4 ? bytes.size() : 4);
        return n;
    }
    // Stops at the first zero byte. A stored string includes its terminator, so "NOCALL" takes
    // seven bytes in the registry and comes back as six characters.
    std::string Text() const { return std::string(bytes.c_str()); }
};

// A missing key gives an empty map, the normal state after a registry reset. The values are copied
// out whole, so tests can compare them after the key is closed.
std::map<std::string, Stored> StoredSettings()
{
    std::map<std::string, Stored> values;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return values;
    for (DWORD i = 0;; ++i) {
        char name[256];
        DWORD nameSize = sizeof name, type = 0, dataSize = 0;
        // This first call passes no data buffer and only learns the size; running past the last
        // value makes it fail, which ends the loop.
        if (RegEnumValueA(key, i, name, &nameSize, NULL, &type, NULL, &dataSize) != ERROR_SUCCESS)
            break;
        std::string data(dataSize, '\0');
        // The first call replaced the buffer size with the length of the name, without its
        // terminator. Unless it is restored, the second call finds the buffer too small and fails.
        nameSize = sizeof name;
        RegEnumValueA(key, i, name, &nameSize, NULL, &type, reinterpret_cast<BYTE*>(&data[0]), &dataSize);
        values[name] = Stored{type, data};
    }
    RegCloseKey(key);
    return values;
}

// Creates the key when it is missing, so a test can store a value straight after a reset. The
// bytes go in unchanged with the type given, which lets tests store values that are too short or
// too long.
void Store(const char* name, DWORD type, const void* data, DWORD size)
{
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL,
                                             &key, NULL));
    RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

void StoreNumber(const char* name, DWORD value)
{
    Store(name, REG_DWORD, &value, sizeof value);
}

void StoreText(const char* name, const std::string& text)
{
    // The extra byte stores the terminator, as registry strings are expected to have one.
    Store(name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

// Tahoma, which the test prefix has, at a character height in pixels.
LOGFONTA Tahoma(LONG height)
{
    LOGFONTA font = {};
    // GDI takes a negative height as the height of the characters and a positive one as that of
    // the whole cell. At 96 dots per inch, -13 means 13 * 72 / 96 = 9.75, which the font dialog
    // shows as 10 points.
    font.lfHeight = height;
    lstrcpynA(font.lfFaceName, "Tahoma", LF_FACESIZE);
    return font;
}

// The explicit size keeps zero bytes, which a binary record contains and which would otherwise end
// the string.
std::string Bytes(const void* data, size_t size)
{
    return std::string(static_cast<const char*>(data), size);
}

// ---- For the driver: the dialog's controls, read and used across threads.

std::string TextOf(HWND dialog, int id)
{
    char text[1024] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// Sends characters as the keyboard would, so the edit's own rules apply: a number field drops
// letters, and "8x0y01" leaves "8001". Setting the text directly passes by that digit filter. The
// cast keeps characters above 127 from turning into negative values.
void Type(HWND dialog, int id, const std::string& text)
{
    HWND edit = GetDlgItem(dialog, id);
    for (char c : text)
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
}

// Posted, not sent, because a sent click returns only when the button's handler does. For Fonts
// that would be after the font dialog had closed, and the driver could never reach that dialog.
void Press(HWND dialog, int id)
{
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// The centre of a colour button's swatch on the screen.
POINT SwatchCentre(HWND dialog, int id)
{
    // The swatch is taken to run from 5 pixels inside the left edge to 15 inside the right, so its
    // centre lies left of the button's. A button from 100 to 175 gives (105 + 160) / 2 = 132, not
    // 137.
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    return POINT{(r.left + 5 + r.right - 15) / 2, (r.top + r.bottom) / 2};
}

HWND WaitForProperties()
{
    return WaitForDialog(IDC_FONTS, "VornMonitor Properties");
}

class PropertiesTest : public ::testing::Test {
protected:
    // Each test starts with an empty registry, so nothing that an earlier test stored can pass for
    // a default or for a value written by the dialog.
    void SetUp() override
    {
        testing_support::ResetVornRegistry();
        theApp.m_pszAppName = "VornMonitor";
        theApp.SetRegistryKey("VornMonitor");
    }

    // Runs the dialog while the driver uses it; the dialog's answer.
    INT_PTR Run(const std::function<void(HWND dialog)>& driver)
    {
        INT_PTR answer = 0;
        // DoModal returns only when the dialog ends, so a driver must finish by pressing OK or
        // Cancel. The drivers only record what they see into locals of the test; the checks run
        // after this call, when the dialog is gone.
        Drive([&] { answer = Properties(nullptr).DoModal(); }, [&] {
            if (HWND dialog = WaitForProperties())
                driver(dialog);
        });
        return answer;
    }
};

// ---- The template

struct Control {
    // Labels and group boxes share the id -1, so they cannot be told apart by id and are matched
    // by their position in the list.
    int id;
    const char* className;
    const char* text;  // null: not looked at (the edits hold settings)
    RECT units;        // left, top, width and height in dialog units
    DWORD kind;        // the button kind, or the edit styles
    bool tabStop;
    bool group;
};

// Controls are compared by index with the table, so both the order and the number of rows matter.
// A control added to the template or moved in its tab order needs the same change here.
TEST_F(PropertiesTest, TheTemplateGivesEveryControlItsTextPlaceAndStyleInTabOrder)
{
    const DWORD kEditStyles = ES_UPPERCASE | ES_NUMBER | ES_AUTOHSCROLL;
    const Control expected[] = {
        {IDC_HEAD_COLOR, "Button", "Button1", {77, 14, 50, 14}, BS_OWNERDRAW, true, false},
        {IDC_MY_COLOR, "Button", "Button2", {77, 36, 50, 14}, BS_OWNERDRAW, true, false},
        {IDC_MYCALL, "Edit", nullptr, {77, 58, 50, 14}, ES_UPPERCASE | ES_AUTOHSCROLL, true, false},
        {IDC_FONTS, "Button", "Fonts", {77, 80, 50, 14}, BS_PUSHBUTTON, true, false},
        {IDC_GUI_NATIVE, "Button", "Native", {26, 116, 37, 10}, BS_AUTORADIOBUTTON, false, true},
        {IDC_GUI_OFFICE2003, "Button", "Office 2003", {94, 116, 53, 10}, BS_AUTORADIOBUTTON, false, false},
        {IDC_GUI_2005, "Button", "2005", {171, 116, 32, 10}, BS_AUTORADIOBUTTON, false, false},
        {IDC_COMPUTER_NAME, "Edit", nullptr, {133, 153, 143, 14}, ES_AUTOHSCROLL, true, true},
        {IDC_PORT, "Edit", nullptr, {133, 171, 50, 14}, ES_NUMBER | ES_AUTOHSCROLL, true, false},
        {IDOK, "Button", "OK", {228, 7, 50, 14}, BS_DEFPUSHBUTTON, true, false},
        {IDCANCEL, "Button", "Cancel", {228, 24, 50, 14}, BS_PUSHBUTTON, true, false},
        {-1, "Static", "Header Color", {7, 17, 52, 8}, 0, false, true},
        {-1, "Static", "My Packet Color", {7, 39, 52, 8}, 0, false, true},
        {-1, "Static", "MyCall", {7, 61, 52, 8}, 0, false, true},
        {-1, "Static", "Fonts", {7, 83, 52, 8}, 0, false, true},
        {-1, "Button", "Corvane Settings", {7, 142, 271, 52}, BS_GROUPBOX, false, false},
        {-1, "Static", "Computer name or URL or IP Adress", {9, 155, 116, 8}, 0, false, true},
        {-1, "Static", "TCPIP Port", {11, 173, 36, 8}, 0, false, true},
        {-1, "Static", "Default 8000", {193, 174, 42, 8}, 0, false, true},
        {-1, "Button", "User Interface", {7, 104, 271, 33}, BS_GROUPBOX, false, false},
    };

    // Everything is copied while the dialog is open, since its window handles are no longer valid
    // when the comparisons run.
    struct Seen {
        int id;
        std::string className, text;
        RECT rect, expectedRect;
        DWORD style, exStyle;
        bool checked;
    };
    std::vector<Seen> seen;
    std::string caption;
    // The expected size is in dialog units until MapDialogRect converts it in place. The pixel
    // size depends on the dialog's font, so it cannot be written down as a constant.
    RECT client = {}, expectedClient = {0, 0, 285, 201};
    int focus = 0;
    DWORD dialogStyle = 0;
    Run([&](HWND dialog) {
        char text[256] = "";
        GetWindowTextA(dialog, text, sizeof text);
        caption = text;
        dialogStyle = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
        GetClientRect(dialog, &client);
        MapDialogRect(dialog, &expectedClient);
        // Child windows of a dialog are created in template order, and this walk from the first
        // child to the next visits them in that same order, which is also the tab order.
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            Seen s;
            s.id = GetDlgCtrlID(child);
            char name[64] = "";
            GetClassNameA(child, name, sizeof name);
            s.className = name;
            GetWindowTextA(child, text, sizeof text);
            s.text = text;
            GetWindowRect(child, &s.rect);
            // A RECT is laid out as two points, so both corners move from screen to client
            // coordinates in one call.
            MapWindowPoints(NULL, dialog, reinterpret_cast<POINT*>(&s.rect), 2);
            s.style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
            s.exStyle = static_cast<DWORD>(GetWindowLongA(child, GWL_EXSTYLE));
            // Sent to every control, but the answer is used for radio buttons only.
            s.checked = SendMessageA(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
            // Surplus controls are still recorded but have no row to be compared with. The size
            // check after the run then reports them, and the table is not read past its end.
            if (seen.size() < std::size(expected)) {
                // Place and size are converted each on its own, as the dialog manager does.
                s.expectedRect = expected[seen.size()].units;
                MapDialogRect(dialog, &s.expectedRect);
                s.expectedRect.right += s.expectedRect.left;
                s.expectedRect.bottom += s.expectedRect.top;
            }
            seen.push_back(s);
        }
        // The focus belongs to the thread that owns the dialog. GetFocus would answer for the
        // calling thread's own message queue, so the dialog's thread is asked by its id.
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(dialog, NULL), &info);
        focus = GetDlgCtrlID(info.hwndFocus);
        Press(dialog, IDCANCEL);
    });

    EXPECT_EQ("VornMonitor Properties", caption);
    EXPECT_EQ(expectedClient.right, client.right);
    EXPECT_EQ(expectedClient.bottom, client.bottom);
    EXPECT_EQ(static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
              dialogStyle & (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
    EXPECT_EQ(IDC_HEAD_COLOR, focus) << "the first tab stop has the focus";
    ASSERT_EQ(std::size(expected), seen.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        const Control& e = expected[i];
        const Seen& s = seen[i];
        const std::string where = "control " + std::to_string(i) + " \"" + s.text + "\"";
        // The template holds ids in 16 bits, so -1 can come back as 65535. The cast to short turns
        // that into -1 again.
        EXPECT_EQ(e.id, e.id == -1 ? static_cast<int>(static_cast<short>(s.id)) : s.id) << where;
        EXPECT_STRCASEEQ(e.className, s.className.c_str()) << where;
        if (e.text) {
            EXPECT_EQ(e.text, s.text) << where;
        }
        EXPECT_TRUE(EqualRect(&s.expectedRect, &s.rect))
            << where << ": at " << s.rect.left << "," << s.rect.top << " " << s.rect.right - s.rect.left << "x"
            << s.rect.bottom - s.rect.top;
        if (std::string(e.className) == "Edit") {
            EXPECT_EQ(e.kind, s.style & kEditStyles) << where;
            // The edit control draws its border sunken in a dialog.
            EXPECT_TRUE((s.style & WS_BORDER) || (s.exStyle & WS_EX_CLIENTEDGE)) << where;
        } else if (std::string(e.className) == "Button") {
            EXPECT_EQ(e.kind, s.style & BS_TYPEMASK) << where;
        }
        // The system gives the checked radio button of a group the tab stop into the group.
        const bool tabStop = e.kind == BS_AUTORADIOBUTTON ? s.checked : e.tabStop;
        EXPECT_EQ(tabStop, (s.style & WS_TABSTOP) != 0) << where;
        EXPECT_EQ(e.group, (s.style & WS_GROUP) != 0) << where;
    }
}

// ---- Filling and storing

struct Shown {
    std::string call, computerName, port;
    UINT native = 0, office2003 = 0, studio2005 = 0;
    // CLR_INVALID equals none of the expected colours, so a swatch that was never read cannot
    // pass.
    COLORREF headSwatch = CLR_INVALID, mySwatch = CLR_INVALID;
};

// For the driver: what the dialog shows, the colours once the buttons have drawn them.
Shown Read(HWND dialog, COLORREF head, COLORREF mine)
{
    Shown s;
    s.call = TextOf(dialog, IDC_MYCALL);
    s.computerName = TextOf(dialog, IDC_COMPUTER_NAME);
    s.port = TextOf(dialog, IDC_PORT);
    s.native = IsDlgButtonChecked(dialog, IDC_GUI_NATIVE);
    s.office2003 = IsDlgButtonChecked(dialog, IDC_GUI_OFFICE2003);
    s.studio2005 = IsDlgButtonChecked(dialog, IDC_GUI_2005);
    // The buttons draw themselves some time after the dialog appears, so both swatches are polled
    // until they match. The outcome of the wait is not used: if they never match, the last colours
    // read stay in the result and the test's own comparison reports them.
    WaitUntil([&] {
        s.headSwatch = ScreenPixel(SwatchCentre(dialog, IDC_HEAD_COLOR));
        s.mySwatch = ScreenPixel(SwatchCentre(dialog, IDC_MY_COLOR));
        return s.headSwatch == head && s.mySwatch == mine;
    });
    return s;
}

TEST_F(PropertiesTest, WithNothingStoredItShowsTheDefaultsAndOkStoresThemAll)
{
    Shown shown;
    EXPECT_EQ(IDOK, Run([&](HWND dialog) {
        shown = Read(dialog, RGB(0, 0, 255), RGB(0, 128, 128));
        Press(dialog, IDOK);
    }));
    EXPECT_EQ("NOCALL", shown.call);
    EXPECT_EQ("localhost", shown.computerName);
    EXPECT_EQ("8000", shown.port);
    EXPECT_EQ((std::vector<UINT>{BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED}),
              (std::vector<UINT>{shown.native, shown.office2003, shown.studio2005}));
    EXPECT_EQ(RGB(0, 0, 255), shown.headSwatch) << "blue header colour";
    EXPECT_EQ(RGB(0, 128, 128), shown.mySwatch) << "teal own-packet colour";

    std::map<std::string, Stored> stored = StoredSettings();
    // Counted before the lookups below, because [] on a map adds an entry for a missing name. The
    // six values are two colours, the call, the look, the host and the port; the font is not
    // written by OK.
    EXPECT_EQ(6u, stored.size());
    struct Number {
        // The registry holds colours as COLORREF numbers with blue in the third byte: RGB(0, 0,
        // 255) is 0xFF0000 and RGB(0, 128, 128) is 0x808000.
        const char* name;
        DWORD value;
    } numbers[] = {{"MONITORHEADCOLOR", 0xFF0000}, {"MONITORMYCOLOR", 0x808000}, {"GUIINTERFACE", 2}, {"Port", 8000}};
    for (const Number& n : numbers) {
        EXPECT_EQ(static_cast<DWORD>(REG_DWORD), stored[n.name].type) << n.name;
        EXPECT_EQ(n.value, stored[n.name].Number()) << n.name;
    }
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), stored["MYCALL"].type);
    EXPECT_EQ("NOCALL", stored["MYCALL"].Text());
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), stored["ComputerName"].type);
    EXPECT_EQ("localhost", stored["ComputerName"].Text());
}

// Showing and storing have different limits, so OK can change values that nobody edited. The call
// of 13 characters is shown whole but stored as 9, and the port 4294967295 is shown but stored as
// 0. The look of 7 survives because no radio button replaces it.
TEST_F(PropertiesTest, StoredValuesAreShownAndOkStoresWhatTheControlsHold)
{
    StoreNumber("MONITORHEADCOLOR", RGB(1, 2, 3));
    StoreNumber("MONITORMYCOLOR", RGB(4, 5, 6));
    StoreText("MYCALL", "AB1CDEFGHIJKL");
    StoreNumber("GUIINTERFACE", 7);
    StoreText("ComputerName", "host.example");
    StoreNumber("Port", 0xFFFFFFFF);
    Shown shown;
    EXPECT_EQ(IDOK, Run([&](HWND dialog) {
        shown = Read(dialog, RGB(1, 2, 3), RGB(4, 5, 6));
        Press(dialog, IDOK);
    }));
    EXPECT_EQ("AB1CDEFGHIJKL", shown.call) << "a stored call longer than any own call is shown whole";
    EXPECT_EQ("host.example", shown.computerName);
    EXPECT_EQ("4294967295", shown.port) << "the port is shown unsigned";
    // The three states add up to 0 only when each button is unchecked.
    EXPECT_EQ(0u, shown.native + shown.office2003 + shown.studio2005) << "a look of 7 selects no radio button";
    EXPECT_EQ(RGB(1, 2, 3), shown.headSwatch);
    EXPECT_EQ(RGB(4, 5, 6), shown.mySwatch);

    std::map<std::string, Stored> stored = StoredSettings();
    EXPECT_EQ(static_cast<DWORD>(RGB(1, 2, 3)), stored["MONITORHEADCOLOR"].Number());
    EXPECT_EQ(static_cast<DWORD>(RGB(4, 5, 6)), stored["MONITORMYCOLOR"].Number());
    EXPECT_EQ("AB1CDEFGH", stored["MYCALL"].Text()) << "its first 9 characters";
    EXPECT_EQ(7u, stored["GUIINTERFACE"].Number()) << "no radio selected: the look stays";
    EXPECT_EQ("host.example", stored["ComputerName"].Text());
    EXPECT_EQ(0u, stored["Port"].Number()) << "4294967295 is no signed 32-bit number";
}

TEST_F(PropertiesTest, WhatThePersonEntersIsStoredCutToItsLimits)
{
    // One character more than the 299 that are stored, so the case shows exactly where the cut
    // falls.
    const std::string longHost(300, 'h');
    struct Case {
        const char* name;
        std::function<void(HWND)> enter;
        const char* value;
        std::string expected;  // text, or the number in decimal
        // The call as the edit shows it before OK. In the first case it has all 12 characters in
        // upper case while only 9 are stored, so the cut happens on storing and not while typing.
        // The other cases leave the default in place.
        std::string shownCall;
    } cases[] = {
        {"own call typed in lower case",
         [](HWND d) { SetDlgItemTextA(d, IDC_MYCALL, ""); Type(d, IDC_MYCALL, "ab1cdefghijk"); }, "MYCALL",
         "AB1CDEFGH", "AB1CDEFGHIJK"},
        {"host of 300 characters", [&](HWND d) { SetDlgItemTextA(d, IDC_COMPUTER_NAME, longHost.c_str()); },
         "ComputerName", std::string(299, 'h'), "NOCALL"},
        {"emptied port", [](HWND d) { SetDlgItemTextA(d, IDC_PORT, ""); }, "Port", "0", "NOCALL"},
        {"port beyond 32 bits", [](HWND d) { SetDlgItemTextA(d, IDC_PORT, "99999999999"); }, "Port", "0", "NOCALL"},
        {"port typed", [](HWND d) { SetDlgItemTextA(d, IDC_PORT, ""); Type(d, IDC_PORT, "8x0y01"); }, "Port", "8001",
         "NOCALL"},
        {"look 2005 chosen", [](HWND d) { SendMessageA(GetDlgItem(d, IDC_GUI_2005), BM_CLICK, 0, 0); },
         "GUIINTERFACE", "3", "NOCALL"},
        {"look Native chosen", [](HWND d) { SendMessageA(GetDlgItem(d, IDC_GUI_NATIVE), BM_CLICK, 0, 0); },
         "GUIINTERFACE", "1", "NOCALL"},
    };
    for (const Case& c : cases) {
        // OK in the case before stored all six values, which would otherwise replace the defaults
        // that this case counts on.
        testing_support::ResetVornRegistry();
        std::string call;
        UINT othersChecked = 0;
        EXPECT_EQ(IDOK, Run([&](HWND dialog) {
            c.enter(dialog);
            call = TextOf(dialog, IDC_MYCALL);
            // Office 2003 is the default look, so it must lose its mark when another look is
            // chosen.
            othersChecked = IsDlgButtonChecked(dialog, IDC_GUI_OFFICE2003);
            Press(dialog, IDOK);
        })) << c.name;
        std::map<std::string, Stored> stored = StoredSettings();
        const Stored& value = stored[c.value];
        // Numbers are turned into decimal text according to the stored type, so one column of the
        // table serves both kinds of value.
        EXPECT_EQ(c.expected, value.type == REG_DWORD ? std::to_string(value.Number()) : value.Text()) << c.name;
        EXPECT_EQ(c.shownCall, call) << c.name;
        if (std::string(c.value) == "GUIINTERFACE") {
            EXPECT_EQ(static_cast<UINT>(BST_UNCHECKED), othersChecked) << c.name << ": one look at a time";
        }
        EXPECT_EQ(6u, stored.size()) << c.name;
    }
}

TEST_F(PropertiesTest, CancelStoresNothing)
{
    StoreText("MYCALL", "AB1CD");
    const std::map<std::string, Stored> before = StoredSettings();
    EXPECT_EQ(IDCANCEL, Run([&](HWND dialog) {
        // Changes a typed field, a field set directly and a radio button. If Cancel stored
        // anything, the port or look would appear as an extra value or the call would differ from
        // "AB1CD".
        Type(dialog, IDC_MYCALL, "EF");
        SetDlgItemTextA(dialog, IDC_PORT, "1234");
        SendMessageA(GetDlgItem(dialog, IDC_GUI_2005), BM_CLICK, 0, 0);
        Press(dialog, IDCANCEL);
    }));
    const std::map<std::string, Stored> after = StoredSettings();
    ASSERT_EQ(1u, after.size());
    EXPECT_EQ("AB1CD", after.at("MYCALL").Text());
}

// ---- The font

// For the driver: presses Fonts, then the given button of the font dialog, after choosing the
// face when one is given; false when the font dialog did not come and go. The face and size that
// the dialog showed at first go to initialFont.
bool ChooseFontThrough(HWND dialog, int button, const char* face = nullptr, std::string* initialFont = nullptr)
{
    // The press is only posted, so the next step waits for the font dialog, recognised by its list
    // of faces.
    Press(dialog, IDC_FONTS);
    HWND fontDialog = WaitForDialog(kFontFaceBox);
    if (!fontDialog)
        return false;
    // Read before a face is selected, because the selection below would replace what the dialog
    // started with.
    if (initialFont)
        *initialFont = TextOf(fontDialog, kFontFaceBox) + " " + TextOf(fontDialog, kFontSizeBox);
    if (face) {
        HWND faces = GetDlgItem(fontDialog, kFontFaceBox);
        // Selecting by message does not notify the parent, so the CBN_SELCHANGE that a person's
        // choice would cause is sent by hand. Without it the font dialog would not learn of the
        // new face. The start index -1 searches the list from its top.
        SendMessageA(faces, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(face));
        SendMessageA(fontDialog, WM_COMMAND, MAKEWPARAM(kFontFaceBox, CBN_SELCHANGE), reinterpret_cast<LPARAM>(faces));
    }
    Press(fontDialog, button);
    // Waits until the font dialog is gone, so that the caller's next press reaches the settings
    // dialog after the nested one has ended.
    return WaitForGone(fontDialog);
}

TEST_F(PropertiesTest, AFontChosenIsStoredAtOnceEvenWhenTheDialogIsThenCancelled)
{
    bool chosen = false;
    EXPECT_EQ(IDCANCEL, Run([&](HWND dialog) {
        chosen = ChooseFontThrough(dialog, IDOK, "Tahoma");
        Press(dialog, IDCANCEL);
    }));
    EXPECT_TRUE(chosen);
    std::map<std::string, Stored> stored = StoredSettings();
    // An assertion, because the record below is read from this one value. The map holds no call,
    // port or look, which shows that the font does not go through OK.
    ASSERT_EQ(1u, stored.size()) << "the font and nothing else";
    const Stored& font = stored["MONITORTEXTFONT"];
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), font.type);
    ASSERT_EQ(sizeof(LOGFONTA), font.bytes.size());
    LOGFONTA record;
    std::memcpy(&record, font.bytes.data(), sizeof record);
    EXPECT_STREQ("Tahoma", record.lfFaceName);
    EXPECT_NE(0, record.lfHeight);
}

// A LOGFONTA has 60 bytes: five 4-byte numbers, eight single bytes and a face name of 32. The
// second case is the one that proves the writing: 70 bytes go in and 60 come back, whereas in the
// first an untouched value would look the same.
TEST_F(PropertiesTest, CancelInTheFontDialogWritesTheStoredFontBackAsSixtyBytes)
{
    const LOGFONTA tahoma = Tahoma(-13);
    struct Case {
        const char* name;
        std::string stored;
    } cases[] = {{"a whole record", Bytes(&tahoma, sizeof tahoma)},
                 {"a longer value: its first 60 bytes", Bytes(&tahoma, sizeof tahoma) + "0123456789"}};
    for (const Case& c : cases) {
        testing_support::ResetVornRegistry();
        Store("MONITORTEXTFONT", REG_BINARY, c.stored.data(), static_cast<DWORD>(c.stored.size()));
        bool cancelled = false;
        std::string initialFont;
        Run([&](HWND dialog) {
            cancelled = ChooseFontThrough(dialog, IDCANCEL, nullptr, &initialFont);
            Press(dialog, IDCANCEL);
        });
        EXPECT_TRUE(cancelled) << c.name;
        EXPECT_EQ("Tahoma 10", initialFont) << c.name << ": the stored font is the dialog's first";
        std::map<std::string, Stored> stored = StoredSettings();
        EXPECT_EQ(Bytes(&tahoma, sizeof tahoma), stored["MONITORTEXTFONT"].bytes) << c.name;
        EXPECT_EQ(1u, stored.size()) << c.name;
    }
}

TEST_F(PropertiesTest, CancelInTheFontDialogWithoutAWholeStoredFontStoresNothing)
{
    // The first 20 bytes hold the five numbers, height and weight among them, but no face. The
    // height of -40 would show as about 30 points at 96 dots per inch, so a dialog that used the
    // partial record would start with a different size.
    LOGFONTA big = Tahoma(-40);
    struct Case {
        const char* name;
        std::string stored;
        std::string initialFont;
    } cases[] = {{"nothing stored", "", ""}, {"the first 20 bytes of a font", Bytes(&big, 20), ""}};
    // Not const, because the driver writes the font shown at first into the case for the
    // comparison after the loop.
    for (Case& c : cases) {
        testing_support::ResetVornRegistry();
        if (!c.stored.empty())
            Store("MONITORTEXTFONT", REG_BINARY, c.stored.data(), static_cast<DWORD>(c.stored.size()));
        bool cancelled = false;
        Run([&](HWND dialog) {
            cancelled = ChooseFontThrough(dialog, IDCANCEL, nullptr, &c.initialFont);
            Press(dialog, IDCANCEL);
        });
        EXPECT_TRUE(cancelled) << c.name;
        std::map<std::string, Stored> stored = StoredSettings();
        // With nothing stored the lookup gives empty bytes, equal to the empty string of the case.
        // The 20 bytes must come back as they were, neither filled up nor removed.
        EXPECT_EQ(c.stored, stored["MONITORTEXTFONT"].bytes) << c.name;
    }
    EXPECT_EQ(cases[0].initialFont, cases[1].initialFont) << "a short value starts the dialog without a font";
}

// A short value does not stop a new choice from being stored: OK replaces the 20 bytes with a
// whole record. The size is asserted first, so the copy out of the value stays within its bytes.
TEST_F(PropertiesTest, AStoredValueShorterThanAFontStartsTheFontDialogWithoutOne)
{
    const std::string shortValue(20, '\x07');
    Store("MONITORTEXTFONT", REG_BINARY, shortValue.data(), static_cast<DWORD>(shortValue.size()));
    bool chosen = false;
    Run([&](HWND dialog) {
        chosen = ChooseFontThrough(dialog, IDOK, "Tahoma");
        Press(dialog, IDCANCEL);
    });
    EXPECT_TRUE(chosen);
    std::map<std::string, Stored> stored = StoredSettings();
    ASSERT_EQ(sizeof(LOGFONTA), stored["MONITORTEXTFONT"].bytes.size());
    LOGFONTA record;
    std::memcpy(&record, stored["MONITORTEXTFONT"].bytes.data(), sizeof record);
    EXPECT_STREQ("Tahoma", record.lfFaceName);
}

}  // namespace
