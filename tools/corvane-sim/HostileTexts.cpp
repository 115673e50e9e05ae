#include "tools/corvane-sim/HostileTexts.h"

#include "tools/corvane-sim/CallSigns.h"

namespace corvane_sim {

namespace {

// Replaces every occurrence of what.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Replaces what stands between the first opener and the next closer after it.
std::string ReplaceBetween(std::string text, const std::string& opener, const std::string& closer,
                           const std::string& with)
{
    const std::size_t start = text.find(opener);
    if (start == std::string::npos)
        return text;
    const std::size_t from = start + opener.size();
    const std::size_t end = text.find_first_of(closer, from);
    if (end == std::string::npos)
        return text;
    return text.replace(from, end - from, with);
}

// The text up to the first occurrence of what, or all of it.
std::string Before(const std::string& text, const std::string& what)
{
    return text.substr(0, text.find(what));
}

std::string LongToken(Random& random, int length)
{
    std::string token;
    for (int i = 0; i < length; ++i)
        token += random.OneIn(4) ? static_cast<char>('0' + random.Below(10))
                                 : static_cast<char>('A' + random.Below(26));
    return token;
}

std::string ViaWithoutDescription(Random& random)
{
    return " 1:Fm " + RandomStation(random) + " To " + RandomStation(random) + " Via " +
           RandomStation(random) + "," + RandomStation(random) + "* UI pid=F0 Len=5 ]\rhello\r";
}

std::string AnyBytesButColon(Random& random)
{
    std::string bytes(random.Between(1, 300), '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random.Below(256));
        if (byte == ':')
            byte = '\0';
    }
    return bytes;
}

std::string CapitalVia(const std::string& wellFormed, Random& random)
{
    if (wellFormed.find(" Via ") != std::string::npos)
        return ReplaceAll(wellFormed, " Via ", " VIA ");
    std::string text = wellFormed;
    const std::size_t description = text.find(" <");
    if (description != std::string::npos)
        text.insert(description, " VIA " + RandomStation(random) + "*");
    return text;
}

std::string WithPortText(const std::string& wellFormed, const std::string& port)
{
    const std::size_t colon = wellFormed.find(':');
    return colon == std::string::npos ? wellFormed : port + wellFormed.substr(colon);
}

}  // namespace

std::string BrokenGrammarText(int variant, const std::string& wellFormed, Random& random)
{
    switch (variant) {
    case 0: return ReplaceAll(wellFormed, "Len=", "Lng=");
    case 1: return ReplaceAll(wellFormed, ":", ".");
    case 2: return Before(wellFormed, " To ");
    case 3: return Before(wellFormed, " >");
    case 4: return ViaWithoutDescription(random);
    case 5: return "::::   ";
    default: return AnyBytesButColon(random);
    }
}

std::string OddValueText(int variant, const std::string& wellFormed, Random& random)
{
    const char* const oddPorts[] = {"0", "-3", "999", "+7", "2147483647"};
    switch (variant) {
    case 0: return ReplaceBetween(wellFormed, "Fm ", " ", LongToken(random, random.Between(10, 20)));
    case 1: return ReplaceBetween(wellFormed, " To ", " ", LongToken(random, random.Between(10, 20)));
    case 2: return ReplaceBetween(wellFormed, ">[", "]", "25:61:99");
    case 3: return ReplaceBetween(wellFormed, ">[", "]", "1:2");
    case 4: return ReplaceBetween(wellFormed, "Len=", " ", "99999999999");
    case 5: return ReplaceBetween(wellFormed, "Len=", " ", "-5");
    case 6: return CapitalVia(wellFormed, random);
    case 7: return ReplaceAll(wellFormed, "\r", "\n");
    case 8: return ReplaceAll(wellFormed, "\r", "\r\n");
    default: return WithPortText(wellFormed, random.Pick(oddPorts));
    }
}

std::string SizedText(const std::string& wellFormed, std::size_t size)
{
    std::string text = wellFormed;
    for (int line = 0; text.size() < size; ++line)
        text += std::to_string(line) + " The quick brown fox jumps over the lazy dog.\r";
    text.resize(size);
    return text;
}

}  // namespace corvane_sim
