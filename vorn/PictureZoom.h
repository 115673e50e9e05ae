// Arithmetic of the picture objects: HIMETRIC to pixels, zoom percentages, the zoomed display
// rectangle and the fitted display size. Plain functions, no Windows types.
#pragma once

namespace picture_zoom {

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0 or the result
// does not fit 32 bits, as the system's MulDiv.
int MulDivRound(int a, int b, int c);

// A picture extent in HIMETRIC (2540 to the inch) as pixels at dotsPerInch, and back.
int HimetricToPixels(int himetric, int dotsPerInch);
int PixelsToHimetric(int pixels, int dotsPerInch);

// The display extent in percent of the loaded extent; -1 for a loaded extent of 0.
int ZoomPercent(int displayExtent, int loadedExtent);

// One step of zoom: in adds 10 below 500; out subtracts 10 and stays at 10 or more.
int ZoomedIn(int zoom);
int ZoomedOut(int zoom);

// The two ends of the display rectangle on one axis.
struct Span {
    int low;   // left or top
    int high;  // right or bottom
};

// The display span resized to zoom percent of the loaded extent. Across, the left end stays unless
// the span is mirrored (left past right); down, the top stays only while top is above bottom.
Span ZoomedAcross(Span display, int loadedExtent, int zoom);
Span ZoomedDown(Span display, int loadedExtent, int zoom);

struct Extent {
    int width;
    int height;
};

// The largest size with the picture's proportions that fits the box, pictureWidth by
// pictureHeight being the picture's size in any one unit.
Extent FitToBox(double pictureWidth, double pictureHeight, int boxWidth, int boxHeight);

// A position in display pixels scaled to loaded pixels, truncated; 0 for a display extent of 0.
int DisplayToLoaded(int position, int loadedExtent, int displayExtent);

}  // namespace picture_zoom
