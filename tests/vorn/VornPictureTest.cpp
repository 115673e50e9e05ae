// The picture objects against real picture files: the choice by name, loading BMP and JPEG files
// through the system's picture loader, the files it refuses, sizes, zoom, fit and drawing.
#include "tests/vorn/TestPictures.h"
#include "vorn/PictureZoom.h"
#include "vorn/VornPictObjectExplorer.h"
#include "vorn/VornPictObjectTiff.h"
#include "vorn/VornPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using namespace picture_files;

const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255),
               yellow = RGB(255, 255, 0), white = RGB(255, 255, 255);

// Quadrants: red top left, green top right, blue bottom left, yellow bottom right.
PixelColour Quadrants(int width, int height)
{
    return [width, height](int x, int y) {
        const bool right = x >= width / 2, bottom = y >= height / 2;
        return bottom ? (right ? yellow : blue) : (right ? green : red);
    };
}

bool SameRect(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != 0;
}

std::string Show(const RECT& r)
{
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

class VornPictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WriteBmp(bmp96, 96, 48, Quadrants(96, 48));
        WriteBmp(bmp100, 100, 50, Quadrants(100, 50));
        jpegWritten = WriteJpeg(jpeg, 64, 32, [](int x, int) { return x < 32 ? red : blue; });
        WriteBytes(empty, "");
        WriteBytes(refused, std::string(200, 'x') + "not a picture\r\n");
        DeleteFileA(missing.c_str());
    }

    static void TearDownTestSuite()
    {
        for (const std::string* path : {&bmp96, &bmp100, &jpeg, &empty, &refused})
            DeleteFileA(path->c_str());
    }

    static void ExpectZoom(VornPictObjectBase& object, int zoomX, int zoomY, const RECT& display)
    {
        EXPECT_EQ(zoomX, object.zoomX);
        EXPECT_EQ(zoomY, object.zoomY);
        EXPECT_TRUE(SameRect(display, object.displayRect)) << Show(object.displayRect);
    }

    static void ZoomIn(VornPictObjectBase& object, int steps)
    {
        for (int i = 0; i < steps; ++i)
            object.ZoomIn();
    }

    static const std::string bmp96, bmp100, jpeg, empty, refused, missing;
    static bool jpegWritten;
};

const std::string VornPictureTest::bmp96 = TempPath("vorn_picture_96x48.bmp");
const std::string VornPictureTest::bmp100 = TempPath("vorn_picture_100x50.bmp");
const std::string VornPictureTest::jpeg = TempPath("vorn_picture_64x32.jpg");
const std::string VornPictureTest::empty = TempPath("vorn_picture_empty.bmp");
const std::string VornPictureTest::refused = TempPath("vorn_picture_refused.sys");
const std::string VornPictureTest::missing = TempPath("vorn_picture_missing.bmp");
bool VornPictureTest::jpegWritten = false;

TEST_F(VornPictureTest, NameChoosesThePictureObject)
{
    struct Case {
        const char* name;
        bool tiff;
    };
    const Case cases[] = {
        {"logo.bmp", false},       {"vornmonitor.sys", false}, {"LOGO.TIF", true},
        {"scan.tiff", true},       {"Logo.Tif", true},         {"pics.tif\\logo.bmp", true},
        {"tif.bmp", false},
    };
    for (const Case& c : cases) {
        VornPicture picture;
        const std::string path = std::string("no such folder\\") + c.name;  // nothing to read
        const BOOL loaded = picture.Load(path.c_str(), NULL);
        VornPictObjectBase* object = picture.object.get();
        ASSERT_NE(nullptr, object) << c.name;
        EXPECT_EQ(c.tiff, dynamic_cast<VornPictObjectTiff*>(object) != nullptr) << c.name;
        EXPECT_EQ(!c.tiff, dynamic_cast<VornPictObjectExplorer*>(object) != nullptr) << c.name;
        // The TIFF object reads nothing and says so by succeeding without a picture.
        EXPECT_EQ(c.tiff ? TRUE : FALSE, loaded) << c.name;
        EXPECT_FALSE(picture.IsLoaded()) << c.name;
        EXPECT_EQ(0, picture.GetWidth(NULL)) << c.name;
        EXPECT_EQ(0, picture.GetHeight(NULL)) << c.name;
    }
}

