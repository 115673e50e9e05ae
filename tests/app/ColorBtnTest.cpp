// The colour-picker button: its drawing in every state, checked pixel by pixel against stored
// pictures; its palette popup opened with the real mouse, placed under the button or beside
// the screen's edges, taking a cell's colour, closing on a press outside it, adding colours
// through the system's full colour dialog into the palette that every button shares; and the
// palette written to and read back from a real file.
#include "app/ColorBtn.h"
#include "framework/Archive.h"
#include "framework/WinApp.h"
#include "res/resource.h"

#include "tests/app/DialogDriver.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TempFiles.h"
#include "tests/vorn/TestPictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace settings_testing;

namespace {

constexpr int kEntries = palette::kEntries;

// The palette that the program starts with.
const COLORREF kStartColours[kEntries] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
    RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
const BYTE kStartAges[kEntries] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2};

struct PaletteState {
    std::vector<COLORREF> colours;
    std::vector<int> ages;

    static PaletteState Shared()
    {
        return {std::vector<COLORREF>(CColorBtn::s_palette, CColorBtn::s_palette + kEntries),
                std::vector<int>(CColorBtn::s_paletteAge, CColorBtn::s_paletteAge + kEntries)};
    }
    static PaletteState AtStart()
    {
        return {std::vector<COLORREF>(kStartColours, kStartColours + kEntries),
                std::vector<int>(kStartAges, kStartAges + kEntries)};
    }
    void MakeShared() const
    {
        for (int i = 0; i < kEntries; ++i) {
            CColorBtn::s_palette[i] = colours[i];
            CColorBtn::s_paletteAge[i] = static_cast<BYTE>(ages[i]);
        }
    }
    bool operator==(const PaletteState& other) const { return colours == other.colours && ages == other.ages; }
};

// ---- Drawing

// The letters of the stored pictures: '.' a pixel that the drawing leaves as it was, 'F' the face
// (the system's button-face colour), 'K' black, 'S' dark grey, 'W' white, 'C' the button's colour.
constexpr COLORREF kBlack = RGB(0, 0, 0), kShadow = RGB(128, 128, 128), kWhite = RGB(255, 255, 255);
constexpr COLORREF kUntouched = RGB(250, 10, 250);

// The button's pictures, one a state and size, in the files "<state>-<width>x<height>.txt" of
// color-button/: a letter a pixel, a line a row. They were drawn once and checked by eye against
// the drawing steps (edges, separator, arrow, swatch, focus); when the drawing is to change, the
// pictures are edited by hand to show the new one.
std::vector<COLORREF> StoredPicture(const std::string& name, COLORREF colour)
{
    const std::string path = std::string("Z:" COLOR_BUTTON_PICTURES "/") + name + ".txt";
    std::vector<COLORREF> pixels;
    for (char letter : testing_support::ReadFileBytes(path)) {
        switch (letter) {
        case '.': pixels.push_back(kUntouched); break;
        case 'F': pixels.push_back(GetSysColor(COLOR_BTNFACE)); break;
        case 'K': pixels.push_back(kBlack); break;
        case 'S': pixels.push_back(kShadow); break;
        case 'W': pixels.push_back(kWhite); break;
        case 'C': pixels.push_back(colour); break;
        case '\n': break;
        default: pixels.push_back(RGB(1, 2, 3)); break;  // no colour of the drawing
        }
    }
    return pixels;
}

// Draws the button into a memory bitmap of the given size; what the bitmap then holds.
std::vector<COLORREF> DrawnButton(CColorBtn& button, picture_files::Canvas& canvas, int width, int height, UINT state)
{
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = IDC_HEAD_COLOR;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hDC = canvas.dc();
    item.rcItem = {0, 0, width, height};
    button.DrawItem(&item);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(canvas.At(x, y));
    return pixels;
}

// The pixels that differ, as "(x,y) 0xexpected/0xactual", the first few of them.
std::string Differences(const std::vector<COLORREF>& expected, const std::vector<COLORREF>& actual, int width)
{
    std::string text;
    int shown = 0;
    for (size_t i = 0; i < expected.size() && shown < 12; ++i) {
        if (expected[i] == actual[i])
            continue;
        char line[64];
        wsprintfA(line, " (%d,%d) %06lx/%06lx", static_cast<int>(i % width), static_cast<int>(i / width),
                  static_cast<unsigned long>(expected[i]), static_cast<unsigned long>(actual[i]));
        text += line;
        ++shown;
    }
    return text;
}

