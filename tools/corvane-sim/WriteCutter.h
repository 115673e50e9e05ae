// How the byte stream of some frames is cut into writes to the socket.
#pragma once

#include "tools/corvane-sim/Frame.h"
#include "tools/corvane-sim/Random.h"

#include <string>
#include <vector>

namespace corvane_sim {

enum class CutMode {
    Whole,   // the frames in one write
    Random,  // pieces of 1 to 200 bytes, wherever they fall
    Byte,    // one byte per write
};

// The writes that carry the frames, in order; a frame's cutInHeader adds a cut of its own.
std::vector<std::string> CutIntoWrites(const std::vector<Frame>& frames, CutMode mode, Random& random);

}  // namespace corvane_sim
