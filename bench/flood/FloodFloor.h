// The floor of the flood benchmark: the program's appends done on bare rich-edit controls of the
// program's sizes, in one process, with redrawing suspended and one repaint per burst, the
// visible control holding the focus.
#pragma once

#include "tests/sim/WireFrames.h"

#include <windows.h>

#include <vector>

namespace flood {

struct FloorRate {
    double framesPerSecond = 0;
    long frames = 0;
};

struct FloorFigures {
    FloorRate allFull;  // once the visible control is full, until the port controls are
    FloorRate everyFull;  // once every control is full
};

// Appends every frame to the control of its port and to the visible "all ports" control, in
// bursts of what one socket read delivers, the controls of the given client sizes; measures the
// frames after the visible control has reached its line limit, and everyFullFrames frames after
// every control has.
FloorFigures MeasureFloor(const std::vector<sim_test::WireFrame>& frames, const std::vector<SIZE>& portSizes,
                          SIZE allPortsSize, int lineLimit, long everyFullFrames);

}  // namespace flood
