/*
 * Centres a span, then clamps its end before its start, so an oversized span begins at areaStart.
 */
#include "framework/Centring.h"

namespace fw {

int CentredStart(int centreStart, int centreEnd, int size, int areaStart, int areaEnd)
{
    int start = (centreStart + centreEnd) / 2 - size / 2;
    if (start + size > areaEnd)
        start = areaEnd - size;
    if (start < areaStart)
        start = areaStart;
    return start;
}

}  // namespace fw
