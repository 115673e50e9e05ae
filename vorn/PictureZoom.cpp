#include "vorn/PictureZoom.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace picture_zoom {

namespace {

const int himetricPerInch = 2540;
const int zoomStep = 10;
const int zoomThatStopsGrowing = 500;
const int smallestZoom = 10;

// Toward zero, held inside the int range (NaN gives 0).
int Truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

int MulDivRound(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // With the divisor made positive, halves round away from zero.
    std::int64_t multiplicand = a, divisor = c;
    if (divisor < 0) {
        multiplicand = -multiplicand;
        divisor = -divisor;
    }
    const std::int64_t product = multiplicand * b;
    const std::int64_t half = divisor / 2;
    const bool positive = (multiplicand < 0) == (b < 0);
    const std::int64_t result = (positive ? product + half : product - half) / divisor;
    if (result > std::numeric_limits<int>::max() || result < -std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(result);
}

int HimetricToPixels(int himetric, int dotsPerInch)
{
    return MulDivRound(himetric, dotsPerInch, himetricPerInch);
}

int PixelsToHimetric(int pixels, int dotsPerInch)
{
    return MulDivRound(himetricPerInch, pixels, dotsPerInch);
}

int ZoomPercent(int displayExtent, int loadedExtent)
{
    return MulDivRound(displayExtent, 100, loadedExtent);
}

int ZoomedIn(int zoom)
{
    return zoom < zoomThatStopsGrowing ? zoom + zoomStep : zoom;
}

int ZoomedOut(int zoom)
{
    return zoom - zoomStep < smallestZoom ? smallestZoom : zoom - zoomStep;
}

Span ZoomedAcross(Span display, int loadedExtent, int zoom)
{
    const int extent = MulDivRound(loadedExtent, zoom, 100);
    if (display.low <= display.high)
        return {display.low, display.low + extent};
    return {display.high + extent, display.high};
}

Span ZoomedDown(Span display, int loadedExtent, int zoom)
{
    const int extent = MulDivRound(loadedExtent, zoom, 100);
    if (display.low < display.high)
        return {display.low, display.low + extent};
    return {display.high + extent, display.high};
}

Extent FitToBox(double pictureWidth, double pictureHeight, int boxWidth, int boxHeight)
{
    const double pictureRatio = pictureWidth * (1.0 / pictureHeight);
    const double boxRatio = static_cast<double>(boxWidth) / boxHeight;
    if (pictureRatio > boxRatio)
        return {boxWidth, Truncated(pictureHeight / pictureWidth * boxWidth)};
    if (pictureRatio < boxRatio)
        return {Truncated(pictureRatio * boxHeight), boxHeight};
    return {boxWidth, boxHeight};
}

int DisplayToLoaded(int position, int loadedExtent, int displayExtent)
{
    if (displayExtent == 0)
        return 0;
    return static_cast<int>(static_cast<std::int64_t>(loadedExtent) * position / displayExtent);
}

}  // namespace picture_zoom
