#include "tests/support/TempFiles.h"

#include <windows.h>

namespace testing_support {

std::string TempPath(const std::string& name)
{
    char folder[MAX_PATH] = "";
    ::GetTempPathA(sizeof folder, folder);
    return std::string(folder) + name;
}

}  // namespace testing_support
