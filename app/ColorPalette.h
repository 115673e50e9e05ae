// The arithmetic of the colour buttons' shared palette, apart from the windows that show it: how
// the entries age as they are used, which entry takes a colour from the full colour dialog, and
// where the palette popup goes on the screen.
#pragma once

#include <cstdint>

namespace palette {

constexpr int kEntries = 20;
constexpr std::uint8_t kLeastRecent = kEntries;

// Ages run from 1, the entry used most recently, to 20, the one used least recently. Marks the
// entry as used now: every entry used more recently than it grows one older, it becomes 1, and
// the entries older than it keep their ages. An index outside the palette changes nothing.
void MarkUsed(std::uint8_t (&ages)[kEntries], int chosen);

// The first entry of age 20, or -1 when the ages hold none.
int LeastRecentEntry(const std::uint8_t (&ages)[kEntries]);

// Puts a colour chosen in the full colour dialog into the palette and marks its entry as used:
// the first entry that holds the colour already, else the least recently used one, which takes
// the colour. Returns that entry, or -1 with nothing changed when the ages hold no entry of age 20
// and none holds the colour (ages that are not a permutation of 1 to 20, as a loaded palette may
// hold).
template <class Colour>
int TakeColour(Colour (&colours)[kEntries], std::uint8_t (&ages)[kEntries], Colour colour)
{
    int entry = -1;
    for (int i = 0; i < kEntries && entry < 0; ++i)
        if (colours[i] == colour)
            entry = i;
    if (entry < 0)
        entry = LeastRecentEntry(ages);
    if (entry < 0)
        return -1;
    colours[entry] = colour;
    MarkUsed(ages, entry);
    return entry;
}

struct ScreenRect {
    int left, top, right, bottom;
};

struct ScreenPoint {
    int x, y;
};

// The top-left corner of the popup: at the button's left and bottom edges, moved to sit directly
// above the button when it would reach below the screen, and moved left so that it ends at the
// screen's right edge when it would reach past it. The left and top edges are not looked at.
ScreenPoint PopupOrigin(const ScreenRect& button, int popupWidth, int popupHeight, int screenWidth,
                        int screenHeight);

}  // namespace palette
