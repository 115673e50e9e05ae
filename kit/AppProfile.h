// The kit keeps its state through the application's profile functions, the one place where the
// program touches the registry.
#pragma once

#include <windows.h>

class CWinApp;

namespace kit {

// The application object when its profile works under this registry key and profile name (as
// the caller names them), else null.
CWinApp* AppProfileFor(LPCSTR key, LPCSTR profile);

}  // namespace kit
