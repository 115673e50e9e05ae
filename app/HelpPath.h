// Where the help command finds the help pages: "help\index.html" under a directory.
#pragma once

#include <cstddef>

// Writes "<directory>\help\index.html" into path, a buffer of size characters. The backslash is
// added after any directory, a drive root's "C:\" too. False, with path left empty, when the
// whole path and its NUL would not fit.
bool HelpPagePath(const char* directory, char* path, size_t size);
