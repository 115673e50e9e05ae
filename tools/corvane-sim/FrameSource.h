// Something that hands out the frames to send to one client, one after another.
#pragma once

#include "tools/corvane-sim/Frame.h"

#include <optional>

namespace corvane_sim {

class FrameSource {
public:
    virtual ~FrameSource() = default;
    // The next frame, or nothing when the source has no more.
    virtual std::optional<Frame> Next() = 0;
};

}  // namespace corvane_sim
