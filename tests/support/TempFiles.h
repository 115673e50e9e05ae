// Files of the tests in the system's temporary folder.
#pragma once

#include <string>

namespace testing_support {

// The full path of the file of this name in the temporary folder.
std::string TempPath(const std::string& name);

}  // namespace testing_support