TEST(ColorBtnDrawingTest, EveryStateDrawsItsStoredPicturePixelByPixel)
{
    struct Case {
        const char* name;
        UINT state;
    } cases[] = {{"raised", 0},
                 {"pressed", ODS_SELECTED},
                 {"disabled", ODS_DISABLED},
                 {"focused", ODS_FOCUS},
                 {"pressed-focused", ODS_SELECTED | ODS_FOCUS},
                 {"disabled-focused", ODS_DISABLED | ODS_FOCUS}};
    struct Size {
        int width, height;
    } sizes[] = {{75, 23}, {50, 14}};
    CColorBtn button;
    button.m_crCurrent = RGB(0, 128, 128);
    for (const Size& size : sizes) {
        for (const Case& c : cases) {
            const std::string name =
                std::string(c.name) + "-" + std::to_string(size.width) + "x" + std::to_string(size.height);
            const std::vector<COLORREF> expected = StoredPicture(name, button.m_crCurrent);
            ASSERT_EQ(static_cast<size_t>(size.width * size.height), expected.size()) << "the picture " << name;
            picture_files::Canvas canvas(size.width, size.height, kUntouched);
            const std::vector<COLORREF> drawn = DrawnButton(button, canvas, size.width, size.height, c.state);
            EXPECT_TRUE(expected == drawn) << name << ":" << Differences(expected, drawn, size.width);
        }
    }
}

TEST(ColorBtnDrawingTest, TheContextGetsItsPenAndBrushBack)
{
    CColorBtn button;
    picture_files::Canvas canvas(75, 23);
    HPEN pen = CreatePen(PS_DASH, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    HGDIOBJ oldPen = SelectObject(canvas.dc(), pen), oldBrush = SelectObject(canvas.dc(), brush);
    for (UINT state : {0u, static_cast<UINT>(ODS_SELECTED), static_cast<UINT>(ODS_DISABLED)}) {
        DrawnButton(button, canvas, 75, 23, state);
        EXPECT_EQ(pen, GetCurrentObject(canvas.dc(), OBJ_PEN)) << state;
        EXPECT_EQ(brush, GetCurrentObject(canvas.dc(), OBJ_BRUSH)) << state;
    }
    SelectObject(canvas.dc(), oldPen);
    SelectObject(canvas.dc(), oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

// ---- The popup

constexpr int kFirstButton = 1000, kSecondButton = 1001;
constexpr int kButtonWidth = 75, kButtonHeight = 23;

// The application whose main window owns the popups, as the program's main frame does.
CWinApp testApp("ColorBtn Test");

// A window with two colour buttons, where a person would find them; it counts the commands that
// reach it from the buttons. While open it is the application's main window.
class Host : public CWnd {
public:
    CColorBtn first;
    CColorBtn second;
    int commands = 0;

    void Open(int x, int y)
    {
        ASSERT_TRUE(CreateEx(0, fw::DefaultWindowClass(), "Colour buttons", WS_POPUP | WS_BORDER | WS_VISIBLE,
                             x, y, 200, 45, NULL, NULL));
        Add(first, kFirstButton, 10);
        Add(second, kSecondButton, 110);
        testApp.m_pMainWnd = this;
        SetForegroundWindow(m_hWnd);
        testing_support::PumpUntil([this] { return GetForegroundWindow() == m_hWnd; }, 2000);
    }

protected:
    void OnButtonCommand() { ++commands; }
    DECLARE_MESSAGE_MAP()

private:
    void Add(CColorBtn& button, int id, int left)
    {
        HWND control = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, left, 10,
                                       kButtonWidth, kButtonHeight, m_hWnd,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), NULL, NULL);
        ASSERT_TRUE(button.SubclassWindow(control));
    }
};

void Close(Host& host)
{
    testApp.m_pMainWnd = nullptr;  // its going must not end the test's message loop
    host.DestroyWindow();
}

BEGIN_MESSAGE_MAP(Host, CWnd)
    ON_COMMAND(kFirstButton, OnButtonCommand)
    ON_COMMAND(kSecondButton, OnButtonCommand)
END_MESSAGE_MAP()

RECT WindowRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

// The centre of the button's swatch on the screen.
POINT SwatchCentre(HWND button)
{
    const RECT r = WindowRect(button);
    return POINT{(r.left + 5 + r.right - 15) / 2, (r.top + r.bottom) / 2};
}

class PalettePopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PaletteState::AtStart().MakeShared();
        uiThread_ = GetCurrentThreadId();
    }
    void TearDown() override
    {
        if (host.m_hWnd)
            Close(host);
        PaletteState::AtStart().MakeShared();
    }

    // For the driver: a real click on the button, then the popup that it opens.
    HWND OpenPopup(CColorBtn& button)
    {
        const POINT centre = CentreOf(button.m_hWnd);
        MouseMove(centre);
        MouseDown(centre);
        MouseUp(centre);
        HWND popup = WaitForDialog(IDC_COLOR_OTHER);
        if (popup && !WaitUntil([&] { return CaptureOf(uiThread_) == popup; }))
            return NULL;
        return popup;
    }

    // For the driver: a real click on a control of the popup, pressed while the popup holds the
    // mouse. The press reaches the control, which then holds the mouse itself until the release.
    bool ClickChild(HWND popup, int id)
    {
        HWND child = GetDlgItem(popup, id);
        const POINT centre = CentreOf(child);
        MouseMove(centre);
        MouseDown(centre);
        const bool handedOver = WaitUntil([&] { return CaptureOf(uiThread_) == child; });
        MouseUp(centre);
        return handedOver;
    }

    // For the driver: a press and release far from the popup.
    void ClickOutside(HWND popup)
    {
        const RECT r = WindowRect(popup);
        const POINT away = {r.left > 640 ? 20 : 1200, r.top > 512 ? 20 : 1000};
        MouseMove(away);
        MouseDown(away);
        MouseUp(away);
    }

    Host host;
    DWORD uiThread_ = 0;
};

