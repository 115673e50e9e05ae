// Files of the tests in the system's temporary folder.
#pragma once

#include <string>

namespace testing_support {

// The full path of the file of this name in the temporary folder.
std::string TempPath(const std::string& name);

bool FileExists(const std::string& path);
// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

}  // namespace testing_support
