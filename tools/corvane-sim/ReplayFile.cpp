#include "tools/corvane-sim/ReplayFile.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace corvane_sim {

namespace {

bool ParseKind(const std::string& field, std::uint32_t& kind)
{
    if (field.size() == 1) {
        kind = KindOf(field[0]);
        return true;
    }
    if (field.size() < 3 || field.size() > 10 || field.compare(0, 2, "0x") != 0 ||
        field.find_first_not_of("0123456789abcdefABCDEF", 2) != std::string::npos)
        return false;
    kind = static_cast<std::uint32_t>(std::strtoul(field.c_str() + 2, nullptr, 16));
    return true;
}

bool ParsePort(const std::string& field, std::int32_t& port)
{
    const std::size_t digits = !field.empty() && (field[0] == '+' || field[0] == '-') ? 1 : 0;
    if (field.size() == digits || field.find_first_not_of("0123456789", digits) != std::string::npos)
        return false;
    errno = 0;
    const long long value = std::strtoll(field.c_str(), nullptr, 10);
    if (errno != 0 || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return false;
    port = static_cast<std::int32_t>(value);
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool Unescape(const std::string& escaped, std::string& text)
{
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            text += escaped[i];
            continue;
        }
        const char code = ++i < escaped.size() ? escaped[i] : '\0';
        if (code == 'r' || code == 'n' || code == 't' || code == '\\') {
            text += code == 'r' ? '\r' : code == 'n' ? '\n' : code == 't' ? '\t' : '\\';
        } else if (code == 'x' && i + 2 < escaped.size() && HexDigit(escaped[i + 1]) >= 0 &&
                   HexDigit(escaped[i + 2]) >= 0) {
            text += static_cast<char>(HexDigit(escaped[i + 1]) * 16 + HexDigit(escaped[i + 2]));
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

// One record line; returns an error text, or an empty one.
std::string ParseRecord(const std::string& line, Frame& frame)
{
    const std::size_t kindEnd = line.find(' ');
    if (kindEnd == std::string::npos)
        return "a kind and a port are needed";
    const std::size_t portEnd = line.find(' ', kindEnd + 1);
    if (!ParseKind(line.substr(0, kindEnd), frame.kind))
        return "the kind is neither one character nor 0x and up to eight hex digits";
    if (!ParsePort(line.substr(kindEnd + 1, portEnd - kindEnd - 1), frame.port))
        return "the port is not a 32-bit decimal number";
    if (portEnd != std::string::npos && !Unescape(line.substr(portEnd + 1), frame.text))
        return "the text holds a \\ that is not one of \\r \\n \\t \\\\ \\xHH";
    return "";
}

}  // namespace

ReplayParse ParseReplay(const std::string& content)
{
    ReplayParse parse;
    std::istringstream lines(content);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        Frame frame;
        const std::string error = ParseRecord(line, frame);
        if (!error.empty()) {
            parse.error = "line " + std::to_string(number) + ": " + error;
            return parse;
        }
        parse.frames.push_back(frame);
    }
    return parse;
}

ReplayParse ReadReplayFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ReplayParse parse;
        parse.error = "cannot read " + path;
        return parse;
    }
    std::ostringstream content;
    content << file.rdbuf();
    ReplayParse parse = ParseReplay(content.str());
    if (!parse.error.empty())
        parse.error = path + ", " + parse.error;
    return parse;
}

ReplayFrames::ReplayFrames(std::shared_ptr<const std::vector<Frame>> frames) : frames_(std::move(frames)) {}

std::optional<Frame> ReplayFrames::Next()
{
    if (next_ >= frames_->size())
        return std::nullopt;
    return (*frames_)[next_++];
}

}  // namespace corvane_sim
