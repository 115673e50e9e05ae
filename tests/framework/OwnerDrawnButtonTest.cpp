// An owner-drawn push button of a dialog template, subclassed by a CButton: the parent's
// WM_DRAWITEM reaches the button's DrawItem, whose drawing shows on the screen, and a click
// reflected to the button does not reach the parent.
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kButtonDialog = 301;
constexpr int kOwnerDrawn = 1000;
constexpr UINT_PTR kCheckTimer = 1;

// Fills itself red and counts its clicks.
class RedButton : public CButton {
public:
    std::vector<DRAWITEMSTRUCT> draws;
    int clicks = 0;

    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        draws.push_back(*item);
        CDC dc;
        dc.Attach(item->hDC);
        CBrush red(RGB(255, 0, 0));
        CPen nullPen;
        nullPen.CreateStockObject(NULL_PEN);
        CPen* oldPen = dc.SelectObject(&nullPen);
        CBrush* oldBrush = dc.SelectObject(&red);
        dc.Rectangle(item->rcItem.left, item->rcItem.top, item->rcItem.right + 1, item->rcItem.bottom + 1);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        dc.Detach();
    }

protected:
    void OnClicked() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RedButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

// Subclasses the button at initialisation, then, from its own modal loop once the dialog shows,
// makes the button paint, reads its pixels and clicks it.
class ButtonDialog : public CDialog {
public:
    ButtonDialog() : CDialog(kButtonDialog) {}
    RedButton button;
    int parentSawClick = 0;
    COLORREF centre = CLR_INVALID;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        button.SubclassDlgItem(kOwnerDrawn, this);
        SetTimer(m_hWnd, kCheckTimer, 20, NULL);
        return TRUE;
    }
    LRESULT OnCheck(WPARAM, LPARAM)
    {
        if (!IsWindowVisible())
            return 0;
        KillTimer(m_hWnd, kCheckTimer);
        button.Invalidate();
        button.UpdateWindow();
        CRect r;
        button.GetClientRect(r);
        HDC dc = GetDC(button.m_hWnd);
        centre = GetPixel(dc, r.Width() / 2, r.Height() / 2);
        ReleaseDC(button.m_hWnd, dc);
        button.SendMessage(BM_CLICK);
        EndDialog(IDOK);
        return 0;
    }
    void OnButtonCommand() { ++parentSawClick; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ButtonDialog, CDialog)
    ON_MESSAGE(WM_TIMER, OnCheck)
    ON_COMMAND(kOwnerDrawn, OnButtonCommand)
END_MESSAGE_MAP()

TEST(OwnerDrawnButtonTest, DrawItemPaintsTheButtonAndTheClickStaysWithIt)
{
    ButtonDialog dialog;
    ASSERT_EQ(IDOK, dialog.DoModal());

    ASSERT_FALSE(dialog.button.draws.empty());
    const DRAWITEMSTRUCT& first = dialog.button.draws.front();
    EXPECT_EQ(static_cast<UINT>(ODT_BUTTON), first.CtlType);
    EXPECT_EQ(static_cast<UINT>(kOwnerDrawn), first.CtlID);
    EXPECT_GT(first.rcItem.right, first.rcItem.left);
    EXPECT_EQ(RGB(255, 0, 0), dialog.centre);

    EXPECT_EQ(1, dialog.button.clicks);
    EXPECT_EQ(0, dialog.parentSawClick);
}

}  // namespace
