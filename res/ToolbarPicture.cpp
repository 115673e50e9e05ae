// Draws the images of the main toolbar, 16 by 16 pixels each, on the toolbar's key colour
// RGB(192, 192, 192), in the order of the toolbar's buttons: properties, print, save, copy,
// connect, about, help. Written as a 24-bit BMP.
//
// Built and run on the build machine: ToolbarPicture <output file>
#include "PictureCanvas.h"

namespace {

using picture::Colour;

const Colour kKey{192, 192, 192};
const Colour kInk{40, 44, 56};
const Colour kPaper{255, 255, 255};
const Colour kPaperLine{120, 130, 150};

// One button's 16 by 16 cell of the strip.
class Cell {
public:
    Cell(picture::Canvas& canvas, int index) : canvas_(canvas), left_(16.0 * index) {}

    template <class Inside>
    void Fill(Inside inside, Colour colour)
    {
        double left = left_;
        canvas_.Fill([=](double x, double y) { return x >= left && x < left + 16 && inside(x - left, y); },
                     colour);
    }

    // A sheet of paper with a dark edge and ruled lines from lineTop down.
    void Sheet(double left, double top, double right, double bottom, double lineTop)
    {
        Fill(picture::Rect(left, top, right, bottom), kInk);
        Fill(picture::Rect(left + 1, top + 1, right - 1, bottom - 1), kPaper);
        for (double y = lineTop; y < bottom - 2; y += 2)
            Fill(picture::Rect(left + 2, y, right - 2, y + 1), kPaperLine);
    }

private:
    picture::Canvas& canvas_;
    double left_;
};

// A gear: the settings.
void DrawProperties(Cell cell)
{
    auto gear = [](double x, double y) {
        double d = std::hypot(x - 8, y - 8);
        double angle = std::atan2(y - 8, x - 8) * 180 / M_PI + 360;
        double toothPhase = std::fmod(angle + 22.5, 45.0) - 22.5;
        return d <= 5 || (d <= 7.4 && std::fabs(toothPhase) <= 10);
    };
    cell.Fill(picture::Without(gear, picture::Circle(8, 8, 2.2)), kInk);
    cell.Fill(picture::Without(picture::Circle(8, 8, 3.9), picture::Circle(8, 8, 2.2)), Colour{150, 165, 190});
}

void DrawPrint(Cell cell)
{
    cell.Sheet(4, 1, 12, 8, 3);
    cell.Fill(picture::RoundRect(1, 6, 15, 13, 1.5), kInk);
    cell.Fill(picture::RoundRect(2, 7, 14, 12, 1), Colour{160, 165, 175});
    cell.Fill(picture::Circle(12, 8.8, 0.8), Colour{60, 200, 70});
    cell.Sheet(4, 10, 12, 16, 12);
}

// A floppy disk.
void DrawSave(Cell cell)
{
    cell.Fill(picture::RoundRect(1, 1, 15, 15, 1.2), kInk);
    cell.Fill(picture::RoundRect(2, 2, 14, 14, 0.8), Colour{45, 85, 170});
    cell.Fill(picture::Rect(5, 2, 11, 6), Colour{205, 210, 220});
    cell.Fill(picture::Rect(8.5, 2.5, 10, 5.5), kInk);
    cell.Fill(picture::Rect(3.5, 8, 12.5, 14), kPaper);
    cell.Fill(picture::Rect(4.5, 9.5, 11.5, 10.5), kPaperLine);
    cell.Fill(picture::Rect(4.5, 11.5, 11.5, 12.5), kPaperLine);
}

// Two sheets, the copy over the original.
void DrawCopy(Cell cell)
{
    cell.Sheet(1, 1, 10, 12, 3);
    cell.Sheet(6, 5, 15, 16, 7);
}

// A plug about to go into its socket.
void DrawConnect(Cell cell)
{
    const Colour plug{50, 140, 60};
    const Colour pins{215, 170, 60};
    cell.Fill(picture::Line(0, 8, 2, 8, 2.4), kInk);
    cell.Fill(picture::RoundRect(1.5, 3, 8.5, 13, 1.5), kInk);
    cell.Fill(picture::RoundRect(2.5, 4, 7.5, 12, 1), plug);
    cell.Fill(picture::Rect(8.5, 4.8, 11.5, 6.8), pins);
    cell.Fill(picture::Rect(8.5, 9.2, 11.5, 11.2), pins);
    cell.Fill(picture::Rect(12, 1.5, 16, 14.5), kInk);
    cell.Fill(picture::Rect(13, 2.5, 16, 13.5), Colour{120, 125, 135});
    cell.Fill(picture::Rect(12, 4.8, 14, 6.8), kInk);
    cell.Fill(picture::Rect(12, 9.2, 14, 11.2), kInk);
}

// The letter i in a blue disc.
void DrawAbout(Cell cell)
{
    cell.Fill(picture::Circle(8, 8, 7.5), kInk);
    cell.Fill(picture::Circle(8, 8, 6.5), Colour{40, 100, 205});
    cell.Fill(picture::Circle(8, 4.4, 1.3), kPaper);
    cell.Fill(picture::Rect(7, 6.5, 9, 12), kPaper);
    cell.Fill(picture::Rect(6, 11, 10, 12.5), kPaper);
    cell.Fill(picture::Rect(6, 6.5, 9, 7.8), kPaper);
}

// A question mark in a green disc.
void DrawHelp(Cell cell)
{
    const Colour white = kPaper;
    cell.Fill(picture::Circle(8, 8, 7.5), kInk);
    cell.Fill(picture::Circle(8, 8, 6.5), Colour{30, 150, 100});
    cell.Fill(picture::Arc(8, 6, 1.5, 3.3, 180, 430), white);
    cell.Fill(picture::Line(9.6, 8.3, 8, 9.6, 1.9), white);
    cell.Fill(picture::Rect(7.1, 9.4, 8.9, 10.6), white);
    cell.Fill(picture::Circle(8, 12.6, 1.2), white);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ToolbarPicture <output file>\n");
        return 2;
    }
    void (*const buttons[])(Cell) = {DrawProperties, DrawPrint, DrawSave, DrawCopy,
                                     DrawConnect, DrawAbout, DrawHelp};
    const int count = sizeof buttons / sizeof buttons[0];
    picture::Canvas canvas(16 * count, 16);
    for (int i = 0; i < count; ++i)
        buttons[i](Cell(canvas, i));
    if (!picture::WriteKeyedBmp(canvas, argv[1], kKey)) {
        std::fprintf(stderr, "ToolbarPicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
