// The settings dialog: the Corvane host's name and port, the look of the user interface, the own
// call, the monitors' header and own-packet colours and their font, kept in the registry section
// "SETTINGS". OK writes them all; the font is written as soon as the font dialog closes.
#pragma once

#include <windows.h>

#include "app/ColorBtn.h"
#include "framework/Dialog.h"

class Properties : public CDialog {
    DECLARE_DYNAMIC(Properties)
public:
    explicit Properties(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    void OnFonts();
    void OnOkButton();

    DECLARE_MESSAGE_MAP()

private:
    LOGFONTA m_logFont = {};
    CColorBtn m_btnMyColor;
    CColorBtn m_btnHeadColor;
};
