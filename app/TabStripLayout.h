// Where the MDI tab strip goes when its frame lays out its children: the band it takes from the
// layout rectangle, and the strip window, which is two pixels taller than its band so that its
// edge lies over the client area's edge.
#pragma once

namespace tabstrip {

struct LayoutRect {
    int left;
    int top;
    int right;
    int bottom;
};

struct StripPlacement {
    int x;
    int y;
    int width;
    int height;
};

// Takes the strip's band from the top or the bottom of the layout rectangle and gives the strip
// window's place and size.
StripPlacement TakeBand(LayoutRect& layout, bool onTop, bool showIcons);

}  // namespace tabstrip
