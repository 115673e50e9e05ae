#include "app/Properties.h"

#include "app/VornMonitorApp.h"
#include "framework/CommonDialogs.h"
#include "res/resource.h"

#include <memory>

namespace {

const char kSettings[] = "SETTINGS";

// The radio button of each look of the user interface, by its GUIINTERFACE value.
struct Look {
    int value;
    int radio;
};
const Look kLooks[] = {{1, IDC_GUI_NATIVE}, {2, IDC_GUI_OFFICE2003}, {3, IDC_GUI_2005}};

// How much of the edits OK stores: the text and its terminator.
constexpr int kCallSize = 9 + 1;
constexpr int kComputerNameSize = 299 + 1;

static_assert(sizeof(LOGFONTA) == 60, "MONITORTEXTFONT holds one 60-byte font record");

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
    m_btnMyColor.m_crCurrent = theApp.GetProfileInt(kSettings, "MONITORMYCOLOR", 0x808000);
    m_btnHeadColor.SubclassDlgItem(IDC_HEAD_COLOR, this);
    m_btnHeadColor.m_crCurrent = theApp.GetProfileInt(kSettings, "MONITORHEADCOLOR", 0xFF0000);
    // A stored call longer than any own call is shown whole; OK stores its first 9 characters.
    SetDlgItemText(IDC_MYCALL, theApp.GetProfileString(kSettings, "MYCALL", "NOCALL"));
    const int look = static_cast<int>(theApp.GetProfileInt(kSettings, "GUIINTERFACE", 2));
    for (const Look& l : kLooks)
        if (l.value == look)
            CheckDlgButton(l.radio, BST_CHECKED);
    SetDlgItemText(IDC_COMPUTER_NAME, theApp.GetProfileString(kSettings, "ComputerName", "localhost"));
    SetDlgItemInt(IDC_PORT, theApp.GetProfileInt(kSettings, "Port", 8000), FALSE);
    UpdateData(FALSE);
    return TRUE;
}

void Properties::OnOkButton()
{
    UpdateData(TRUE);
    theApp.WriteProfileInt(kSettings, "MONITORMYCOLOR", static_cast<int>(m_btnMyColor.m_crCurrent));
    theApp.WriteProfileInt(kSettings, "MONITORHEADCOLOR", static_cast<int>(m_btnHeadColor.m_crCurrent));
    for (const Look& l : kLooks)
        if (IsDlgButtonChecked(l.radio))
            theApp.WriteProfileInt(kSettings, "GUIINTERFACE", l.value);
    char call[kCallSize];
    GetDlgItemText(IDC_MYCALL, call, sizeof call);
    theApp.WriteProfileString(kSettings, "MYCALL", call);
    char computerName[kComputerNameSize];
    GetDlgItemText(IDC_COMPUTER_NAME, computerName, sizeof computerName);
    theApp.WriteProfileString(kSettings, "ComputerName", computerName);
    // Empty, not a number or beyond a signed 32-bit number: 0.
    theApp.WriteProfileInt(kSettings, "Port", static_cast<int>(GetDlgItemInt(IDC_PORT, nullptr, TRUE)));
    CDialog::OnOK();
}

void Properties::OnFonts()
{
    LPBYTE stored = nullptr;
    UINT storedSize = 0;
    theApp.GetProfileBinary(kSettings, "MONITORTEXTFONT", &stored, &storedSize);
    const std::unique_ptr<BYTE[]> storedFont(stored);
    // A stored record too short to be a font starts the dialog without one; of a longer one the
    // first 60 bytes are the font.
    const bool hasInitial = stored && storedSize >= sizeof(LOGFONTA);
    CFontDialog dialog(hasInitial ? reinterpret_cast<const LOGFONTA*>(stored) : nullptr,
                       CF_SCREENFONTS | CF_EFFECTS, nullptr, nullptr);
    const INT_PTR answer = dialog.DoModal();
    dialog.GetCurrentFont(&m_logFont);
    // Cancelled without a font to start from, the dialog holds an empty record, which would give
    // the monitors a font without a name: nothing is stored then.
    if (answer != IDOK && !hasInitial)
        return;
    theApp.WriteProfileBinary(kSettings, "MONITORTEXTFONT", reinterpret_cast<LPBYTE>(&m_logFont),
                              sizeof m_logFont);
}