TEST_F(VornPictureTest, UnreadableFilesGiveAnEmptyPicture)
{
    for (const std::string* path : {&missing, &empty, &refused}) {
        SCOPED_TRACE(*path);
        VornPicture picture;
        EXPECT_FALSE(picture.Load(path->c_str(), NULL));
        EXPECT_FALSE(picture.IsLoaded());
        EXPECT_EQ(0, picture.GetWidth(NULL));
        EXPECT_EQ(0, picture.GetHeight(NULL));
        Canvas drawn(50, 50), untouched(50, 50);
        picture.Draw(drawn.dc());
        EXPECT_TRUE(drawn.SameAs(untouched));

        VornPictObjectExplorer object;
        EXPECT_FALSE(object.Load(path->c_str(), NULL));
        const SIZE display = object.GetDisplaySize();
        EXPECT_EQ(0, display.cx);
        EXPECT_EQ(0, display.cy);
        EXPECT_EQ(HDC(NULL), object.GetCurDC());
    }
    VornPicture none;
    EXPECT_FALSE(none.IsLoaded());
    EXPECT_EQ(0, none.GetWidth(NULL));
}

TEST_F(VornPictureTest, BmpLoadsAtItsSizeInPixels)
{
    VornPictObjectExplorer object;
    const SIZE before = object.GetDisplaySize();
    EXPECT_EQ(0, before.cx);
    EXPECT_EQ(0, before.cy);

    ASSERT_TRUE(object.Load(bmp96.c_str(), NULL));
    EXPECT_TRUE(object.IsLoaded());
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    object.pictureInterface->get_Width(&width);
    object.pictureInterface->get_Height(&height);
    EXPECT_EQ(2540, width);  // a 96 pixels per inch screen
    EXPECT_EQ(1270, height);

    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                                  GetModuleHandleA(NULL), NULL);
    EXPECT_EQ(96, object.GetWidth(window));
    EXPECT_EQ(48, object.GetHeight(window));
    DestroyWindow(window);
    const SIZE picture = object.GetPictureSize(NULL);
    EXPECT_EQ(96, picture.cx);
    EXPECT_EQ(48, picture.cy);
    ExpectZoom(object, 100, 100, {0, 0, 96, 48});
    EXPECT_TRUE(SameRect({0, 0, 96, 48}, object.loadedRect));
    const SIZE display = object.GetDisplaySize();
    EXPECT_EQ(96, display.cx);
    EXPECT_EQ(48, display.cy);
}

TEST_F(VornPictureTest, EachZoomStepStartsFromTheWholePixels)
{
    VornPictObjectExplorer object;
    ASSERT_TRUE(object.Load(bmp96.c_str(), NULL));
    ZoomIn(object, 1);
    ExpectZoom(object, 110, 110, {0, 0, 106, 53});
    ZoomIn(object, 9);
    ExpectZoom(object, 200, 204, {0, 0, 192, 98});
    object.ResetZoom();
    ExpectZoom(object, 100, 100, object.loadedRect);
    EXPECT_TRUE(SameRect({0, 0, 96, 48}, object.displayRect));
}

TEST_F(VornPictureTest, ZoomStopsAt500AndAt10)
{
    VornPictObjectExplorer object;
    ASSERT_TRUE(object.Load(bmp100.c_str(), NULL));
    ZoomIn(object, 1);
    ExpectZoom(object, 110, 110, {0, 0, 110, 55});
    ZoomIn(object, 9);
    ExpectZoom(object, 200, 200, {0, 0, 200, 100});
    ZoomIn(object, 30);
    ExpectZoom(object, 500, 500, {0, 0, 500, 250});
    ZoomIn(object, 1);
    ExpectZoom(object, 500, 500, {0, 0, 500, 250});

    object.ResetZoom();
    object.ZoomOut();
    ExpectZoom(object, 90, 90, {0, 0, 90, 45});
    object.displayRect = {0, 0, 15, 8};
    object.ZoomOut();
    ExpectZoom(object, 10, 10, {0, 0, 10, 5});

    // A display rectangle of height 0 keeps its bottom; one of width 0 keeps its left.
    object.displayRect = {30, 40, 30, 40};
    object.zoomX = object.zoomY = 100;
    object.ApplyZoom();
    EXPECT_TRUE(SameRect({30, 90, 130, 40}, object.displayRect)) << Show(object.displayRect);
}

