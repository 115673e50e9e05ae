#include "tools/corvane-sim/TrafficPlan.h"

#include "tools/corvane-sim/HostileMix.h"
#include "tools/corvane-sim/PortCount.h"
#include "tools/corvane-sim/ReplayFile.h"
#include "tools/corvane-sim/TrafficGenerator.h"

#include <algorithm>

namespace corvane_sim {

namespace {

// Independent streams of numbers drawn from one seed.
enum Stream : std::uint64_t { kTrafficStream = 1, kClockStream, kHostileStream, kCutStream };

const TimeOfDay kSeededStart{10, 0, 0};

}  // namespace

TrafficPlan::TrafficPlan(const Options& options, std::vector<Frame> replayed)
    : options_(options), replayed_(std::make_shared<const std::vector<Frame>>(std::move(replayed)))
{
}

Frame TrafficPlan::PortInfoAnswer() const
{
    Frame answer;
    answer.kind = KindOf('G');
    answer.text = options_.ports;
    return answer;
}

std::unique_ptr<FrameFeed> TrafficPlan::NewFeed(std::uint64_t entropy) const
{
    const std::uint64_t seed = options_.seed.value_or(entropy);
    std::unique_ptr<FrameSource> source = NewSource(seed);
    if (options_.hostile)
        source = std::make_unique<HostileMix>(std::move(source), DeriveSeed(seed, kHostileStream));
    return std::make_unique<FrameFeed>(std::move(source), options_.cut, options_.count,
                                       DeriveSeed(seed, kCutStream));
}

std::unique_ptr<FrameSource> TrafficPlan::NewSource(std::uint64_t seed) const
{
    if (!options_.replay.empty())
        return std::make_unique<ReplayFrames>(replayed_);
    std::unique_ptr<Clock> clock;
    if (options_.seed)
        clock = std::make_unique<SteppingClock>(kSeededStart, DeriveSeed(seed, kClockStream));
    else
        clock = std::make_unique<LocalClock>();
    const int ports = std::min(PortCount(options_.ports), kMostGeneratedPorts);
    return std::make_unique<TrafficGenerator>(DeriveSeed(seed, kTrafficStream), ports, std::move(clock));
}

}  // namespace corvane_sim
