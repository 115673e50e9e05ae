// The looks: the managers' class chain, installing a manager, and the painter drawing each look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "kit/PaintManager.h"

namespace {

// A manager that records its deletion.
class RecordingManager : public CExtPaintManager {
    DECLARE_DYNCREATE(RecordingManager)
public:
    ~RecordingManager() override
    {
        // The pointer stays null for an object made without a flag, such as one created through
        // its runtime class.
        if (deleted)
            *deleted = true;
    }
    // The flag belongs to the test, not to the manager, so it can still be read when the manager
    // is gone.
    bool* deleted = nullptr;
};
IMPLEMENT_DYNCREATE(RecordingManager, CExtPaintManager)

const CRuntimeClass* const kManagers[] = {
    RUNTIME_CLASS(CExtPaintManager), RUNTIME_CLASS(CExtPaintManagerXP),
    RUNTIME_CLASS(CExtPaintManagerOffice2003), RUNTIME_CLASS(CExtPaintManagerStudio2005)};

// This relies on kManagers being listed in order of inheritance. The Office 2003 manager at index
// 2 must be of kind 0, 1 and 2 but not 3.
TEST(LookTest, EachManagerIsOfItsOwnClassAndEveryClassBeforeItInTheChain)
{
    for (int made = 0; made < 4; ++made) {
        CObject* manager = kManagers[made]->CreateObject();
        ASSERT_NE(manager, nullptr) << kManagers[made]->m_lpszClassName;
        for (int tested = 0; tested < 4; ++tested)
            EXPECT_EQ(manager->IsKindOf(kManagers[tested]) != FALSE, tested <= made)
                << kManagers[made]->m_lpszClassName << " as " << kManagers[tested]->m_lpszClassName;
        delete manager;
    }
}

// The holder owns what it is given, so the manager has to come from new. Installing by class
// creates the new object inside the holder and deletes the recording one, which the flag shows.
TEST(LookTest, InstallingByClassMakesAManagerOfThatClassAndDeletesThePreviousOne)
{
    CExtPaintManager::CExtPaintManagerAutoPtr holder;
    bool deleted = false;
    auto* first = new RecordingManager;
    first->deleted = &deleted;
    ASSERT_TRUE(holder.InstallPaintManager(first));
    EXPECT_EQ(holder.operator->(), first);

    ASSERT_TRUE(holder.InstallPaintManager(RUNTIME_CLASS(CExtPaintManagerStudio2005)));
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(holder->IsKindOf(RUNTIME_CLASS(CExtPaintManagerStudio2005)));
}

// Installing the same pointer must not count as a replacement. A holder that deleted its old
// manager first would be left pointing at a destroyed object.
TEST(LookTest, InstallingTheInstalledObjectAgainKeepsIt)
{
    CExtPaintManager::CExtPaintManagerAutoPtr holder;
    bool deleted = false;
    auto* manager = new RecordingManager;
    manager->deleted = &deleted;
    holder.InstallPaintManager(manager);
    EXPECT_TRUE(holder.InstallPaintManager(manager));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(holder.operator->(), manager);
}

TEST(LookTest, AClassThatIsNoManagerOrAMissingObjectLeavesTheInstalledOne)
{
    CExtPaintManager::CExtPaintManagerAutoPtr holder;
    holder.InstallPaintManager(new CExtPaintManagerXP);
    CExtPaintManager* installed = holder.operator->();
    EXPECT_FALSE(holder.InstallPaintManager(RUNTIME_CLASS(CObject)));
    // The cast picks the overload that takes an object; a bare nullptr would fit the runtime class
    // overload as well.
    EXPECT_FALSE(holder.InstallPaintManager(static_cast<CExtPaintManager*>(nullptr)));
    EXPECT_EQ(holder.operator->(), installed);
}

TEST(LookTest, TheHolderDeletesItsManagerWithItself)
{
    // The flag is declared outside the inner block because it is written while the holder is being
    // destroyed at the block's end.
    bool deleted = false;
    {
        CExtPaintManager::CExtPaintManagerAutoPtr holder;
        auto* manager = new RecordingManager;
        manager->deleted = &deleted;
        holder.InstallPaintManager(manager);
    }
    EXPECT_TRUE(deleted);
}

TEST(LookTest, BeforeAnyInstallTheGlobalHolderHasTheClassicManager)
{
    // Comparing the exact class is stricter than IsKindOf, which a derived manager would pass too.
    // The tests here install only into holders of their own, so the global one keeps its initial
    // manager.
    EXPECT_EQ(g_PaintManager->GetRuntimeClass(), RUNTIME_CLASS(CExtPaintManager));
}

// A 32-bit memory bitmap to paint into and read back.
class Canvas {
public:
    static constexpr int kWidth = 200, kHeight = 120;

