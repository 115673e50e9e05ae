#include "tools/inspector/InspectorOutput.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace inspector {

namespace {

// The byte that two hex digits at text[at] give, or -1 when they are not two hex digits.
int HexByte(const std::string& text, size_t at)
{
    if (at + 2 > text.size() || !std::isxdigit(static_cast<unsigned char>(text[at])) ||
        !std::isxdigit(static_cast<unsigned char>(text[at + 1])))
        return -1;
    return static_cast<int>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16));
}

}  // namespace

std::string Escape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        case '\t': escaped += "\\t"; break;
        case '\\': escaped += "\\\\"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                escaped += hex;
            } else {
                escaped += c;
            }
        }
    }
    return escaped;
}

std::string Unescape(const std::string& text)
{
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char kind = text[i + 1];
        if (kind == 'r' || kind == 'n' || kind == 't' || kind == '\\') {
            plain += kind == 'r' ? '\r' : kind == 'n' ? '\n' : kind == 't' ? '\t' : '\\';
            ++i;
        } else if (kind == 'x' && HexByte(text, i + 2) >= 0) {
            plain += static_cast<char>(HexByte(text, i + 2));
            i += 3;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string Record(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += '\t';
        line += Escape(fields[i]);
    }
    return line + '\n';
}

std::vector<std::string> SplitRecord(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(Unescape(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

}  // namespace inspector
