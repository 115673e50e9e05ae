#include "vorn/VornSplash.h"

#include "vorn/DebugTrace.h"
#include "vorn/SplashLayout.h"

#include <cstdio>

namespace {

const char className[] = "VornSplash";
// WS_POPUP | WS_VISIBLE | WS_BORDER, and a class-specific bit that this class does not read.
const DWORD windowStyle = 0x90800008;
const UINT_PTR closeTimer = 100;
const UINT closeAfterMs = 5000;
const COLORREF versionColour = RGB(0, 128, 128);  // teal
const RECT versionRect = {223, 203, 492, 234};    // client coordinates, over the picture

}  // namespace

VornSplash::VornSplash(const char* file, int major, int minor)
    : VornWnd(0, 0), pictureFile(file), versionMajor(major), versionMinor(minor)
{
}

VornSplash::~VornSplash() = default;

void VornSplash::RegisterWindowClass()
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = 0;  // no double-click messages
    wc.lpfnWndProc = StaticWndProc;
    wc.hInstance = GetInstance();
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = className;
    if (!RegisterClassExA(&wc))
        throw WinException(GetLastError(), "Internal error:VornSplash Failed Register class");
}

int VornSplash::Show()
{
    WNDCLASSEXA existing = {};
    if (!GetClassInfoExA(GetInstance(), className, &existing))
        RegisterWindowClass();
    if (!Create(NULL, GetInstance(), className, NULL, NULL, windowStyle, WS_EX_TOPMOST,
                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT))
        throw WinException(GetLastError(), "Internal error:VornSplash Failed createWindow");
    SetTimer(hwnd, closeTimer, closeAfterMs, NULL);
    if (!picture.Load(pictureFile, hwnd))
        OutputDebugStringA("VornSplash::Error Load Picture");

    HDC dc = GetDC(hwnd);
    const int width = picture.GetWidth(hwnd);
    const int height = picture.GetHeight(hwnd);
    MoveWindow(hwnd, splash_layout::CentredStart(GetDeviceCaps(dc, HORZRES), width),
               splash_layout::CentredStart(GetDeviceCaps(dc, VERTRES), height), width, height,
               TRUE);
    DrawVersion(dc);
    ReleaseDC(hwnd, dc);
    return 1;
}

void VornSplash::DrawVersion(HDC dc)
{
    if (picture.IsLoaded())
        picture.Draw(dc);
    SetTextColor(dc, versionColour);
    SetBkMode(dc, TRANSPARENT);

    // The build date: the major version is the year, the minor version's digits month and day.
    const splash_layout::MonthDay monthDay = splash_layout::DateDigits(versionMinor);
    SYSTEMTIME date;
    GetSystemTime(&date);
    date.wYear = static_cast<WORD>(versionMajor);
    date.wMonth = static_cast<WORD>(monthDay.month);
    date.wDay = static_cast<WORD>(monthDay.day);
    char dateText[50] = "";
    if (!GetDateFormatA(0, 0, &date, "ddMMMyyyy", dateText, sizeof dateText))
        dateText[0] = '\0';  // digits that give no date leave the line empty

    char versionText[100];
    snprintf(versionText, sizeof versionText, "Version %d.%d\r\n%s", versionMajor, versionMinor,
             dateText);
    DebugTrace("VornSPlash::versionstr=%s", versionText);
    RECT rect = versionRect;
    DrawTextA(dc, versionText, lstrlenA(versionText), &rect, DT_CENTER);
}

LRESULT VornSplash::OnPaint()
{
    DebugTrace("VornSPlash::OnPaint");
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    DrawVersion(dc);
    EndPaint(hwnd, &paint);
    return 1;
}

void VornSplash::Close()
{
    KillTimer(hwnd, closeTimer);
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
}

LRESULT VornSplash::OnTimer(UINT_PTR timerId)
{
    Close();  // any timer: the close timer is the only one
    return VornWnd::OnTimer(timerId);
}

LRESULT VornSplash::OnLButtonDown(WPARAM, LPARAM*)
{
    Close();
    return 1;
}

LRESULT VornSplash::OnLButtonDblClk(WPARAM, LPARAM*)
{
    Close();
    return 1;
}
