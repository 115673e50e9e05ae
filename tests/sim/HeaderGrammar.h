// The header grammar of a monitored frame as the heard list reads it, written out here so the
// stand-in host's texts can be checked against it.
#pragma once

#include <string>

namespace sim_test {

struct ParsedHeader {
    bool counted = false;  // false: the grammar failed at some step
    int port = 0;
    std::string call;
    std::string dest;
    std::string digi;
    int bytes = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The text ends at its first NUL byte, as in the heard list's NUL-terminated copy.
ParsedHeader ParseMonitoredFrame(const std::string& text);

}  // namespace sim_test
