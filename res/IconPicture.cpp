// Draws the program's icon: a monitor screen with lines of coloured traffic under an antenna
// that sends radio waves. One drawing in 32 units, written as a 32 by 32 and a 16 by 16 image.
//
// Built and run on the build machine: IconPicture <output file>
#include "PictureCanvas.h"

namespace {

using picture::Colour;

void Draw(picture::Canvas& canvas, double unit)
{
    const Colour ink{30, 34, 46};
    const Colour frame{90, 100, 120};
    const Colour screen{12, 30, 52};
    const Colour wave{230, 150, 40};
    auto fill = [&](auto inside, Colour colour) { canvas.Fill(inside, colour, unit); };

    // Antenna and its waves.
    fill(picture::Line(16, 13, 16, 8.5, 2.6), ink);
    fill(picture::Circle(16, 8.5, 2.4), wave);
    fill(picture::Arc(16, 8.5, 4, 6, 200, 240), wave);
    fill(picture::Arc(16, 8.5, 4, 6, 300, 340), wave);
    fill(picture::Arc(16, 8.5, 8, 10, 205, 238), wave);
    fill(picture::Arc(16, 8.5, 8, 10, 302, 335), wave);

    // The screen with its lines: a header line, then data.
    fill(picture::RoundRect(1, 12, 31, 31, 3), ink);
    fill(picture::RoundRect(2.5, 13.5, 29.5, 29.5, 2), frame);
    fill(picture::Rect(4.5, 15.5, 27.5, 27.5), screen);
    struct TextLine {
        double width;
        Colour colour;
    };
    const TextLine lines[] = {{18, Colour{80, 200, 255}}, {21, Colour{110, 230, 120}},
                              {14, Colour{255, 120, 110}}};
    double top = 17.5;
    for (const TextLine& line : lines) {
        fill(picture::Rect(6.5, top, 6.5 + line.width, top + 2), line.colour);
        top += 4;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: IconPicture <output file>\n");
        return 2;
    }
    picture::Canvas large(32, 32), small(16, 16);
    Draw(large, 1.0);
    Draw(small, 0.5);
    if (!picture::WriteIcon({&large, &small}, argv[1])) {
        std::fprintf(stderr, "IconPicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
