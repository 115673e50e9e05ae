// Where a window centred on another lies along one axis: its middle on the other's middle, then
// moved back inside the work area as far as it fits, its start edge kept visible first.
#pragma once

namespace fw {

// The start of a span of the size centred on [centreStart, centreEnd) within [areaStart, areaEnd).
int CentredStart(int centreStart, int centreEnd, int size, int areaStart, int areaEnd);

}  // namespace fw
