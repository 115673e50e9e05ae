#include "app/PortInfo.h"

#include <cstring>

#include "text/Tokens.h"

namespace portinfo {

int Parse(char* text, Descriptions& descriptions)
{
    const char* const kSeparators = ";";
    text::Tokenizer fields(text);
    const char* countField = fields.Next(kSeparators);
    int count = countField ? text::ReadDecimal(countField) : 0;
    if (count > kMaxPorts)
        count = kMaxPorts;
    for (int port = 0; port < count; ++port) {
        const char* field = fields.Next(kSeparators);
        if (!field)
            break;
        std::strncpy(descriptions[port], field, kDescriptionSize - 1);
        descriptions[port][kDescriptionSize - 1] = '\0';
    }
    return count;
}

const char* TitleOf(const char* description)
{
    const char* colon = std::strchr(description, ':');
    return colon ? colon + 1 : description;
}

}  // namespace portinfo