TEST_F(PalettePopupTest, ACellClickedWithTheRealMouseGivesTheButtonItsColourAndNothingReachesTheParent)
{
    host.Open(100, 100);
    host.first.m_crCurrent = RGB(255, 255, 255);
    RECT button = WindowRect(host.first.m_hWnd), popupRect = {};
    std::vector<COLORREF> cells(kEntries, CLR_INVALID);
    bool handedOver = false, closed = false;
    Drive([] {}, [&] {
        HWND popup = OpenPopup(host.first);
        if (!popup)
            return;
        popupRect = WindowRect(popup);
        WaitUntil([&] {
            for (int i = 0; i < kEntries; ++i)
                cells[i] = ScreenPixel(CentreOf(GetDlgItem(popup, IDC_COLOR_CELL_FIRST + i)));
            return std::equal(cells.begin(), cells.end(), kStartColours);
        });
        handedOver = ClickChild(popup, IDC_COLOR_CELL_FIRST + 16);
        closed = WaitForGone(popup);
    });
    EXPECT_EQ(button.left, popupRect.left) << "under the button";
    EXPECT_EQ(button.bottom, popupRect.top) << "under the button";
    EXPECT_TRUE(std::equal(cells.begin(), cells.end(), kStartColours)) << "the cells show the palette";
    EXPECT_TRUE(handedOver) << "the pressed cell holds the mouse";
    EXPECT_TRUE(closed);
    EXPECT_EQ(RGB(0, 0, 255), host.first.m_crCurrent);
    EXPECT_EQ(1, CColorBtn::s_paletteAge[16]);
    EXPECT_EQ(PaletteState::AtStart().colours, PaletteState::Shared().colours);
    EXPECT_EQ(0, host.commands);
    EXPECT_TRUE(testing_support::PumpUntil([&] { return ScreenPixel(SwatchCentre(host.first.m_hWnd)) == RGB(0, 0, 255); }))
        << "the button shows its new colour";
}

