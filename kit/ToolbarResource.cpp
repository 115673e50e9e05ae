#include "kit/ToolbarResource.h"

#include <cstdint>
#include <cstring>

namespace kit {

namespace {

template <class Field>
Field FieldAt(const unsigned char* data, std::size_t index)
{
    Field field;
    std::memcpy(&field, data + index * sizeof(Field), sizeof field);
    return field;
}

// The header fields and then count ids, all of the one width; false when the size says otherwise.
template <class Field>
bool ParseForm(const unsigned char* data, std::size_t size, std::size_t headerFields, ToolbarResource& toolbar)
{
    const std::size_t header = headerFields * sizeof(Field);
    if (size < header)
        return false;
    std::size_t count = FieldAt<Field>(data, headerFields - 1);
    // The count is compared with what the data holds, so that no product of it can wrap.
    if ((size - header) % sizeof(Field) != 0 || count != (size - header) / sizeof(Field))
        return false;
    toolbar.imageWidth = FieldAt<Field>(data, headerFields - 3);
    toolbar.imageHeight = FieldAt<Field>(data, headerFields - 2);
    toolbar.items.clear();
    for (std::size_t i = 0; i < count; ++i)
        toolbar.items.push_back(FieldAt<Field>(data, headerFields + i));
    return toolbar.imageWidth > 0 && toolbar.imageHeight > 0;
}

}  // namespace

bool ParseToolbarResource(const unsigned char* data, std::size_t size, ToolbarResource& toolbar)
{
    if (size >= 2 && FieldAt<std::uint16_t>(data, 0) == 1 && ParseForm<std::uint16_t>(data, size, 4, toolbar))
        return true;
    return ParseForm<std::uint32_t>(data, size, 3, toolbar);
}

}  // namespace kit