TEST_F(VornPictureTest, FitSetsOnlyTheDisplaySize)
{
    struct Case {
        RECT box;
        LONG right, bottom;
    };
    const Case cases[] = {
        {{0, 0, 100, 100}, 100, 50},
        {{0, 0, 300, 100}, 200, 100},
        {{0, 0, 200, 100}, 200, 100},
        {{50, 50, 150, 150}, 100, 50},  // not placed within the box
    };
    for (const Case& c : cases) {
        VornPictObjectExplorer object;
        ASSERT_TRUE(object.Load(bmp100.c_str(), NULL));
        object.displayRect.left = 7;
        object.displayRect.top = 3;
        RECT box = c.box;
        object.FitToRect(&box);
        EXPECT_TRUE(SameRect({7, 3, c.right, c.bottom}, object.displayRect))
            << Show(c.box) << " gave " << Show(object.displayRect);
    }
    VornPictObjectExplorer none;
    RECT box = {0, 0, 100, 100};
    none.FitToRect(&box);
    EXPECT_EQ(0, none.GetDisplaySize().cx);
}

TEST_F(VornPictureTest, DrawShowsTheWholePictureUprightAtTheDisplaySize)
{
    VornPicture picture;
    ASSERT_TRUE(picture.Load(bmp100.c_str(), NULL));
    Canvas canvas(250, 120);
    picture.Draw(canvas.dc());
    EXPECT_EQ(red, canvas.At(10, 10));
    EXPECT_EQ(green, canvas.At(90, 10));
    EXPECT_EQ(blue, canvas.At(10, 40));
    EXPECT_EQ(yellow, canvas.At(90, 40));
    EXPECT_EQ(white, canvas.At(110, 10));
    EXPECT_EQ(white, canvas.At(10, 60));

    ZoomIn(*picture.object, 10);
    Canvas zoomed(250, 120);
    picture.Draw(zoomed.dc());
    EXPECT_EQ(red, zoomed.At(90, 40));
    EXPECT_EQ(yellow, zoomed.At(190, 90));
    EXPECT_EQ(white, zoomed.At(210, 90));
}

TEST_F(VornPictureTest, OnDrawTakesThePartAtADisplayPosition)
{
    VornPictObjectExplorer object;
    ASSERT_TRUE(object.Load(bmp100.c_str(), NULL));
    ZoomIn(object, 10);  // shown at 200 by 100
    RECT destination = {10, 10, 60, 35};
    POINT position = {100, 0};  // the top right quadrant, in display pixels
    Canvas canvas(80, 50);
    object.OnDraw(canvas.dc(), &destination, &position, 50, 25);
    EXPECT_EQ(50, position.x);  // written back in loaded pixels
    EXPECT_EQ(0, position.y);
    EXPECT_EQ(green, canvas.At(12, 12));
    EXPECT_EQ(green, canvas.At(57, 32));
    EXPECT_EQ(white, canvas.At(5, 5));
    EXPECT_EQ(white, canvas.At(65, 40));
}

TEST_F(VornPictureTest, JpegLoadsAndDraws)
{
    ASSERT_TRUE(jpegWritten) << "no JPEG encoder";
    VornPicture picture;
    ASSERT_TRUE(picture.Load(jpeg.c_str(), NULL));
    EXPECT_EQ(64, picture.GetWidth(NULL));
    EXPECT_EQ(32, picture.GetHeight(NULL));
    Canvas canvas(80, 40);
    picture.Draw(canvas.dc());
    EXPECT_TRUE(Near(red, canvas.At(10, 16))) << std::hex << canvas.At(10, 16);
    EXPECT_TRUE(Near(blue, canvas.At(54, 16))) << std::hex << canvas.At(54, 16);
    EXPECT_EQ(white, canvas.At(70, 16));
}

