/*
 * Pulls batches from a frame feed until one holds no frames, keeping the writes, the frame count
 * of each batch and the joined bytes. DrainClient does this for a new plan without replay frames,
 * so its options need a count, as Seeded sets.
 */
#include "tests/sim/FeedDrain.h"

#include "tools/corvane-sim/TrafficPlan.h"

namespace sim_test {

Drained Drain(corvane_sim::FrameFeed& feed)
{
    Drained drained;
    for (corvane_sim::Batch batch = feed.Next(); batch.frames > 0; batch = feed.Next()) {
        drained.framesPerBatch.push_back(batch.frames);
        for (const std::string& write : batch.writes) {
            drained.writes.push_back(write);
            drained.bytes += write;
        }
    }
    return drained;
}

Drained DrainClient(const corvane_sim::Options& options, std::uint64_t entropy)
{
    const corvane_sim::TrafficPlan plan(options, {});
    return Drain(*plan.NewFeed(entropy));
}

corvane_sim::Options Seeded(std::uint64_t seed, std::uint64_t count)
{
    corvane_sim::Options options;
    options.seed = seed;
    options.count = count;
    return options;
}

}  // namespace sim_test
