// Toolbar resources as a damaged or hostile program file might hold them: whatever the bytes, the
// parser reads inside them and accepts only a count that the data holds.
#include "kit/ToolbarResource.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's size, so that a read beyond it is caught.
    std::vector<unsigned char> bytes(data, data + size);
    kit::ToolbarResource toolbar;
    if (kit::ParseToolbarResource(bytes.data(), bytes.size(), toolbar)) {
        const std::size_t words = 8 + 2 * toolbar.items.size(), dwords = 12 + 4 * toolbar.items.size();
        if (size != words && size != dwords)
            std::abort();
        if (toolbar.imageWidth == 0 || toolbar.imageHeight == 0)
            std::abort();
    }
    return 0;
}
