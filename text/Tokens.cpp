#include "text/Tokens.h"

#include <cstring>

namespace text {

char* Tokenizer::Next(const char* separators) {
    if (!m_cursor)
        return nullptr;
    char* start = m_cursor + std::strspn(m_cursor, separators);
    if (*start == '\0') {
        m_cursor = nullptr;
        return nullptr;
    }
    char* end = start + std::strcspn(start, separators);
    if (*end == '\0') {
        m_cursor = nullptr;
    } else {
        *end = '\0';
        m_cursor = end + 1;
    }
    return start;
}

std::int32_t ReadDecimal(const char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    std::uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        value = value * 10u + static_cast<std::uint32_t>(*text - '0');
    if (negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

}  // namespace text
