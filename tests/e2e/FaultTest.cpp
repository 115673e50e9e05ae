// The program under faults from outside: settings of the wrong type or size in the registry, a
// damaged bar-state record, a splash picture that is missing or broken. Each time it starts,
// shows the host's traffic, stays responsive and ends cleanly when closed.
#include "tests/e2e/Session.h"
#include "tests/e2e/Settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using e2e::Session;
using e2e::WaitFor;

const std::vector<std::string> kTraffic = {"--seed", "21", "--count", "30", "--rate", "0"};

long PlainFrames()
{
    return static_cast<long>(e2e::PlainMonitoredFrames(e2e::FramesSentFor(kTraffic)).size());
}

std::string RandomBytes(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// Starts the program against the host, expects it to count every frame and to end cleanly when
// closed. Settings that spoil the connection itself bring the prompt, which is answered No.
void ExpectAWorkingRun(Session& session, bool connects, const std::string& folder = VORNMONITOR_DIR)
{
    ASSERT_TRUE(session.StartProgram(folder));
    if (connects) {
        ASSERT_TRUE(WaitFor([&] { return session.CountedPackets() == PlainFrames(); }))
            << "counted " << session.CountedPackets();
        EXPECT_EQ(session.ChildTitles().size(), 4u);
    } else {
        WaitFor([&] { return session.ConnectPrompt() != NULL || !session.Children().empty(); }, 10000);
        if (session.ConnectPrompt() != NULL)
            inspector::PressButton(session.ProgramId(), inspector::WindowTitle(session.ConnectPrompt()), "No");
        ASSERT_TRUE(WaitFor([&] { return session.ConnectPrompt() == NULL; }));
    }
    EXPECT_TRUE(session.Responsive());
    DWORD exitCode = 1;
    ASSERT_TRUE(session.CloseProgram(&exitCode));
    EXPECT_EQ(exitCode, 0u);
}

struct StoredFault {
    const char* name;
    std::function<void()> store;
    bool connects;  // false: the fault is in the host's address
};

const std::string kLongText(100000, 'W');

const StoredFault kStoredFaults[] = {
    {"GUIINTERFACE as a string", [] { e2e::StoreString("SETTINGS", "GUIINTERFACE", "3"); }, true},
    {"GUIINTERFACE negative", [] { e2e::StoreNumber("SETTINGS", "GUIINTERFACE", static_cast<DWORD>(-1)); }, true},
    {"GUIINTERFACE huge", [] { e2e::StoreNumber("SETTINGS", "GUIINTERFACE", 0x7FFFFFFF); }, true},
    {"MYCALL as a number", [] { e2e::StoreNumber("SETTINGS", "MYCALL", 7); }, true},
    {"MYCALL of 100,000 characters", [] { e2e::StoreString("SETTINGS", "MYCALL", kLongText); }, true},
    {"colours as strings", [] {
         e2e::StoreString("SETTINGS", "MONITORHEADCOLOR", "red");
         e2e::StoreString("SETTINGS", "MONITORMYCOLOR", kLongText);
     }, true},
    {"MONITORBUFFERLINES as a string", [] { e2e::StoreString("SETTINGS", "MONITORBUFFERLINES", "1000"); }, true},
    {"MONITORBUFFERLINES negative", [] { e2e::StoreNumber("SETTINGS", "MONITORBUFFERLINES", static_cast<DWORD>(-5)); }, true},
    {"MONITORBUFFERLINES huge", [] { e2e::StoreNumber("SETTINGS", "MONITORBUFFERLINES", 0x7FFFFFFF); }, true},
    {"MONITORTEXTFONT of 0 bytes", [] { e2e::StoreBytes("SETTINGS", "MONITORTEXTFONT", ""); }, true},
    {"MONITORTEXTFONT of 59 bytes", [] { e2e::StoreBytes("SETTINGS", "MONITORTEXTFONT", std::string(59, 'A')); }, true},
    {"MONITORTEXTFONT of 61 bytes", [] { e2e::StoreBytes("SETTINGS", "MONITORTEXTFONT", std::string(61, 'A')); }, true},
    {"MONITORTEXTFONT of 10,000 bytes", [] { e2e::StoreBytes("SETTINGS", "MONITORTEXTFONT", RandomBytes(10000, 1)); }, true},
    {"MONITORTEXTFONT as a string", [] { e2e::StoreString("SETTINGS", "MONITORTEXTFONT", "Fixedsys"); }, true},
    {"column widths negative, huge and strings", [] {
         e2e::StoreNumber("MHEARD", "HOWMANYCOLUMNS", 8);
         e2e::StoreNumber("MHEARD", "Col0", static_cast<DWORD>(-1));
         e2e::StoreNumber("MHEARD", "Col1", 0x7FFFFFFF);
         e2e::StoreString("MHEARD", "Col2", "wide");
         e2e::StoreNumber("MHEARD", "Col7", 0);
     }, true},
    {"column count huge", [] { e2e::StoreNumber("MHEARD", "HOWMANYCOLUMNS", 0x7FFFFFFF); }, true},
    {"column count as a string", [] { e2e::StoreString("MHEARD", "HOWMANYCOLUMNS", "8"); }, true},
    {"Port as a string", [] { e2e::StoreString("SETTINGS", "Port", "8000"); }, false},
    {"Port negative", [] { e2e::StoreNumber("SETTINGS", "Port", static_cast<DWORD>(-1)); }, false},
    {"Port huge", [] { e2e::StoreNumber("SETTINGS", "Port", 0x7FFFFFFF); }, false},
    {"ComputerName as a number", [] { e2e::StoreNumber("SETTINGS", "ComputerName", 127); }, false},
    {"ComputerName of 100,000 characters", [] { e2e::StoreString("SETTINGS", "ComputerName", kLongText); }, false},
};

TEST(FaultTest, SettingsOfTheWrongTypeOrSizeGiveAWorkingProgram)
{
    for (const StoredFault& fault : kStoredFaults) {
        SCOPED_TRACE(fault.name);
        Session session;
        ASSERT_TRUE(session.StartHost(kTraffic));
        fault.store();
        ExpectAWorkingRun(session, fault.connects);
    }
}

// Every value of the bar kit's state under the program's key, replaced by a few random bytes.
void DamageBarState(HKEY key, unsigned& seed)
{
    char name[256];
    for (DWORD i = 0;; ++i) {
        DWORD length = sizeof name;
        if (RegEnumValueA(key, i, name, &length, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
            break;
        const std::string garbage = RandomBytes(1 + seed % 40, seed);
        ++seed;
        RegSetValueExA(key, name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(garbage.data()),
                       static_cast<DWORD>(garbage.size()));
    }
    for (DWORD i = 0;; ++i) {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
            break;
        if (lstrcmpiA(name, "SETTINGS") == 0 || lstrcmpiA(name, "MHEARD") == 0)
            continue;
        HKEY sub;
        if (RegOpenKeyExA(key, name, 0, KEY_ALL_ACCESS, &sub) == ERROR_SUCCESS) {
            DamageBarState(sub, seed);
            RegCloseKey(sub);
        }
    }
}

TEST(FaultTest, ADamagedBarStateRecordGivesAWorkingProgram)
{
    Session session;
    ASSERT_TRUE(session.StartHost(kTraffic));
    ExpectAWorkingRun(session, true);
    ASSERT_TRUE(e2e::BarStateStored());
    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\VornMonitor\\VornMonitor", 0, KEY_ALL_ACCESS, &key),
              ERROR_SUCCESS);
    unsigned seed = 5;
    DamageBarState(key, seed);
    RegCloseKey(key);
    ExpectAWorkingRun(session, true);
}

// A folder with a copy of the program and the splash picture given.
std::string ProgramFolderWithSplash(const std::string& name, const std::optional<std::string>& picture)
{
    const std::string folder = testing_support::WindowsPath(E2E_WORK_DIR) + "\\" + name;
    CreateDirectoryA(testing_support::WindowsPath(E2E_WORK_DIR).c_str(), NULL);
    CreateDirectoryA(folder.c_str(), NULL);
    CopyFileA(testing_support::WindowsPath(VORNMONITOR_EXE).c_str(), (folder + "\\VornMonitor.exe").c_str(), FALSE);
    const std::string splash = folder + "\\vornmonitor.sys";
    DeleteFileA(splash.c_str());
    if (picture) {
        const HANDLE file = CreateFileA(splash.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        DWORD written = 0;
        WriteFile(file, picture->data(), static_cast<DWORD>(picture->size()), &written, NULL);
        CloseHandle(file);
    }
    return folder;
}

std::string GoodSplash()
{
    const std::string path = testing_support::WindowsPath(std::string(VORNMONITOR_DIR) + "/vornmonitor.sys");
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    std::string bytes(GetFileSize(file, NULL), '\0');
    DWORD read = 0;
    ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &read, NULL);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

TEST(FaultTest, ASplashPictureMissingEmptyTruncatedOrRandomGivesAWorkingProgram)
{
    const std::string good = GoodSplash();
    ASSERT_GT(good.size(), 100u);
    const struct {
        const char* name;
        std::optional<std::string> picture;
    } cases[] = {
        {"splash-missing", std::nullopt},
        {"splash-empty", std::string()},
        {"splash-truncated", good.substr(0, good.size() / 3)},
        {"splash-header-only", good.substr(0, 54)},
        {"splash-random", RandomBytes(good.size(), 9)},
    };
    for (const auto& splash : cases) {
        SCOPED_TRACE(splash.name);
        Session session;
        ASSERT_TRUE(session.StartHost(kTraffic));
        ExpectAWorkingRun(session, true, ProgramFolderWithSplash(splash.name, splash.picture));
    }
}

}  // namespace
