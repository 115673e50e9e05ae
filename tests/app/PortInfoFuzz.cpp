// Port information as a host might send it: whatever the bytes, the table is neither overrun nor
// left with an unterminated description, and the count stays within the table.
#include "app/PortInfo.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    static portinfo::Descriptions table;
    const int count = portinfo::Parse(text.data(), table);
    if (count > portinfo::kMaxPorts)
        std::abort();
    for (const char* description : table) {
        if (std::memchr(description, '\0', portinfo::kDescriptionSize) == nullptr)
            std::abort();
        const char* title = portinfo::TitleOf(description);
        if (title < description || title > description + std::strlen(description))
            std::abort();
    }
    return 0;
}
