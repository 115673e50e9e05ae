// What the flood benchmarks share of their options and the stand-in host's set-up.
#pragma once

#include <string>
#include <vector>

namespace flood {

// The numbers of a comma-separated list, "8,2".
std::vector<unsigned> NumberList(const char* text);

// The host's port information for that many ports, "8;1:p1;2:p2;...".
std::string PortsText(unsigned ports);

}  // namespace flood
