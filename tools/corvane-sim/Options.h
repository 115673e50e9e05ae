// The command line of corvane-sim.
#pragma once

#include "tools/corvane-sim/WriteCutter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane_sim {

struct Options {
    std::string bind = "127.0.0.1";
    unsigned port = 8000;  // 0: a free port
    std::string ports = "2;1:Radio 144.800;2:Radio 433.500";
    unsigned rate = 2;  // frames per second; 0: as fast as the socket takes them
    std::optional<std::uint64_t> count;
    std::optional<std::uint64_t> seed;
    CutMode cut = CutMode::Whole;
    std::string replay;  // a replay file, or empty for made-up traffic
    bool hostile = false;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

// args: the arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

std::string HelpText();

}  // namespace corvane_sim
