// The text of a monitored frame as the host writes it: one header line, then the data lines, every
// line ended by a CR, for example
//   " 1:Fm AB1CD-3 To AB2EF Via AB3GH,AB4IJ* <UI pid=F0 Len=12 >[14:03:27]\r" "hello world!\r"
#pragma once

#include "tools/corvane-sim/Clock.h"

#include <string>
#include <vector>

namespace corvane_sim {

struct MonitorHeader {
    int port = 0;                   // as in the frame header, counted from 0
    std::string from;
    std::string to;
    std::vector<std::string> via;   // digipeaters as written, stars included
    std::string description;        // the frame description before its length, e.g. "UI pid=F0"
    TimeOfDay time{0, 0, 0};
};

// The port as people number it, from 1, right-aligned in two characters: " 1", " 9", "10".
std::string PortLabel(int port);

// The header line and the data; "Len=" gives the data's length, its CRs between lines included.
std::string MonitorText(const MonitorHeader& header, const std::string& data);

}  // namespace corvane_sim
