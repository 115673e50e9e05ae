// What every client gets: the port-information answer, and a fresh feed of frames as the options
// say (made-up or replayed, hostile or not, cut into writes, limited in number).
#pragma once

#include "tools/corvane-sim/Frame.h"
#include "tools/corvane-sim/FrameFeed.h"
#include "tools/corvane-sim/Options.h"

#include <memory>
#include <vector>

namespace corvane_sim {

// Generated traffic goes to at most this many ports: a client replaces higher ports by 0.
constexpr int kMostGeneratedPorts = 250;

class TrafficPlan {
public:
    // replayed: the frames of the replay file, when the options name one.
    TrafficPlan(const Options& options, std::vector<Frame> replayed);

    // The 'G' frame that answers every port-information request.
    Frame PortInfoAnswer() const;

    // The frames for a new client. With a seed in the options the feed is the same for every
    // client; without one, entropy seeds it and the time stamps come from the local clock.
    std::unique_ptr<FrameFeed> NewFeed(std::uint64_t entropy) const;

private:
    std::unique_ptr<FrameSource> NewSource(std::uint64_t seed) const;

    Options options_;
    std::shared_ptr<const std::vector<Frame>> replayed_;
};

}  // namespace corvane_sim
