// Hostile traffic: passes on the frames of another source, malforms about half of them in turn
// (an unknown kind, byte 5 of the kind not 0, stray bits in bytes 6 and 7 of the kind, a port of 250
// or more, a negative port, an empty text, a text of 2501 to 6000 bytes, a text that breaks the
// header grammar, a text with odd values) and makes every second frame's header end a write, at
// offsets 1 to 35 in turn.
#pragma once

#include "tools/corvane-sim/FrameSource.h"
#include "tools/corvane-sim/Random.h"

#include <memory>

namespace corvane_sim {

class HostileMix : public FrameSource {
public:
    HostileMix(std::unique_ptr<FrameSource> inner, std::uint64_t seed);

    std::optional<Frame> Next() override;

private:
    void Malform(Frame& frame);
    void CutHeader(Frame& frame);

    std::unique_ptr<FrameSource> inner_;
    Random random_;
    unsigned malformations_ = 0;
    unsigned brokenTexts_ = 0;
    unsigned oddTexts_ = 0;
    unsigned sizes_ = 0;
    unsigned frames_ = 0;
    int nextHeaderCut_ = 1;
};

}  // namespace corvane_sim
