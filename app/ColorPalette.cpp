#include "app/ColorPalette.h"

namespace palette {

void MarkUsed(std::uint8_t (&ages)[kEntries], int chosen)
{
    if (chosen < 0 || chosen >= kEntries)
        return;
    const std::uint8_t age = ages[chosen];
    for (std::uint8_t& other : ages)
        if (other < age)
            ++other;
    ages[chosen] = 1;
}

int LeastRecentEntry(const std::uint8_t (&ages)[kEntries])
{
    for (int i = 0; i < kEntries; ++i)
        if (ages[i] == kLeastRecent)
            return i;
    return -1;
}

ScreenPoint PopupOrigin(const ScreenRect& button, int popupWidth, int popupHeight, int screenWidth,
                        int screenHeight)
{
    ScreenPoint origin = {button.left, button.bottom};
    if (origin.y + popupHeight > screenHeight)
        origin.y = button.top - popupHeight;
    if (origin.x + popupWidth > screenWidth)
        origin.x = screenWidth - popupWidth;
    return origin;
}

}  // namespace palette
