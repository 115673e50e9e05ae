// The port count that a port-information text announces: its first non-empty ";" field, read as
// a decimal number (leading white space, a sign, digits; none give 0).
#pragma once

#include <string>

namespace corvane_sim {

int PortCount(const std::string& portInformation);

}  // namespace corvane_sim
