#include "app/TabStripLayout.h"

namespace tabstrip {

namespace {

const int kBandHeight = 26;      // without icons; one more with them
const int kOverlap = 2;          // rows of the strip over the client area's edge

}  // namespace

StripPlacement TakeBand(LayoutRect& layout, bool onTop, bool showIcons)
{
    const int band = showIcons ? kBandHeight + 1 : kBandHeight;
    StripPlacement strip = {layout.left, 0, layout.right - layout.left, band + kOverlap};
    if (onTop) {
        strip.y = layout.top;
        layout.top += band;
    } else {
        layout.bottom -= band;
        strip.y = layout.bottom - kOverlap;
    }
    return strip;
}

}  // namespace tabstrip
