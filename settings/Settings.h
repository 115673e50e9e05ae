// The program's settings: the values of the registry section "SETTINGS", each declared once
// with its name and the default that a reader takes when the value is absent (nothing writes the
// defaults). They are read and written through the application's profile functions.
#pragma once

#include <windows.h>

#include "framework/String.h"

namespace settings {

struct IntSetting {
    LPCSTR name;
    int absent;
};

struct StringSetting {
    LPCSTR name;
    LPCSTR absent;
};

constexpr char kSection[] = "SETTINGS";

// The Corvane host, read at every connect.
constexpr StringSetting kComputerName = {"ComputerName", "localhost"};
constexpr IntSetting kPort = {"Port", 8000};
// The look of the user interface: 1 "Native", 2 "Office 2003", 3 "2005".
constexpr IntSetting kGuiInterface = {"GUIINTERFACE", 2};
// Read by each monitor when it is created.
constexpr StringSetting kMyCall = {"MYCALL", "NOCALL"};
constexpr IntSetting kMonitorHeadColor = {"MONITORHEADCOLOR", 0xFF0000};  // blue
constexpr IntSetting kMonitorMyColor = {"MONITORMYCOLOR", 0x808000};      // teal
constexpr IntSetting kMonitorBufferLines = {"MONITORBUFFERLINES", 1000};
// The monitor font, "MONITORTEXTFONT": one LOGFONTA record; absent, 9-point "Fixedsys".

UINT Read(const IntSetting& setting);
CString Read(const StringSetting& setting);
void Write(const IntSetting& setting, int value);
void Write(const StringSetting& setting, LPCSTR value);

// The stored monitor font; false when none is stored or the value is too short for a font
// record (of a longer one the first record's worth is the font).
bool ReadMonitorFont(LOGFONTA& font);
void WriteMonitorFont(const LOGFONTA& font);
// The monitor font when none is stored: 9-point "Fixedsys" at the screen's resolution.
LOGFONTA DefaultMonitorFont();

}  // namespace settings
