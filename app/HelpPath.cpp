#include "app/HelpPath.h"

#include <cstdio>

bool HelpPagePath(const char* directory, char* path, size_t size)
{
    if (size == 0)
        return false;
    int length = std::snprintf(path, size, "%s\\help\\index.html", directory);
    if (length < 0 || static_cast<size_t>(length) >= size) {
        path[0] = '\0';
        return false;
    }
    return true;
}
