// The frames for one client, in batches of one to four frames that are sent together, cut into
// writes; it stops after a given number of frames or when its source runs out.
#pragma once

#include "tools/corvane-sim/FrameSource.h"
#include "tools/corvane-sim/WriteCutter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane_sim {

struct Batch {
    std::vector<std::string> writes;
    int frames = 0;  // 0: the feed is done
};

class FrameFeed {
public:
    // count: frames in all, none for no limit.
    FrameFeed(std::unique_ptr<FrameSource> source, CutMode cut, std::optional<std::uint64_t> count,
              std::uint64_t cutSeed);

    Batch Next();

private:
    std::unique_ptr<FrameSource> source_;
    CutMode cut_;
    std::optional<std::uint64_t> left_;
    Random random_;
};

}  // namespace corvane_sim