TEST_F(PalettePopupTest, NearTheScreensBottomAndRightEdgesThePopupMovesAboveAndLeft)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* name;
        int hostX, hostY;
        bool above, shifted;
    } cases[] = {{"room everywhere", 300, 300, false, false},
                 {"near the bottom", 300, screenHeight - 45, true, false},
                 {"near the right edge", screenWidth - 80, 300, false, true},
                 {"near the corner", screenWidth - 80, screenHeight - 45, true, true}};
    for (const Case& c : cases) {
        host.Open(c.hostX, c.hostY);
        host.first.m_crCurrent = RGB(10, 20, 30);
        const RECT button = WindowRect(host.first.m_hWnd);
        RECT popupRect = {};
        bool closed = false;
        Drive([] {}, [&] {
            HWND popup = OpenPopup(host.first);
            if (!popup)
                return;
            popupRect = WindowRect(popup);
            ClickOutside(popup);
            closed = WaitForGone(popup);
        });
        if (c.above)
            EXPECT_EQ(button.top, popupRect.bottom) << c.name;
        else
            EXPECT_EQ(button.bottom, popupRect.top) << c.name;
        if (c.shifted)
            EXPECT_EQ(screenWidth, popupRect.right) << c.name;
        else
            EXPECT_EQ(button.left, popupRect.left) << c.name;
        EXPECT_TRUE(closed) << c.name << ": a press outside closes the popup";
        EXPECT_EQ(RGB(10, 20, 30), host.first.m_crCurrent) << c.name;
        EXPECT_TRUE(PaletteState::AtStart() == PaletteState::Shared()) << c.name;
        Close(host);
    }
}

// Ids in the system's colour dialog: the red, green and blue edits, the sample of the colour.
constexpr int kRedEdit = 706, kGreenEdit = 707, kBlueEdit = 708, kCurrentColour = 709;

