#include "app/Properties.h"

#include "framework/CommonDialogs.h"
#include "res/resource.h"
#include "settings/Settings.h"

namespace {

// The radio button of each look of the user interface, by its GUIINTERFACE value.
struct Look {
    int value;
    int radio;
};
const Look kLooks[] = {{1, IDC_GUI_NATIVE}, {2, IDC_GUI_OFFICE2003}, {3, IDC_GUI_2005}};

// How much of the edits OK stores: the text and its terminator.
constexpr int kCallSize = 9 + 1;
constexpr int kComputerNameSize = 299 + 1;

}  // namespace

IMPLEMENT_DYNAMIC(Properties, CDialog)

BEGIN_MESSAGE_MAP(Properties, CDialog)
    ON_COMMAND(IDC_FONTS, OnFonts)
    ON_COMMAND(IDOK, OnOkButton)
END_MESSAGE_MAP()

Properties::Properties(CWnd* pParent) : CDialog(IDD_PROPERTIES, pParent) {}

BOOL Properties::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnMyColor.SubclassDlgItem(IDC_MY_COLOR, this);
    m_btnMyColor.m_crCurrent = settings::Read(settings::kMonitorMyColor);
    m_btnHeadColor.SubclassDlgItem(IDC_HEAD_COLOR, this);
    m_btnHeadColor.m_crCurrent = settings::Read(settings::kMonitorHeadColor);
    // A stored call longer than any own call is shown whole; OK stores its first 9 characters.
    SetDlgItemText(IDC_MYCALL, settings::Read(settings::kMyCall));
    const int look = static_cast<int>(settings::Read(settings::kGuiInterface));
    for (const Look& l : kLooks)
        if (l.value == look)
            CheckDlgButton(l.radio, BST_CHECKED);
    SetDlgItemText(IDC_COMPUTER_NAME, settings::Read(settings::kComputerName));
    SetDlgItemInt(IDC_PORT, settings::Read(settings::kPort), FALSE);
    UpdateData(FALSE);
    return TRUE;
}

void Properties::OnOkButton()
{
    UpdateData(TRUE);
    settings::Write(settings::kMonitorMyColor, static_cast<int>(m_btnMyColor.m_crCurrent));
    settings::Write(settings::kMonitorHeadColor, static_cast<int>(m_btnHeadColor.m_crCurrent));
    for (const Look& l : kLooks)
        if (IsDlgButtonChecked(l.radio))
            settings::Write(settings::kGuiInterface, l.value);
    char call[kCallSize];
    GetDlgItemText(IDC_MYCALL, call, sizeof call);
    settings::Write(settings::kMyCall, call);
    char computerName[kComputerNameSize];
    GetDlgItemText(IDC_COMPUTER_NAME, computerName, sizeof computerName);
    settings::Write(settings::kComputerName, computerName);
    // Empty, not a number or beyond a signed 32-bit number: 0.
    settings::Write(settings::kPort, static_cast<int>(GetDlgItemInt(IDC_PORT, nullptr, TRUE)));
    CDialog::OnOK();
}

void Properties::OnFonts()
{
    // A stored record too short to be a font starts the dialog without one.
    LOGFONTA stored;
    const bool hasInitial = settings::ReadMonitorFont(stored);
    CFontDialog dialog(hasInitial ? &stored : nullptr, CF_SCREENFONTS | CF_EFFECTS, nullptr, nullptr);
    const INT_PTR answer = dialog.DoModal();
    dialog.GetCurrentFont(&m_logFont);
    // Cancelled without a font to start from, the dialog holds an empty record, which would give
    // the monitors a font without a name: nothing is stored then.
    if (answer != IDOK && !hasInitial)
        return;
    settings::WriteMonitorFont(m_logFont);
}
