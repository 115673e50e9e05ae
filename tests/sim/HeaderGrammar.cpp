/*
 * Reads a monitored frame's header by taking tokens from left to right, each with its own set of
 * separators. ParseMonitoredFrame takes the port, calls and words, lets ReadDigipeaters run if the
 * sixth token is "Via", and ends with ReadDescriptionAndStamp. All of them share one Tokenizer,
 * whose position carries over, so the order of calls is the grammar. The header counts when the
 * last step succeeds; after a failure, fields read earlier keep their values.
 */
#include "tests/sim/HeaderGrammar.h"

#include <cstdint>
#include <optional>

namespace sim_test {

namespace {

// Skips the separators, takes up to the next separator or the end, consumes that separator.
class Tokenizer {
public:
    explicit Tokenizer(const std::string& text) : text_(text.substr(0, text.find('\0'))) {}

    // A token is never empty. When nothing but separators is left, the position moves to the end,
    // so later calls fail too, whatever their separators.
    std::optional<std::string> Next(const std::string& separators)
    {
        const std::size_t start = text_.find_first_not_of(separators, at_);
        if (start == std::string::npos) {
            at_ = text_.size();
            return std::nullopt;
        }
        const std::size_t end = text_.find_first_of(separators, start);
        at_ = end == std::string::npos ? text_.size() : end + 1;
        return text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

private:
    std::string text_;
    std::size_t at_ = 0;
};

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Leading white space, a sign, digits; signed 32-bit arithmetic that wraps; no digits give 0.
int Decimal(const std::string& text, std::size_t at = 0)
{
    while (at < text.size() && IsWhiteSpace(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::uint32_t value = 0;
    // Unsigned arithmetic makes an overflow wrap instead of being undefined.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10 + static_cast<std::uint32_t>(text[at] - '0');
    return static_cast<int>(negative ? 0u - value : value);
}

// Steps 7 on: the digipeaters after "Via", up to the token that opens the description.
bool ReadDigipeaters(Tokenizer& tokens, std::string& digi)
{
    for (;;) {
        const std::optional<std::string> token = tokens.Next(", ");
        if (!token)
            return false;
        // Tested before the star, so the opening token, such as "<UI", is dropped and the
        // description starts after it. Of several starred tokens the last one wins, and it keeps
        // its star.
        if (token->find('<') != std::string::npos)
            return true;
        if (token->find('*') != std::string::npos)
            digi = *token;
    }
}

bool ReadDescriptionAndStamp(Tokenizer& tokens, ParsedHeader& header)
{
    const std::optional<std::string> description = tokens.Next(">");
    const std::size_t length = description ? description->find("Len=") : std::string::npos;
    if (length == std::string::npos)
        return false;
    header.bytes = Decimal(*description, length + 4);
    const std::optional<std::string> stamp = tokens.Next("]");
    if (!stamp)
        return false;
    // Fixed offsets into "[14:03:27" give 14, 3 and 27. A short stamp does not fail: "[1:2" gives
    // hour 1, and minute and second 0, because their offsets lie at or past its end.
    header.hour = Decimal(*stamp, 1);
    header.minute = Decimal(*stamp, 4);
    header.second = Decimal(*stamp, 7);
    return true;
}

}  // namespace

ParsedHeader ParseMonitoredFrame(const std::string& text)
{
    ParsedHeader header;
    Tokenizer tokens(text);
    const std::optional<std::string> port = tokens.Next(":");
    const std::optional<std::string> firstWord = tokens.Next(" ");
    const std::optional<std::string> call = tokens.Next(" ");
    const std::optional<std::string> secondWord = tokens.Next(" ");
    const std::optional<std::string> dest = tokens.Next(" ");
    const std::optional<std::string> sixth = tokens.Next(" ");
    // One check after all six calls is enough, because a failed token makes the later ones fail.
    if (!port || !firstWord || !call || !secondWord || !dest || !sixth)
        return header;
    header.port = Decimal(*port);
    header.call = *call;
    header.dest = *dest;
    header.digi = "Direct";
    if (*sixth == "Via" && !ReadDigipeaters(tokens, header.digi))
        return header;
    header.counted = ReadDescriptionAndStamp(tokens, header);
    return header;
}

}  // namespace sim_test
