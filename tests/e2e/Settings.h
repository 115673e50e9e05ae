// The program's settings in the test prefix's registry, written before a start and read after
// its end, of any type and size, as another writer of the registry could leave them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// Values of a section (for example "SETTINGS" or "MHEARD") under the program's key.
void StoreString(const char* section, const char* name, const std::string& value);
void StoreNumber(const char* section, const char* name, DWORD value);
void StoreBytes(const char* section, const char* name, const std::string& bytes);

std::optional<DWORD> StoredNumber(const char* section, const char* name);

// True when the program's key holds values outside the two settings sections: the bar kit's state.
bool BarStateStored();

}  // namespace e2e
