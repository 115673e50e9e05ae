// The application object's registry profile and message boxes, in the test prefix's registry and
// on its display.
#include "framework/WinApp.h"

#include "tests/support/DialogAnswerer.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Tests the application object's profile functions against the real registry and its message boxes
// on a real display. Each profile test starts from a reset registry and sets the program's key
// again. To keep a matching mistake in writer and reader from hiding, the fixture reads and stores
// values through the plain registry functions as well.
CWinApp theApp("VornMonitor");

// Built from the registry key, the application's name and the section. The first two are the same
// word here, so it stands twice.
const char kSectionPath[] = "Software\\VornMonitor\\VornMonitor\\SETTINGS";

class ProfileTest : public ::testing::Test {
protected:
    // The reset comes first, so no value written by an earlier test can stand in for a default.
    void SetUp() override
    {
        testing_support::ResetVornRegistry();
        theApp.SetRegistryKey("VornMonitor");
    }

    // The value as the registry holds it, read past the profile functions.
    DWORD StoredType(const char* entry, std::string* bytes = nullptr)
    {
        HKEY key;
        // A missing key and a missing value both give REG_NONE, so callers need not tell them
        // apart.
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kSectionPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return REG_NONE;
        DWORD type = REG_NONE;
        char data[512];
        // Holds the room on the way in and the stored length on the way out. A value above 512
        // bytes fails the query and counts as REG_NONE.
        DWORD size = sizeof data;
        if (RegQueryValueExA(key, entry, NULL, &type, reinterpret_cast<BYTE*>(data), &size) != ERROR_SUCCESS)
            type = REG_NONE;
        else if (bytes)
            bytes->assign(data, size);
        RegCloseKey(key);
        return type;
    }

    // Creates the section if needed and stores exactly the given number of bytes, so text can be
    // stored without its terminator.
    void StoreRaw(const char* entry, DWORD type, const void* data, DWORD size)
    {
        HKEY key;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kSectionPath, 0, NULL, 0,
                                                 KEY_ALL_ACCESS, NULL, &key, NULL));
        RegSetValueExA(key, entry, 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(key);
    }
};

TEST_F(ProfileTest, AbsentValuesGiveTheCallersDefaults)
{
    EXPECT_EQ(8000u, theApp.GetProfileInt("SETTINGS", "Port", 8000));
    EXPECT_STREQ("localhost", theApp.GetProfileString("SETTINGS", "ComputerName", "localhost"));
    EXPECT_STREQ("", theApp.GetProfileString("SETTINGS", "ComputerName"));
    // Starts as a bad pointer with a false size, so the checks below prove that a failed read
    // clears both.
    LPBYTE data = reinterpret_cast<LPBYTE>(1);
    UINT size = 99;
    EXPECT_FALSE(theApp.GetProfileBinary("SETTINGS", "MONITORTEXTFONT", &data, &size));
    EXPECT_EQ(nullptr, data);
    EXPECT_EQ(0u, size);
    EXPECT_EQ(static_cast<DWORD>(REG_NONE), StoredType("Port")) << "reading writes nothing";
}

