#include "tools/corvane-sim/FrameFeed.h"

namespace corvane_sim {

namespace {

constexpr int kLargestBatch = 4;

}  // namespace

FrameFeed::FrameFeed(std::unique_ptr<FrameSource> source, CutMode cut, std::optional<std::uint64_t> count,
                     std::uint64_t cutSeed)
    : source_(std::move(source)), cut_(cut), left_(count), random_(cutSeed)
{
}

Batch FrameFeed::Next()
{
    std::uint64_t size = random_.Between(1, kLargestBatch);
    if (left_ && *left_ < size)
        size = *left_;
    std::vector<Frame> frames;
    while (frames.size() < size) {
        std::optional<Frame> frame = source_->Next();
        if (!frame)
            break;
        frames.push_back(*frame);
    }
    if (left_)
        *left_ -= frames.size();
    Batch batch;
    batch.frames = static_cast<int>(frames.size());
    if (!frames.empty())
        batch.writes = CutIntoWrites(frames, cut_, random_);
    return batch;
}

}  // namespace corvane_sim
