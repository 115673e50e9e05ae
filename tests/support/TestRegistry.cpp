#include "tests/support/TestRegistry.h"

#include <windows.h>

#include <stdexcept>

namespace testing_support {

void ResetVornRegistry()
{
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\VornMonitor");
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\VornMonitor", 0, NULL, 0, KEY_ALL_ACCESS, NULL,
                        &key, NULL) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create HKCU\\Software\\VornMonitor");
    RegCloseKey(key);
}

}  // namespace testing_support