// For the driver: chooses the colour in the open full colour dialog and presses its button.
bool AnswerColourDialog(COLORREF colour, int button)
{
    HWND dialog = WaitForDialog(kRedEdit);
    if (!dialog)
        return false;
    const struct {
        int edit;
        int value;
    } parts[] = {{kRedEdit, GetRValue(colour)}, {kGreenEdit, GetGValue(colour)}, {kBlueEdit, GetBValue(colour)}};
    for (const auto& part : parts)
        SetDlgItemInt(dialog, part.edit, part.value, FALSE);
    // A person answers once the dialog shows the colour in its sample.
    const POINT sample = CentreOf(GetDlgItem(dialog, kCurrentColour));
    WaitUntil([&] { return ScreenPixel(sample) == colour; });
    PostMessageA(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
    return WaitForGone(dialog);
}

TEST_F(PalettePopupTest, OtherPutsANewColourInPlaceOfTheLeastRecentEntryForEveryButton)
{
    host.Open(100, 100);
    bool answered = false;
    COLORREF otherCell = CLR_INVALID;
    Drive([] {}, [&] {
        HWND popup = OpenPopup(host.first);
        if (!popup || !ClickChild(popup, IDC_COLOR_OTHER))
            return;
        answered = AnswerColourDialog(RGB(1, 2, 3), IDOK);
        if (!WaitForGone(popup))
            return;
        // The other button's popup shows the new colour in place of cream.
        popup = OpenPopup(host.second);
        if (!popup)
            return;
        const POINT cell = CentreOf(GetDlgItem(popup, IDC_COLOR_CELL_FIRST + 10));
        WaitUntil([&] { return (otherCell = ScreenPixel(cell)) == RGB(1, 2, 3); });
        ClickOutside(popup);
        WaitForGone(popup);
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(RGB(1, 2, 3), host.first.m_crCurrent);
    EXPECT_EQ(RGB(1, 2, 3), CColorBtn::s_palette[10]);
    EXPECT_EQ(1, CColorBtn::s_paletteAge[10]);
    EXPECT_EQ(RGB(1, 2, 3), otherCell);
    EXPECT_EQ(RGB(255, 255, 255), host.second.m_crCurrent) << "closed by a press outside";
}

TEST_F(PalettePopupTest, OtherWithAColourThePaletteHoldsTakesThatEntryAndReplacesNothing)
{
    host.Open(100, 100);
    bool answered = false;
    Drive([] {}, [&] {
        HWND popup = OpenPopup(host.first);
        if (popup && ClickChild(popup, IDC_COLOR_OTHER))
            answered = AnswerColourDialog(RGB(0, 128, 128), IDOK);
        WaitForGone(popup);
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(RGB(0, 128, 128), host.first.m_crCurrent);
    EXPECT_EQ(PaletteState::AtStart().colours, PaletteState::Shared().colours);
    EXPECT_EQ(1, CColorBtn::s_paletteAge[6]);
    EXPECT_EQ(2, CColorBtn::s_paletteAge[0]);
}

TEST_F(PalettePopupTest, CancelInTheColourDialogLeavesThePopupOpenAndHoldingTheMouse)
{
    host.Open(100, 100);
    host.first.m_crCurrent = RGB(10, 20, 30);
    bool answered = false, stillOpen = false, captured = false, keptAfterLateCancel = false, closed = false;
    Drive([] {}, [&] {
        HWND popup = OpenPopup(host.first);
        if (!popup || !ClickChild(popup, IDC_COLOR_OTHER))
            return;
        answered = AnswerColourDialog(RGB(1, 2, 3), IDCANCEL);
        captured = WaitUntil([&] { return CaptureOf(uiThread_) == popup; });
        stillOpen = IsWindowVisible(popup);
        // The system reports the focus that the colour dialog took from the popup as a mode
        // cancel, at times only after the popup is active again.
        SendMessageA(popup, WM_CANCELMODE, 0, 0);
        keptAfterLateCancel = CaptureOf(uiThread_) == popup;
        ClickOutside(popup);
        closed = WaitForGone(popup);
    });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(captured);
    EXPECT_TRUE(keptAfterLateCancel) << "a late mode cancel leaves the popup holding the mouse";
    EXPECT_TRUE(closed) << "a press outside closes it after the Cancel";
    EXPECT_EQ(RGB(10, 20, 30), host.first.m_crCurrent);
    EXPECT_TRUE(PaletteState::AtStart() == PaletteState::Shared());
}

TEST_F(PalettePopupTest, EndingWithOkBeforeAnyChoiceKeepsTheColour)
{
    host.Open(100, 100);
    host.first.m_crCurrent = RGB(10, 20, 30);
    bool closed = false;
    Drive([] {}, [&] {
        HWND popup = OpenPopup(host.first);
        if (!popup)
            return;
        PostMessageA(popup, WM_COMMAND, IDOK, 0);
        closed = WaitForGone(popup);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(RGB(10, 20, 30), host.first.m_crCurrent);
    EXPECT_TRUE(PaletteState::AtStart() == PaletteState::Shared());
}

// ---- The stored palette

class PaletteFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char dir[MAX_PATH];
        GetTempPathA(sizeof dir, dir);
        path_ = std::string(dir) + "vorn-palette-test.bin";
        DeleteFileA(path_.c_str());
    }
    void TearDown() override
    {
        DeleteFileA(path_.c_str());
        PaletteState::AtStart().MakeShared();
    }

    void Serialize(CArchive::Mode mode)
    {
        HANDLE file = CreateFileA(path_.c_str(), mode == CArchive::store ? GENERIC_WRITE : GENERIC_READ, 0, NULL,
                                  mode == CArchive::store ? CREATE_ALWAYS : OPEN_EXISTING, 0, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, file);
        {
            CArchive archive(file, mode);
            CColorBtn().Serialize(archive);
        }
        CloseHandle(file);
    }

    std::string FileBytes() const
    {
        std::string bytes;
        HANDLE file = CreateFileA(path_.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
        char buffer[256];
        DWORD read = 0;
        while (file != INVALID_HANDLE_VALUE && ReadFile(file, buffer, sizeof buffer, &read, NULL) && read)
            bytes.append(buffer, read);
        CloseHandle(file);
        return bytes;
    }

    std::string path_;
};

TEST_F(PaletteFileTest, ThePaletteGoesOutAsEightyColourBytesAndTwentyAgesAndComesBack)
{
    CColorBtn::s_palette[10] = RGB(1, 2, 3);
    palette::MarkUsed(CColorBtn::s_paletteAge, 10);
    const PaletteState stored = PaletteState::Shared();
    Serialize(CArchive::store);

    const std::string bytes = FileBytes();
    ASSERT_EQ(100u, bytes.size());
    EXPECT_EQ(std::string("\x01\x02\x03\x00", 4), bytes.substr(40, 4)) << "entry 10, little-endian";
    EXPECT_EQ(std::string("\xC0\xDC\xC0\x00", 4), bytes.substr(32, 4)) << "entry 8, pale green";
    EXPECT_EQ(1, bytes[80 + 10]);
    EXPECT_EQ(2, bytes[80 + 0]);

    PaletteState::AtStart().MakeShared();
    Serialize(CArchive::load);
    EXPECT_TRUE(stored == PaletteState::Shared());
}

}  // namespace
