#include "heard/HeaderGrammar.h"

#include <cstring>

#include "text/Tokens.h"

namespace heard {

namespace {

// Copies the token into the field, cut to what the field holds, always terminated.
template <std::size_t N>
void CopyCut(char (&field)[N], const char* token)
{
    std::size_t length = std::strlen(token);
    if (length > N - 1)
        length = N - 1;
    std::memcpy(field, token, length);
    field[length] = '\0';
}

// The digipeaters after "Via", up to the token that opens the frame description; the last one
// marked as used wins. False when the text ends before the description.
bool ReadDigipeaters(text::Tokenizer& tokens, HeaderFields& fields)
{
    for (;;) {
        const char* token = tokens.Next(", ");
        if (!token)
            return false;
        if (std::strchr(token, '<'))
            return true;
        if (std::strchr(token, '*'))
            CopyCut(fields.digi, token);
    }
}

// "[HH:MM:SS": hours, minutes and seconds at positions 1, 4 and 7 of the stamp.
void ReadTimeOfDay(const char* stamp, HeaderFields& fields)
{
    if (std::strlen(stamp) < 9)
        return;
    const std::int32_t hour = text::ReadDecimal(stamp + 1);
    const std::int32_t minute = text::ReadDecimal(stamp + 4);
    const std::int32_t second = text::ReadDecimal(stamp + 7);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return;
    fields.hasTime = true;
    fields.hour = static_cast<std::uint16_t>(hour);
    fields.minute = static_cast<std::uint16_t>(minute);
    fields.second = static_cast<std::uint16_t>(second);
}

}  // namespace

bool ParseMonitoredFrame(const char* data, int length, HeaderFields& fields)
{
    if (length < 0 || length > kMaxFrameLength)
        return false;
    // The tokenizer writes token ends into the text: it works on a copy.
    char copy[kMaxFrameLength + 1];
    if (length > 0)
        std::memcpy(copy, data, static_cast<std::size_t>(length));
    copy[length] = '\0';

    fields = HeaderFields();
    text::Tokenizer tokens(copy);
    const char* port = tokens.Next(":");
    if (!port)
        return false;
    fields.port = text::ReadDecimal(port);
    if (!tokens.Next(" "))  // the word before the source
        return false;
    const char* call = tokens.Next(" ");
    if (!call)
        return false;
    CopyCut(fields.call, call);
    if (!tokens.Next(" "))  // the word before the destination
        return false;
    const char* dest = tokens.Next(" ");
    if (!dest)
        return false;
    CopyCut(fields.dest, dest);

    // "Via" and the digipeaters, or already the opening of the frame description.
    const char* viaOrDescription = tokens.Next(" ");
    if (!viaOrDescription)
        return false;
    CopyCut(fields.digi, "Direct");
    if (std::strcmp(viaOrDescription, "Via") == 0 && !ReadDigipeaters(tokens, fields))
        return false;

    const char* description = tokens.Next(">");
    if (!description)
        return false;
    const char* lengthText = std::strstr(description, "Len=");
    if (!lengthText)
        return false;
    fields.bytes = text::ReadDecimal(lengthText + 4);

    const char* stamp = tokens.Next("]");
    if (!stamp)
        return false;
    ReadTimeOfDay(stamp, fields);
    return true;
}

}  // namespace heard
