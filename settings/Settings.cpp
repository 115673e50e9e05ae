/*
 * Passes each setting's name and default to the application's profile functions, so every call
 * goes through AfxGetApp() and needs the application object to exist. The monitor font is stored
 * apart from these as one raw binary record.
 */
#include "settings/Settings.h"

#include <cstring>

#include "framework/WinApp.h"

namespace settings {

namespace {

constexpr char kMonitorTextFont[] = "MONITORTEXTFONT";

static_assert(sizeof(LOGFONTA) == 60, "MONITORTEXTFONT holds one 60-byte font record");

}  // namespace

UINT Read(const IntSetting& setting)
{
    return AfxGetApp()->GetProfileInt(kSection, setting.name, setting.absent);
}

CString Read(const StringSetting& setting)
{
    return AfxGetApp()->GetProfileString(kSection, setting.name, setting.absent);
}

void Write(const IntSetting& setting, int value)
{
    AfxGetApp()->WriteProfileInt(kSection, setting.name, value);
}

void Write(const StringSetting& setting, LPCSTR value)
{
    AfxGetApp()->WriteProfileString(kSection, setting.name, value);
}

// Leaves the font untouched when it returns false, so a caller can fill in DefaultMonitorFont()
// beforehand or afterwards.
bool ReadMonitorFont(LOGFONTA& font)
{
    LPBYTE data = nullptr;
    UINT size = 0;
    if (!AfxGetApp()->GetProfileBinary(kSection, kMonitorTextFont, &data, &size))
        return false;
    const bool whole = size >= sizeof font;
    if (whole)
        std::memcpy(&font, data, sizeof font);
    // The profile call allocates the buffer and the caller owns it, so it is freed for a short
    // record too.
    delete[] data;
    return whole;
}

void WriteMonitorFont(const LOGFONTA& font)
{
    AfxGetApp()->WriteProfileBinary(kSection, kMonitorTextFont,
                                    reinterpret_cast<LPBYTE>(const_cast<LOGFONTA*>(&font)), sizeof font);
}

LOGFONTA DefaultMonitorFont()
{
    HDC screen = ::GetDC(NULL);
    const int pixelsPerInch = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(NULL, screen);
    LOGFONTA font = {};
    // A negative height asks for character height without internal leading: at 96 pixels per inch,
    // 9 * 96 / 72 gives -12.
    font.lfHeight = -MulDiv(9, pixelsPerInch, 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = FIXED_PITCH | FF_DONTCARE;
    lstrcpynA(font.lfFaceName, "Fixedsys", LF_FACESIZE);
    return font;
}

}  // namespace settings
