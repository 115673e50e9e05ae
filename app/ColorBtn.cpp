#include "app/ColorBtn.h"

#include "framework/Archive.h"
#include "framework/CommonDialogs.h"
#include "res/resource.h"

#include <initializer_list>

// The 20 static colours of the system's default palette; the ages start as the odd numbers
// rising over the first ten entries and the even numbers falling over the last ten.
COLORREF CColorBtn::s_palette[palette::kEntries] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
    RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
BYTE CColorBtn::s_paletteAge[palette::kEntries] = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19,
                                                   20, 18, 16, 14, 12, 10, 8,  6,  4,  2};

static_assert(sizeof(COLORREF) == 4, "the stored palette holds 4-byte colours");

// ---- The popup

BEGIN_MESSAGE_MAP(CColorBtnDlg, CDialog)
    ON_COMMAND(IDC_COLOR_OTHER, OnOther)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_DRAWITEM()
    ON_COMMAND_RANGE(IDC_COLOR_CELL_FIRST, IDC_COLOR_CELL_LAST, OnColor)
END_MESSAGE_MAP()

CColorBtnDlg::CColorBtnDlg() : CDialog(IDD_COLOR_PALETTE) {}

BOOL CColorBtnDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect button;
    m_pButton->GetWindowRect(button);
    CRect popup;
    GetWindowRect(popup);
    const palette::ScreenPoint origin =
        palette::PopupOrigin({button.left, button.top, button.right, button.bottom}, popup.Width(),
                             popup.Height(), GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    SetWindowPos(nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetCapture(m_hWnd);
    return TRUE;
}

void CColorBtnDlg::PressChild(HWND hChild)
{
    if (hChild && hChild != m_hWnd)
        CWnd::FromHandle(hChild)->SendMessage(WM_LBUTTONDOWN, 0, 0);
}

void CColorBtnDlg::OnLButtonDown(UINT, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    CRect window;
    GetWindowRect(window);
    if (window.PtInRect(screen)) {
        PressChild(ChildWindowFromPoint(m_hWnd, point));
    } else {
        ReleaseCapture();
        EndDialog(IDCANCEL);
    }
    Default();
}

void CColorBtnDlg::OnLButtonUp(UINT, CPoint point)
{
    PressChild(ChildWindowFromPointEx(m_hWnd, point, CWP_ALL));
    Default();
}

// The system cancels the modes of a window that loses the focus, and may tell the popup only once
// it is active again, after the colour dialog that took the focus has closed. The popup's hold on
// the mouse is what closes it on a press outside: it keeps it.
void CColorBtnDlg::OnCancelMode() {}

void CColorBtnDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int entry = nIDCtl - IDC_COLOR_CELL_FIRST;
    if (entry >= 0 && entry < palette::kEntries) {
        CBrush brush(CColorBtn::s_palette[entry]);
        CPen nullPen;
        nullPen.CreateStockObject(NULL_PEN);
        CDC dc;
        dc.Attach(lpDrawItemStruct->hDC);
        CBrush* oldBrush = dc.SelectObject(&brush);
        CPen* oldPen = dc.SelectObject(&nullPen);
        // Without an outline Rectangle leaves the last column and row: grow the rectangle by
        // them, so that the colour fills the cell's whole client area.
        lpDrawItemStruct->rcItem.right += 1;
        lpDrawItemStruct->rcItem.bottom += 1;
        dc.Rectangle(&lpDrawItemStruct->rcItem);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        dc.Detach();
    }
    CWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CColorBtnDlg::OnColor(UINT nID)
{
    m_nChosen = static_cast<int>(nID) - IDC_COLOR_CELL_FIRST;
    palette::MarkUsed(CColorBtn::s_paletteAge, m_nChosen);
    ReleaseCapture();
    EndDialog(IDOK);
}

void CColorBtnDlg::OnOther()
{
    ReleaseCapture();
    CColorDialog dialog(0, 0, nullptr);
    dialog.m_cc.Flags |= CC_FULLOPEN;
    if (dialog.DoModal() != IDOK) {
        SetCapture(m_hWnd);
        return;
    }
    m_nChosen = palette::TakeColour(CColorBtn::s_palette, CColorBtn::s_paletteAge, dialog.GetColor());
    ReleaseCapture();
    EndDialog(IDOK);
}

// ---- The button

BEGIN_MESSAGE_MAP(CColorBtn, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CColorBtn::CColorBtn()
{
    m_dlgPalette.m_pButton = this;
    m_penBlack.CreateStockObject(BLACK_PEN);
    m_penShadow.CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    m_penWhite.CreateStockObject(WHITE_PEN);
    m_brushFace.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    m_penNull.CreateStockObject(NULL_PEN);
}

void CColorBtn::OnClicked()
{
    if (m_dlgPalette.DoModal() != IDOK)
        return;
    const int chosen = m_dlgPalette.m_nChosen;
    if (chosen < 0 || chosen >= palette::kEntries)
        return;  // ended with IDOK before any entry was chosen: the colour stays
    m_crCurrent = s_palette[chosen];
    InvalidateRect(nullptr, TRUE);
}

namespace {

// One pen-wide line from the first point through the others; the last point is not drawn.
void Line(CDC& dc, std::initializer_list<CPoint> points)
{
    const CPoint* point = points.begin();
    dc.MoveTo(point->x, point->y);
    while (++point != points.end())
        dc.LineTo(point->x, point->y);
}

}  // namespace

void CColorBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const UINT state = lpDrawItemStruct->itemState;
    const bool enabled = !(state & ODS_DISABLED);
    int L = lpDrawItemStruct->rcItem.left, T = lpDrawItemStruct->rcItem.top;
    int R = lpDrawItemStruct->rcItem.right, B = lpDrawItemStruct->rcItem.bottom;

    m_pOldPen = dc.SelectObject(&m_penNull);
    m_pOldBrush = dc.SelectObject(&m_brushFace);
    dc.Rectangle(L, T, R, B);

    if (state & ODS_SELECTED) {
        // Sunken; what follows is drawn one pixel further right and down.
        dc.SelectObject(&m_penShadow);
        Line(dc, {{L, B - 1}, {L, T}, {R - 1, T}});
        dc.SelectObject(&m_penWhite);
        Line(dc, {{R - 1, T}, {R - 1, B - 1}, {L + 1, B - 1}});
        dc.SelectObject(&m_penBlack);
        Line(dc, {{L + 1, B - 2}, {L + 1, T + 1}, {R - 2, T + 1}});
        ++L, ++T, ++R, ++B;
    } else {
        dc.SelectObject(&m_penBlack);
        Line(dc, {{L, B - 1}, {R - 1, B - 1}, {R - 1, T}});
        dc.SelectObject(&m_penShadow);
        Line(dc, {{L + 1, B - 2}, {R - 2, B - 2}, {R - 2, T + 1}});
        dc.SelectObject(&m_penWhite);
        Line(dc, {{R - 2, T + 1}, {L + 1, T + 1}, {L + 1, B - 2}});
    }

    // The separator between swatch and arrow.
    dc.SelectObject(&m_penWhite);
    Line(dc, {{R - 10, T + 4}, {R - 10, B - 4}});
    dc.SelectObject(&m_penShadow);
    Line(dc, {{R - 11, T + 4}, {R - 11, B - 4}});

    // The drop arrow: 5 pixels over 3 over its tip, embossed when disabled.
    dc.SelectObject(enabled ? &m_penBlack : &m_penShadow);
    const int M = B / 2;
    Line(dc, {{R - 4, M - 1}, {R - 9, M - 1}});
    Line(dc, {{R - 5, M}, {R - 8, M}});
    if (enabled) {
        dc.SetPixel(R - 6, M + 1, RGB(0, 0, 0));
    } else {
        for (const CPoint& lit : {CPoint(R - 4, M - 1), CPoint(R - 5, M), CPoint(R - 6, M + 1)})
            dc.SetPixel(lit.x, lit.y, RGB(255, 255, 255));
    }

    CBrush swatch;
    if (enabled) {
        swatch.CreateSolidBrush(m_crCurrent);
        dc.SelectObject(&swatch);
        dc.Rectangle(L + 5, T + 4, R - 15, B - 4);
    }

    if (state & ODS_FOCUS) {
        for (int x = L + 3; x < R - 4; x += 2) {
            dc.SetPixel(x, T + 3, RGB(0, 0, 0));
            dc.SetPixel(x, B - 4, RGB(0, 0, 0));
        }
        for (int y = T + 3; y < B - 4; y += 2) {
            dc.SetPixel(L + 3, y, RGB(0, 0, 0));
            dc.SetPixel(R - 4, y, RGB(0, 0, 0));
        }
    }

    dc.SelectObject(m_pOldPen);
    dc.SelectObject(m_pOldBrush);
    dc.Detach();
}

void CColorBtn::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.Write(s_palette, sizeof s_palette);
        ar.Write(s_paletteAge, sizeof s_paletteAge);
    } else {
        ar.Read(s_palette, sizeof s_palette);
        ar.Read(s_paletteAge, sizeof s_paletteAge);
    }
}
