#include "tools/corvane-sim/Options.h"

#include <cerrno>
#include <cstdlib>

namespace corvane_sim {

namespace {

bool ParseNumber(const std::string& text, std::uint64_t largest, std::uint64_t& value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    errno = 0;
    const unsigned long long parsed = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0 || parsed > largest)
        return false;
    value = parsed;
    return true;
}

bool ParseCut(const std::string& text, CutMode& cut)
{
    if (text == "whole")
        cut = CutMode::Whole;
    else if (text == "random")
        cut = CutMode::Random;
    else if (text == "byte")
        cut = CutMode::Byte;
    else
        return false;
    return true;
}

// Stores the value of one option; returns an error text or an empty one.
std::string TakeValue(const std::string& name, const std::string& value, Options& options)
{
    std::uint64_t number = 0;
    if (name == "--bind")
        options.bind = value;
    else if (name == "--ports")
        options.ports = value;
    else if (name == "--replay")
        options.replay = value;
    else if (name == "--cut")
        return ParseCut(value, options.cut) ? "" : "--cut takes whole, random or byte";
    else if (!ParseNumber(value, name == "--port" ? 65535 : name == "--rate" ? 1000000 : UINT64_MAX, number))
        return name + " takes a number" + (name == "--port" ? " from 0 to 65535" : "");
    else if (name == "--port")
        options.port = static_cast<unsigned>(number);
    else if (name == "--rate")
        options.rate = static_cast<unsigned>(number);
    else if (name == "--count")
        options.count = number;
    else if (name == "--seed")
        options.seed = number;
    else
        return "no value is taken for " + name;
    return "";
}

bool TakesValue(const std::string& name)
{
    for (const char* option : {"--bind", "--port", "--ports", "--rate", "--count", "--seed", "--cut", "--replay"})
        if (name == option)
            return true;
    return false;
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args)
{
    ParsedOptions parsed;
    for (std::size_t at = 0; at < args.size() && parsed.error.empty(); ++at) {
        const std::string& name = args[at];
        if (name == "--help")
            parsed.options.help = true;
        else if (name == "--hostile")
            parsed.options.hostile = true;
        else if (!TakesValue(name))
            parsed.error = "unknown option " + name;
        else if (at + 1 == args.size())
            parsed.error = name + " needs a value";
        else
            parsed.error = TakeValue(name, args[++at], parsed.options);
    }
    return parsed;
}

std::string HelpText()
{
    return "Usage: corvane-sim [options]\n"
           "A stand-in Corvane host: serves one client after another, answers each port-information\n"
           "request ('G') with the port information and, after a monitoring request ('m'), sends\n"
           "monitored frames.\n"
           "\n"
           "  --bind ADDR      IPv4 address to listen on (default 127.0.0.1)\n"
           "  --port N         TCP port (default 8000); 0 picks a free one. The first line on\n"
           "                   stdout is \"listening on ADDR:PORT\"\n"
           "  --ports TEXT     the port information (default \"2;1:Radio 144.800;2:Radio 433.500\");\n"
           "                   frames go to the ports it counts (at most 250)\n"
           "  --rate N         frames per second (default 2); 0 sends as fast as the socket takes them\n"
           "  --count N        frames in all per client (default no limit)\n"
           "  --seed N         the same seed gives the same bytes; time stamps then start at\n"
           "                   10:00:00 and move on by 1 to 4 seconds a frame\n"
           "  --cut MODE       how the stream is cut into writes: whole (default; one to four whole\n"
           "                   frames a write), random (pieces of 1 to 200 bytes) or byte\n"
           "  --replay FILE    send the frames of FILE (see tools/corvane-sim/README.md) once\n"
           "  --hostile        mix in malformed frames: unknown kinds, byte 5 not 0, ports of 250 and\n"
           "                   more or below 0, empty and oversized texts, headers cut by writes at\n"
           "                   every offset, texts that break the header grammar\n"
           "  --help           show this text\n";
}

}  // namespace corvane_sim
