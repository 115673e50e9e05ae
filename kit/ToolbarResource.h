// The toolbar resource: the size of the buttons' images and the command of each button (0 for a
// separator), in either of two forms: the classic one (WORD version 1, width, height, count, then
// WORD ids) or the one of the GNU resource compiler (DWORD width, height, count, then DWORD ids).
#pragma once

#include <cstddef>
#include <vector>

namespace kit {

struct ToolbarResource {
    unsigned imageWidth = 0;
    unsigned imageHeight = 0;
    std::vector<unsigned> items;
};

// False when the data is neither form, its count does not match its size, or an image size is 0.
bool ParseToolbarResource(const unsigned char* data, std::size_t size, ToolbarResource& toolbar);

}  // namespace kit
