// GDI wrappers on a real memory device context: who deletes which handle, objects selected out
// of a context and back, and drawing that reaches the bitmap.
#include "framework/Gdi.h"

#include <gtest/gtest.h>

namespace {

// A 20 by 20 white bitmap in a memory context.
class MemoryCanvas {
public:
    MemoryCanvas() : dc_(CreateCompatibleDC(NULL)), bitmap_(CreateBitmap(20, 20, 1, 32, NULL))
    {
        old_ = ::SelectObject(dc_, bitmap_);
        RECT all = {0, 0, 20, 20};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~MemoryCanvas()
    {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

TEST(GdiTest, ACreatedObjectIsDeletedWithItsWrapperUnlessDetached)
{
    HGDIOBJ pen, brush, detached;
    {
        CPen p(PS_SOLID, 1, RGB(128, 128, 128));
        CBrush b(RGB(1, 2, 3));
        CPen kept;
        ASSERT_TRUE(kept.CreatePen(PS_SOLID, 2, RGB(0, 0, 0)));
        pen = p.m_hObject, brush = b.m_hObject;
        EXPECT_EQ(static_cast<DWORD>(OBJ_PEN), GetObjectType(pen));
        EXPECT_EQ(static_cast<DWORD>(OBJ_BRUSH), GetObjectType(brush));
        detached = kept.Detach();
        EXPECT_EQ(nullptr, kept.m_hObject);
    }
    EXPECT_EQ(0u, GetObjectType(pen));
    EXPECT_EQ(0u, GetObjectType(brush));
    EXPECT_EQ(static_cast<DWORD>(OBJ_PEN), GetObjectType(detached));
    ::DeleteObject(detached);
}

TEST(GdiTest, RecreatingAnObjectDeletesThePreviousOne)
{
    CBrush b(RGB(1, 1, 1));
    HGDIOBJ first = b.m_hObject;
    ASSERT_TRUE(b.CreateSolidBrush(RGB(2, 2, 2)));
    EXPECT_NE(first, b.m_hObject);
    EXPECT_EQ(0u, GetObjectType(first));
}

TEST(GdiTest, StockObjectsSurviveTheirWrappers)
{
    {
        CPen black, null;
        ASSERT_TRUE(black.CreateStockObject(BLACK_PEN));
        ASSERT_TRUE(null.CreateStockObject(NULL_PEN));
        EXPECT_EQ(GetStockObject(BLACK_PEN), black.m_hObject);
    }
    MemoryCanvas canvas;
    ::SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    MoveToEx(canvas.dc(), 0, 5, NULL);
    ::LineTo(canvas.dc(), 10, 5);
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(3, 5));
}

TEST(GdiTest, AnObjectSelectedOutComesBackThroughTheSameWrapper)
{
    MemoryCanvas canvas;
    const HGDIOBJ originalPen = GetCurrentObject(canvas.dc(), OBJ_PEN);
    const HGDIOBJ originalBrush = GetCurrentObject(canvas.dc(), OBJ_BRUSH);
    CPen grey(PS_SOLID, 1, RGB(128, 128, 128)), white;
    white.CreateStockObject(WHITE_PEN);
    CBrush face(RGB(192, 192, 192));

    CDC dc;
    dc.Attach(canvas.dc());
    CPen* oldPen = dc.SelectObject(&grey);
    CBrush* oldBrush = dc.SelectObject(&face);
    ASSERT_NE(nullptr, oldPen);
    EXPECT_EQ(originalPen, oldPen->m_hObject);
    EXPECT_EQ(originalBrush, oldBrush->m_hObject);
    EXPECT_EQ(grey.m_hObject, dc.SelectObject(&white)->m_hObject);
    EXPECT_EQ(white.m_hObject, dc.SelectObject(&grey)->m_hObject);
    EXPECT_EQ(originalPen, oldPen->m_hObject);  // later selections leave the saved one alone

    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    EXPECT_EQ(originalPen, GetCurrentObject(canvas.dc(), OBJ_PEN));
    EXPECT_EQ(originalBrush, GetCurrentObject(canvas.dc(), OBJ_BRUSH));
    EXPECT_EQ(canvas.dc(), dc.Detach());
}

TEST(GdiTest, DrawingReachesTheBitmap)
{
    MemoryCanvas canvas;
    CDC dc;
    dc.Attach(canvas.dc());
    CPen nullPen, black;
    nullPen.CreateStockObject(NULL_PEN);
    black.CreateStockObject(BLACK_PEN);
    CBrush red(RGB(255, 0, 0));

    CPen* oldPen = dc.SelectObject(&nullPen);
    CBrush* oldBrush = dc.SelectObject(&red);
    dc.Rectangle(CRect(2, 2, 8, 8));  // a null pen fills one pixel less on the right and bottom
    dc.SelectObject(&black);
    EXPECT_EQ(CPoint(0, 0), dc.MoveTo(10, 12));
    dc.LineTo(15, 12);  // the last point is not drawn
    dc.SetPixel(18, 18, RGB(0, 0, 255));
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.Detach();

    EXPECT_EQ(RGB(255, 0, 0), canvas.At(2, 2));
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(6, 6));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(7, 7));
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(10, 12));
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(14, 12));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(15, 12));
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(18, 18));
}

TEST(GdiTest, AnAttachedContextIsDeletedWithItsWrapperUnlessDetached)
{
    HDC deleted = CreateCompatibleDC(NULL), kept = CreateCompatibleDC(NULL);
    {
        CDC owner, borrower;
        owner.Attach(deleted);
        borrower.Attach(kept);
        EXPECT_GT(owner.GetDeviceCaps(BITSPIXEL), 0);
        borrower.Detach();
    }
    EXPECT_EQ(0u, GetObjectType(deleted));
    EXPECT_EQ(static_cast<DWORD>(OBJ_MEMDC), GetObjectType(kept));
    CDC explicitDelete;
    explicitDelete.Attach(kept);
    EXPECT_TRUE(explicitDelete.DeleteDC());
    EXPECT_EQ(nullptr, explicitDelete.m_hDC);
    EXPECT_EQ(0u, GetObjectType(kept));
}

TEST(GdiTest, ImageListIsMadeAndHandedOver)
{
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_MASK | ILC_COLORDDB, 1, 1));
    EXPECT_EQ(0, images.GetImageCount());
    HICON icon = LoadIcon(NULL, IDI_APPLICATION);
    EXPECT_EQ(0, ImageList_ReplaceIcon(images, -1, icon));
    EXPECT_EQ(1, images.GetImageCount());
    HIMAGELIST handle = images.Detach();
    EXPECT_EQ(nullptr, images.GetSafeHandle());
    EXPECT_EQ(1, ImageList_GetImageCount(handle));
    EXPECT_TRUE(ImageList_Destroy(handle));
}

}  // namespace