TEST_F(VornPictureTest, SecondLoadKeepsThePictureUntilTheLoaderRuns)
{
    struct Case {
        const std::string* second;
        bool keepsFirst;
    };
    for (const Case& c : {Case{&missing, true}, Case{&empty, true}, Case{&refused, false}}) {
        SCOPED_TRACE(*c.second);
        VornPictObjectExplorer object;
        ASSERT_TRUE(object.Load(bmp96.c_str(), NULL));
        EXPECT_FALSE(object.Load(c.second->c_str(), NULL));
        EXPECT_EQ(c.keepsFirst, object.IsLoaded() != FALSE);
        EXPECT_EQ(c.keepsFirst ? 96 : 0, object.GetWidth(NULL));
        EXPECT_TRUE(SameRect({0, 0, 96, 48}, object.loadedRect));  // untouched by a failure
    }
    VornPictObjectExplorer object;
    ASSERT_TRUE(object.Load(bmp96.c_str(), NULL));
    ASSERT_TRUE(object.Load(bmp100.c_str(), NULL));
    EXPECT_EQ(100, object.GetWidth(NULL));
    EXPECT_TRUE(SameRect({0, 0, 100, 50}, object.displayRect));

    // The holder starts every load with a new object.
    VornPicture picture;
    ASSERT_TRUE(picture.Load(bmp96.c_str(), NULL));
    EXPECT_FALSE(picture.Load(missing.c_str(), NULL));
    EXPECT_FALSE(picture.IsLoaded());
}

TEST_F(VornPictureTest, TiffObjectDrawsOnlyABitmapHandedToIt)
{
    VornPictObjectTiff tiff;
    EXPECT_TRUE(tiff.Load(missing.c_str(), NULL));
    Canvas drawn(40, 40), untouched(40, 40);
    tiff.Draw(drawn.dc());
    POINT position = {0, 0};
    RECT destination = {0, 0, 40, 40};
    tiff.OnDraw(drawn.dc(), &destination, &position, 10, 10);
    EXPECT_TRUE(drawn.SameAs(untouched));
    EXPECT_EQ(HDC(NULL), tiff.GetCurDC());

    HDC screen = GetDC(NULL);
    VornBitmap bitmap = {CreateCompatibleBitmap(screen, 10, 10)};
    ReleaseDC(NULL, screen);
    {
        HDC source = CreateCompatibleDC(NULL);
        HGDIOBJ previous = SelectObject(source, bitmap.handle);
        HBRUSH brush = CreateSolidBrush(blue);
        RECT all = {0, 0, 10, 10};
        FillRect(source, &all, brush);
        DeleteObject(brush);
        SelectObject(source, previous);
        DeleteDC(source);
    }
    tiff.bitmap = &bitmap;
    tiff.bitmapWidth = 10;
    tiff.bitmapHeight = 10;
    tiff.displayRect = {0, 0, 20, 20};
    EXPECT_TRUE(tiff.IsLoaded());
    EXPECT_EQ(10, tiff.GetWidth(NULL));
    EXPECT_EQ(10, tiff.GetHeight(NULL));
    tiff.Draw(drawn.dc());
    EXPECT_EQ(blue, drawn.At(19, 19));  // stretched to the display size
    EXPECT_EQ(white, drawn.At(21, 21));
    RECT box = {0, 0, 50, 30};
    tiff.FitToRect(&box);
    EXPECT_TRUE(SameRect({0, 0, 30, 30}, tiff.displayRect)) << Show(tiff.displayRect);
    DeleteObject(bitmap.handle);
}

TEST(PictureArithmetic, RoundsAsTheSystemsMulDiv)
{
    const int values[] = {0, 1, -1, 2, -2, 3, 7, -7, 48, 100, 2540, -2540, 1 << 20, 0x7FFFFFFF,
                          INT_MIN};
    for (int a : values) {
        for (int b : values) {
            for (int c : values) {
                if (c == INT_MIN || (a == INT_MIN && c < 0))
                    continue;  // where the system's own change of sign overflows
                EXPECT_EQ(MulDiv(a, b, c), picture_zoom::MulDivRound(a, b, c))
                    << a << " * " << b << " / " << c;
            }
        }
    }
}

}  // namespace
