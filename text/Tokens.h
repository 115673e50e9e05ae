// Cutting the texts a host sends into tokens, and reading decimal numbers from them.
#pragma once

#include <cstdint>

namespace text {

// A cursor over a writable, NUL-terminated text. Each call of Next skips the characters of its
// separator set, takes the characters up to the next separator (or the end of the text), writes
// a NUL over that separator and goes on behind it at the following call. Each call may use its
// own separator set. Once only separators remain, Next returns null, and keeps doing so.
class Tokenizer {
public:
    explicit Tokenizer(char* text) : m_cursor(text) {}

    char* Next(const char* separators);

private:
    char* m_cursor;
};

// The decimal value at the start of the text: leading white space (blank, tab, line feed,
// vertical tab, form feed, carriage return) skipped, an optional sign, then digits up to the
// first other character. No digits give 0. Beyond the 32-bit range the value wraps around.
std::int32_t ReadDecimal(const char* text);

}  // namespace text
