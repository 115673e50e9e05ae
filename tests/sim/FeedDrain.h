// Runs a frame feed of the stand-in host to its end.
#pragma once

#include "tools/corvane-sim/FrameFeed.h"
#include "tools/corvane-sim/Options.h"

#include <string>
#include <vector>

namespace sim_test {

struct Drained {
    std::vector<std::string> writes;
    std::vector<int> framesPerBatch;
    std::string bytes;  // all writes in order
};

// The feed must end: give the options a count, or a replay.
Drained Drain(corvane_sim::FrameFeed& feed);

// A new client's feed under these options, drained.
Drained DrainClient(const corvane_sim::Options& options, std::uint64_t entropy = 1);

// Options for seeded, counted traffic.
corvane_sim::Options Seeded(std::uint64_t seed, std::uint64_t count);

}  // namespace sim_test