    Canvas()
    {
        BITMAPINFO info = {};
        // The negative height makes the bitmap top-down, so row 0 is the top one. At 32 bits a
        // pixel the rows need no padding, and pixel (x, y) lies at y * kWidth + x.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        dc_ = CreateCompatibleDC(NULL);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), NULL, 0);
        old_ = SelectObject(dc_, bitmap_);
        SelectObject(dc_, GetStockObject(DEFAULT_GUI_FONT));
    }
    ~Canvas()
    {
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    COLORREF At(int x, int y) const
    {
        // GDI may still hold drawing calls in its batch. The bits are read directly from memory,
        // so the batch has to be flushed before.
        GdiFlush();
        DWORD p = bits_[y * kWidth + x];
        // A pixel in memory is 0x00RRGGBB while a COLORREF has red in its lowest byte. The pixel
        // 0x00FF8000 becomes RGB(255, 128, 0), which is 0x000080FF.
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    std::vector<DWORD> Pixels() const
    {
        GdiFlush();
        return std::vector<DWORD>(bits_, bits_ + kWidth * kHeight);
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    DWORD* bits_ = nullptr;
};

// A toolbar band with a gripper and a hot button, a popup with a highlighted item, a status pane.
void PaintSample(const CExtPaintManager& manager, const Canvas& canvas)
{
    kit::Painter painter = manager.PainterFor(canvas.dc());
    // The bar takes y 0 to 30, the menu 30 to 90 and the status bar 90 to 120, so together they
    // span the whole canvas. The tests below read fixed points of this layout, so moving a
    // rectangle means changing those points.
    painter.BarBackground({0, 0, 200, 30}, true);
    painter.Gripper({0, 0, 8, 30}, true);
    kit::ButtonState hot;
    hot.hot = true;
    painter.TextButton({20, 4, 60, 26}, "&File", hot);
    painter.MenuBackground({0, 30, 200, 90});
    painter.MenuItem({1, 31, 199, 53}, "&New\tCtrl+N", hot);
    painter.MenuSeparator({1, 53, 199, 60});
    painter.StatusBackground({0, 90, 200, 120});
    painter.StatusPane({2, 92, 120, 118}, "Ready", true);
}

bool IsBluish(COLORREF c)
{
    // Only blue against red counts, with a margin of more than 20; green may have any value.
    return GetBValue(c) > GetRValue(c) + 20;
}

bool IsGrey(COLORREF c)
{
    return std::abs(GetRValue(c) - GetBValue(c)) < 16 && std::abs(GetGValue(c) - GetBValue(c)) < 16;
}

// Four looks make six pairs. Each pair must differ in more than a quarter of the 24000 pixels,
// that is in over 6000, so a difference in a few lines or letters is not enough.
TEST(LookTest, TheLooksPaintVisiblyDifferentPixels)
{
    std::vector<std::vector<DWORD>> painted;
    for (const CRuntimeClass* c : kManagers) {
        CObject* manager = c->CreateObject();
        Canvas canvas;
        PaintSample(*static_cast<CExtPaintManager*>(manager), canvas);
        painted.push_back(canvas.Pixels());
        delete manager;
    }
    for (size_t a = 0; a < painted.size(); ++a)
        for (size_t b = a + 1; b < painted.size(); ++b) {
            size_t differing = 0;
            for (size_t i = 0; i < painted[a].size(); ++i)
                differing += painted[a][i] != painted[b][i];
            EXPECT_GT(differing, painted[a].size() / 4)
                << kManagers[a]->m_lpszClassName << " against " << kManagers[b]->m_lpszClassName;
        }
}

TEST(LookTest, EachLookPaintsInTheSpiritOfItsName)
{
    CExtPaintManagerXP xp;
    CExtPaintManagerOffice2003 office;
    CExtPaintManagerStudio2005 studio;
    Canvas xpCanvas, officeCanvas, studioCanvas;
    PaintSample(xp, xpCanvas);
    PaintSample(office, officeCanvas);
    PaintSample(studio, studioCanvas);

    // The bar at its top and bottom edges, away from the gripper and the button.
    COLORREF xpTop = xpCanvas.At(100, 1), xpBottom = xpCanvas.At(100, 27);
    EXPECT_EQ(xpTop, xpBottom) << "the XP bar is flat";
    // The three channels must add up to more than 660 of at most 765.
    EXPECT_GT(GetRValue(xpTop) + GetGValue(xpTop) + GetBValue(xpTop), 3 * 220) << "and light";

    COLORREF officeTop = officeCanvas.At(100, 1), officeBottom = officeCanvas.At(100, 27);
    EXPECT_TRUE(IsBluish(officeTop) && IsBluish(officeBottom));
    EXPECT_GT(GetGValue(officeTop), GetGValue(officeBottom) + 40) << "a gradient from light to dark blue";
    // The point (22, 6) is two pixels inside the corner of the button that starts at (20, 4),
    // where its fill shows and not its text.
    COLORREF officeHot = officeCanvas.At(22, 6);
    EXPECT_GT(GetRValue(officeHot), GetBValue(officeHot) + 40) << "a warm hot button";

    COLORREF studioTop = studioCanvas.At(100, 1), studioBottom = studioCanvas.At(100, 27);
    EXPECT_TRUE(IsGrey(studioTop) && IsGrey(studioBottom));
    EXPECT_GT(GetGValue(studioTop), GetGValue(studioBottom) + 20) << "a light grey gradient";
    EXPECT_TRUE(IsBluish(studioCanvas.At(22, 6))) << "a blue hot button";
    EXPECT_TRUE(IsBluish(studioCanvas.At(120, 33))) << "a blue menu highlight";
}

}  // namespace

namespace {

// The gripper's dot colour at each pixel down a vertical band of the given gripper.
std::vector<bool> GripperDots(const kit::Gripper& gripper, int length)
{
    // The look is a copy, so changing its gripper leaves the global manager as it was.
    kit::Look look = g_PaintManager->GetLook();
    look.gripper = gripper;
    Canvas canvas;
    kit::Painter(canvas.dc(), look).Gripper({0, 0, 8, length}, true);
    // The columns are centred in the band of 8 pixels, each taking its dot and one pixel more. One
    // column of dots of size 2 starts at (8 - 1 * 3) / 2 = 2, and that is the x read below.
    int column = (8 - gripper.columns * (gripper.dotSize + 1)) / 2;
    std::vector<bool> dots;
    for (int y = 0; y < length; ++y)
        dots.push_back(canvas.At(column, y) == gripper.dot);
    return dots;
}

TEST(LookTest, GripperDotsFollowTheirStepAndAStepOfZeroStillEnds)
{
    struct Case {
        const char* name;
        kit::Gripper gripper;
        // These count pixels down the column, not dots. In a band of 30 with step 4, dots start at
        // 3, 7, 11, 15, 19 and 23; six dots of 2 pixels make 12, the last at 24. Dots end to end
        // fill 3 to 26, which is 24 pixels.
        int firstDot, lastDot, dotCount;
    } cases[] = {
        {"dots of 2 every 4 pixels", {1, 2, 2, 4, RGB(1, 2, 3), RGB(250, 250, 250)}, 3, 24, 12},
        {"step 0: dots end to end", {1, 2, 2, 0, RGB(1, 2, 3), RGB(250, 250, 250)}, 3, 26, 24},
        {"one line over the length", {1, 2, 0, 0, RGB(1, 2, 3), RGB(250, 250, 250)}, 3, 26, 24},
    };
    for (const Case& c : cases) {
        std::vector<bool> dots = GripperDots(c.gripper, 30);
        // A value of -1 means no dot was found, so a gripper that draws nothing fails on first and
        // last as well as on the count.
        int first = -1, last = -1, count = 0;
        for (int y = 0; y < static_cast<int>(dots.size()); ++y)
            if (dots[y])
                first = first < 0 ? y : first, last = y, ++count;
        EXPECT_EQ(c.firstDot, first) << c.name;
        EXPECT_EQ(c.lastDot, last) << c.name;
        EXPECT_EQ(c.dotCount, count) << c.name;
    }
}

}  // namespace
