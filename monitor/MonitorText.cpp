/*
 * Prepares one monitored text inside the caller's buffer, without touching the control. The steps
 * build on each other: FixLineEnds leaves LF as the only line end, and CutHeader splits at such an
 * LF. ChoosePieceColour then judges each piece by itself.
 */
#include "monitor/MonitorText.h"

#include <algorithm>
#include <cstring>

#include "text/Tokens.h"

namespace monitor {

namespace {

const char CR = '\r';
const char LF = '\n';

// Whether the piece holds the two characters at pos; a position at or past its end never matches.
bool CharsAt(const char* piece, std::size_t pos, const char (&chars)[3])
{
    // Walks up to pos first, so that a shorter piece is not read behind its NUL.
    for (std::size_t i = 0; i < pos; ++i) {
        if (piece[i] == '\0')
            return false;
    }
    return piece[pos] == chars[0] && piece[pos + 1] == chars[1];
}

}  // namespace

int FixLineEnds(char* text)
{
    int n = static_cast<int>(std::strlen(text));
    for (int i = 0; i < n; ++i) {
        const char next = i + 1 < n ? text[i + 1] : '\0';
        const bool pair = (text[i] == CR && next == LF) || (text[i] == LF && next == CR);
        if (pair) {
            // For "a", CR, LF, "b", i is 1 and n is 4: one character moves down over the LF, n
            // becomes 3, and the CR left at i turns into an LF below.
            std::memmove(text + i + 1, text + i + 2, static_cast<std::size_t>(n - i - 2));
            --n;
        }
        if (text[i] == CR)
            text[i] = LF;
    }
    text[n] = '\0';
    return n;
}

const char* CutHeader(char* text, char (&header)[kHeaderPieceSize])
{
    // Taken before the tokenizer writes its NUL, which would hide the data from strlen.
    const char* end = text + std::strlen(text);
    text::Tokenizer lines(text);
    const char* line = lines.Next("\n");
    const char* data = nullptr;
    std::size_t length;
    if (line) {
        length = std::strlen(line);
        if (line + length < end)
            data = line + length + 1;
    } else {
        line = text;  // nothing but LFs
        length = static_cast<std::size_t>(end - text);
    }
    // Only the header copy is cut; data was already set from the line's full length.
    length = std::min<std::size_t>(length, kMaxHeaderLine);
    std::memcpy(header, line, length);
    header[length] = LF;
    header[length + 1] = '\0';
    return data;
}

PieceColour ChoosePieceColour(const char* piece, const char* ownCall)
{
    if (CharsAt(piece, 3, "Fm"))
        return std::strstr(piece, ownCall) ? PieceColour::Own : PieceColour::Head;
    if (CharsAt(piece, 0, ":>"))
        return PieceColour::Own;
    return PieceColour::Text;
}

}  // namespace monitor
