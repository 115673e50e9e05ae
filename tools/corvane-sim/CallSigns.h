// Made-up amateur calls in the usual shape: a prefix of one or two letters, a digit, a suffix of one
// to three letters, now and then an SSID ("-1" to "-15"). At most 9 characters.
#pragma once

#include "tools/corvane-sim/Random.h"

#include <string>

namespace corvane_sim {

std::string RandomCall(Random& random);

// The call, sometimes with an SSID.
std::string RandomStation(Random& random);

}  // namespace corvane_sim