TEST_F(ProfileTest, ValuesRoundTripUnderTheProgramsKeyWithTheirTypes)
{
    struct IntCase {
        const char* entry;
        int value;
    } ints[] = {{"Port", 8000}, {"MONITORHEADCOLOR", 0xFF0000}, {"GUIINTERFACE", 0}, {"Negative", -5}};
    // The default 1234 equals none of the values, so a failed read shows. -5 comes back as the
    // unsigned 4294967291.
    for (const IntCase& c : ints) {
        EXPECT_TRUE(theApp.WriteProfileInt("SETTINGS", c.entry, c.value));
        EXPECT_EQ(static_cast<UINT>(c.value), theApp.GetProfileInt("SETTINGS", c.entry, 1234)) << c.entry;
        std::string bytes;
        EXPECT_EQ(static_cast<DWORD>(REG_DWORD), StoredType(c.entry, &bytes)) << c.entry;
        // The four bytes are compared as they lie in memory: 8000 is 0x1F40 and is stored as 40 1F
        // 00 00.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c.value), 4), bytes) << c.entry;
    }

    // The empty text must come back empty and not as "default", since a stored empty value is
    // still a value.
    for (const char* text : {"NOCALL", "", "host.example.invalid"}) {
        EXPECT_TRUE(theApp.WriteProfileString("SETTINGS", "MYCALL", text));
        EXPECT_STREQ(text, theApp.GetProfileString("SETTINGS", "MYCALL", "default"));
        std::string bytes;
        EXPECT_EQ(static_cast<DWORD>(REG_SZ), StoredType("MYCALL", &bytes));
        // The terminator is stored too, so "NOCALL" takes seven bytes.
        EXPECT_EQ(std::string(text) + '\0', bytes);
    }

    BYTE font[60];
    // The pattern starts with a zero byte and wraps past 255, so reading the data as text would
    // cut it short.
    for (int i = 0; i < 60; ++i)
        font[i] = static_cast<BYTE>(i * 7);
    EXPECT_TRUE(theApp.WriteProfileBinary("SETTINGS", "MONITORTEXTFONT", font, sizeof font));
    LPBYTE data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(theApp.GetProfileBinary("SETTINGS", "MONITORTEXTFONT", &data, &size));
    // The buffer belongs to the caller and is released with delete[], even if an assertion below
    // ends the test.
    std::unique_ptr<BYTE[]> owned(data);
    ASSERT_EQ(60u, size);
    EXPECT_EQ(0, memcmp(font, data, 60));
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), StoredType("MONITORTEXTFONT"));
}

TEST_F(ProfileTest, SectionsAreKeysOfTheirOwn)
{
    theApp.WriteProfileInt("MHEARD", "HOWMANYCOLUMNS", 8);
    EXPECT_EQ(8u, theApp.GetProfileInt("MHEARD", "HOWMANYCOLUMNS", 0));
    // The same entry name under another section must give the default.
    EXPECT_EQ(0u, theApp.GetProfileInt("SETTINGS", "HOWMANYCOLUMNS", 0));
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\VornMonitor\\VornMonitor\\MHEARD",
                                           0, KEY_READ, &key));
    RegCloseKey(key);
}

TEST_F(ProfileTest, ValuesOfAnotherTypeCountAsAbsent)
{
    // Five bytes are the four digits and the terminator. The text is not turned into a number, so
    // the default 77 is returned.
    StoreRaw("Port", REG_SZ, "8000", 5);
    EXPECT_EQ(77u, theApp.GetProfileInt("SETTINGS", "Port", 77));
    DWORD number = 5;
    StoreRaw("MYCALL", REG_DWORD, &number, sizeof number);
    EXPECT_STREQ("NOCALL", theApp.GetProfileString("SETTINGS", "MYCALL", "NOCALL"));
    LPBYTE data = nullptr;
    UINT size = 0;
    EXPECT_FALSE(theApp.GetProfileBinary("SETTINGS", "MYCALL", &data, &size));
}

TEST_F(ProfileTest, StoredTextWithoutTerminatorIsReadWhole)
{
    // Six bytes leave out the terminator, so the reader has to end the text itself without losing
    // the last letter.
    StoreRaw("ComputerName", REG_SZ, "abcdef", 6);
    EXPECT_STREQ("abcdef", theApp.GetProfileString("SETTINGS", "ComputerName", "x"));
}

TEST(MessageBoxTest, CaptionIsTheTitleAndTheAnswerIsReturned)
{
    // Must exist before the first box opens, since a message box blocks until it is answered. The
    // answers are used in order.
    testing_support::DialogAnswerer answerer({IDOK, IDNO});
    EXPECT_EQ(IDOK, AfxMessageBox("Plain text."));
    EXPECT_EQ(IDNO, AfxMessageBox(104, MB_YESNO | MB_ICONINFORMATION, 0));
    auto answered = answerer.Answered();
    // Stops the test here if a box is missing, before the elements are indexed.
    ASSERT_EQ(2u, answered.size());
    EXPECT_EQ("VornMonitor", answered[0].caption);
    EXPECT_EQ("Plain text.", answered[0].text);
    EXPECT_EQ("Loaded prompt.", answered[1].text) << "the prompt from the string table";
}

}  // namespace
