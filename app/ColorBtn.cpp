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

// The whole button, every time: face, edges, separator, arrow, swatch and focus.
void CColorBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const UINT state = lpDrawItemStruct->itemState;
    const bool enabled = !(state & ODS_DISABLED);
    CRect item(lpDrawItemStruct->rcItem);

    m_pOldPen = dc.SelectObject(&m_penNull);
    m_pOldBrush = dc.SelectObject(&m_brushFace);
    dc.Rectangle(item.left, item.top, item.right, item.bottom);
    if (state & ODS_SELECTED) {
        DrawSunkenEdges(dc, item);
        // What follows is drawn one pixel further right and down.
        item.OffsetRect(1, 1);
    } else {
        DrawRaisedEdges(dc, item);
    }
    DrawSeparator(dc, item);
    DrawArrow(dc, item, enabled);

    CBrush swatch;
    if (enabled) {
        // Outlined by the arrow's black pen.
        swatch.CreateSolidBrush(m_crCurrent);
        dc.SelectObject(&swatch);
        dc.Rectangle(item.left + 5, item.top + 4, item.right - 15, item.bottom - 4);
    }
    if (state & ODS_FOCUS)
        DrawFocus(dc, item);

    dc.SelectObject(m_pOldPen);
    dc.SelectObject(m_pOldBrush);
    dc.Detach();
}

void CColorBtn::DrawRaisedEdges(CDC& dc, const CRect& r)
{
    dc.SelectObject(&m_penBlack);
    Line(dc, {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top}});
    dc.SelectObject(&m_penShadow);
    Line(dc, {{r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2}, {r.right - 2, r.top + 1}});
    dc.SelectObject(&m_penWhite);
    Line(dc, {{r.right - 2, r.top + 1}, {r.left + 1, r.top + 1}, {r.left + 1, r.bottom - 2}});
}

void CColorBtn::DrawSunkenEdges(CDC& dc, const CRect& r)
{
    dc.SelectObject(&m_penShadow);
    Line(dc, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right - 1, r.top}});
    dc.SelectObject(&m_penWhite);
    Line(dc, {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left + 1, r.bottom - 1}});
    dc.SelectObject(&m_penBlack);
    Line(dc, {{r.left + 1, r.bottom - 2}, {r.left + 1, r.top + 1}, {r.right - 2, r.top + 1}});
}

// Between swatch and arrow.
void CColorBtn::DrawSeparator(CDC& dc, const CRect& r)
{
    dc.SelectObject(&m_penWhite);
    Line(dc, {{r.right - 10, r.top + 4}, {r.right - 10, r.bottom - 4}});
    dc.SelectObject(&m_penShadow);
    Line(dc, {{r.right - 11, r.top + 4}, {r.right - 11, r.bottom - 4}});
}

// 5 pixels over 3 over its tip, embossed when disabled; leaves its pen selected.
void CColorBtn::DrawArrow(CDC& dc, const CRect& r, bool enabled)
{
    dc.SelectObject(enabled ? &m_penBlack : &m_penShadow);
    const int middle = r.bottom / 2;
    Line(dc, {{r.right - 4, middle - 1}, {r.right - 9, middle - 1}});
    Line(dc, {{r.right - 5, middle}, {r.right - 8, middle}});
    if (enabled) {
        dc.SetPixel(r.right - 6, middle + 1, RGB(0, 0, 0));
    } else {
        for (const CPoint& lit : {CPoint(r.right - 4, middle - 1), CPoint(r.right - 5, middle),
                                  CPoint(r.right - 6, middle + 1)})
            dc.SetPixel(lit.x, lit.y, RGB(255, 255, 255));
    }
}

// Every other pixel along a rectangle inside the edges.
void CColorBtn::DrawFocus(CDC& dc, const CRect& r)
{
    for (int x = r.left + 3; x < r.right - 4; x += 2) {
        dc.SetPixel(x, r.top + 3, RGB(0, 0, 0));
        dc.SetPixel(x, r.bottom - 4, RGB(0, 0, 0));
    }
    for (int y = r.top + 3; y < r.bottom - 4; y += 2) {
        dc.SetPixel(r.left + 3, y, RGB(0, 0, 0));
        dc.SetPixel(r.right - 4, y, RGB(0, 0, 0));
    }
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
