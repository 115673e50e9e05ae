/*
 * Writes and reads values below the program's key in the current user's registry. The three Store
 * functions differ only in type and size and share one helper, which throws on failure so that a
 * test does not go on with settings it never stored. The two readers report a missing key or value
 * through their result instead.
 */
#include "tests/e2e/Settings.h"

#include <stdexcept>

namespace e2e {

namespace {

const std::string kProgramKey = "Software\\VornMonitor\\VornMonitor";

void Store(const char* section, const char* name, DWORD type, const void* data, size_t size)
{
    // Creating opens a key that exists and adds missing parents, so settings can be stored before
    // the program has ever run.
    HKEY key;
    const std::string path = kProgramKey + "\\" + section;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, NULL, 0, KEY_SET_VALUE, NULL, &key, NULL) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create " + path);
    const LONG result = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size));
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        throw std::runtime_error("cannot store " + path + "\\" + name);
}

}  // namespace

void StoreString(const char* section, const char* name, const std::string& value)
{
    // The size of a REG_SZ value includes the closing NUL: "abc" is stored as 4 bytes.
    Store(section, name, REG_SZ, value.c_str(), value.size() + 1);
}

void StoreNumber(const char* section, const char* name, DWORD value)
{
    Store(section, name, REG_DWORD, &value, sizeof value);
}

void StoreBytes(const char* section, const char* name, const std::string& bytes)
{
    Store(section, name, REG_BINARY, bytes.data(), bytes.size());
}

std::optional<DWORD> StoredNumber(const char* section, const char* name)
{
    DWORD value = 0, size = sizeof value, type = 0;
    const std::string path = kProgramKey + "\\" + section;
    // A value too long for a DWORD fails the call, and a short one of another type is caught by
    // the type check; both give nullopt.
    if (RegGetValueA(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_ANY, &type, &value, &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}

bool BarStateStored()
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kProgramKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    bool found = false;
    char name[256];
    for (DWORD i = 0;; ++i) {
        // Set again on each pass, because the call overwrites it with the name's length: left at 6
        // after "MHEARD", it would be too small for "SETTINGS" and end the loop early.
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
            break;
        if (lstrcmpiA(name, "SETTINGS") != 0 && lstrcmpiA(name, "MHEARD") != 0)
            found = true;
    }
    // Values directly in the program's key count as well, not only other subkeys.
    DWORD values = 0;
    RegQueryInfoKeyA(key, NULL, NULL, NULL, NULL, NULL, NULL, &values, NULL, NULL, NULL, NULL);
    RegCloseKey(key);
    return found || values > 0;
}

}  // namespace e2e
