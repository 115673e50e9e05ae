// The colour-picker button of the settings dialog: a push button that shows its colour as a
// swatch beside a drop arrow and, when clicked, opens the program's one shared palette directly
// under itself. It tells its parent nothing; the owner reads m_crCurrent.
#pragma once

#include "app/ColorPalette.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"

class CArchive;
class CColorBtn;

// The palette popup: 20 colour cells and "Other...". While it is open it holds the mouse, so
// that a press outside it closes it without a choice.
class CColorBtnDlg : public CDialog {
public:
    CColorBtnDlg();

    CColorBtn* m_pButton = nullptr;
    // The palette entry chosen before the popup ended with IDOK; -1 until one has been, and kept
    // from one opening to the next.
    int m_nChosen = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOther();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCancelMode();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnColor(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    // Hands a press to the cell or button under the point, which then holds the mouse until its
    // release makes its click.
    void PressChild(HWND hChild);
};

class CColorBtn : public CButton {
public:
    CColorBtn();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Writes or reads the shared palette: 20 colours of 4 bytes, then their 20 ages.
    void Serialize(CArchive& ar) override;

    COLORREF m_crCurrent = RGB(255, 255, 255);

    // The palette that every colour button of the program shares, and its ages (1: used most
    // recently, 20: least recently).
    static COLORREF s_palette[palette::kEntries];
    static BYTE s_paletteAge[palette::kEntries];

protected:
    void OnClicked();

    DECLARE_MESSAGE_MAP()

private:
    void DrawRaisedEdges(CDC& dc, const CRect& r);
    void DrawSunkenEdges(CDC& dc, const CRect& r);
    void DrawSeparator(CDC& dc, const CRect& r);
    void DrawArrow(CDC& dc, const CRect& r, bool enabled);
    void DrawFocus(CDC& dc, const CRect& r);

    CPen* m_pOldPen = nullptr;
    CBrush* m_pOldBrush = nullptr;
    CPen m_penBlack;
    CPen m_penShadow;
    CPen m_penWhite;
    CBrush m_brushFace;
    CPen m_penNull;
    CColorBtnDlg m_dlgPalette;
};
