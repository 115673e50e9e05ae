/*
 * Holds the colour and size tables of four looks, and the holder that owns the installed paint
 * manager. Each manager's constructor copies one table into m_look, from which PainterFor builds
 * its painters. Installing by runtime class creates an object and passes it to the pointer
 * overload, which replaces and deletes the previous manager. The first access through operator->
 * creates a classic manager if none is installed.
 */
#include "kit/PaintManager.h"

CExtPaintManager::CExtPaintManagerAutoPtr g_PaintManager;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Both ends get the same colour, so a plain fill fits wherever a look takes a gradient.
constexpr kit::Gradient Flat(COLORREF colour)
{
    return {colour, colour};
}

// Swapping the two edge colours turns the raised edge into a sunken one: the classic hot face
// passes white, then shadow, while the pressed face passes shadow, then white.
constexpr kit::Face Raised(COLORREF fill, COLORREF light, COLORREF dark)
{
    return {true, Flat(fill), light, dark};
}

// Both edge colours are the same, which gives an even outline instead of a raised or sunken edge.
constexpr kit::Face Framed(kit::Gradient fill, COLORREF border)
{
    return {true, fill, border, border};
}

constexpr COLORREF kClassicFace = RGB(212, 208, 200);
constexpr COLORREF kClassicShadow = RGB(128, 128, 128);

// Designated initializers must follow the order in which kit::Look declares its fields, so
// reordering that struct means reordering all four tables. The checked and checkedHot faces are
// equal here, so a checked button does not change under the mouse.
const kit::Look kClassic = {
    .bar = Flat(kClassicFace),
    .barBorder = kClassicShadow,
    .dockArea = kClassicFace,
    .gripper = {2, 1, 0, 0, kClassicShadow, kWhite},
    .gripperThickness = 8,
    .hot = Raised(kClassicFace, kWhite, kClassicShadow),
    .pressed = Raised(kClassicFace, kClassicShadow, kWhite),
    .checked = Raised(RGB(236, 234, 230), kClassicShadow, kWhite),
    .checkedHot = Raised(RGB(236, 234, 230), kClassicShadow, kWhite),
    .text = kBlack,
    .disabledText = kClassicShadow,
    .menuBack = kClassicFace,
    .menuBorder = kClassicShadow,
    .menuIconColumn = Flat(kClassicFace),
    .menuIconColumnWidth = 20,
    .menuItemHeight = 19,
    .menuHighlight = Framed(Flat(RGB(10, 36, 106)), RGB(10, 36, 106)),
    .menuText = kBlack,
    .menuDisabledText = kClassicShadow,
    .menuSeparator = kClassicShadow,
    .status = Flat(kClassicFace),
    .statusPane = Raised(kClassicFace, kClassicShadow, kWhite),
    .statusText = kBlack,
};

constexpr COLORREF kXpBar = RGB(246, 245, 242);
constexpr COLORREF kXpSelection = RGB(182, 189, 210);
constexpr COLORREF kXpSelectionBorder = RGB(10, 36, 106);

// Here, as in the two tables below, checkedHot equals pressed, so a checked button under the mouse
// looks like one held down.
const kit::Look kXp = {
    .bar = Flat(kXpBar),
    .barBorder = RGB(222, 219, 210),
    .dockArea = RGB(236, 233, 225),
    .gripper = {1, 2, 2, 4, RGB(160, 157, 150), kXpBar},
    .gripperThickness = 7,
    .hot = Framed(Flat(kXpSelection), kXpSelectionBorder),
    .pressed = Framed(Flat(RGB(133, 146, 181)), kXpSelectionBorder),
    .checked = Framed(Flat(RGB(212, 213, 216)), kXpSelectionBorder),
    .checkedHot = Framed(Flat(RGB(133, 146, 181)), kXpSelectionBorder),
    .text = kBlack,
    .disabledText = RGB(167, 166, 170),
    .menuBack = RGB(252, 252, 249),
    .menuBorder = RGB(102, 102, 102),
    .menuIconColumn = Flat(RGB(236, 233, 225)),
    .menuIconColumnWidth = 22,
    .menuItemHeight = 21,
    .menuHighlight = Framed(Flat(kXpSelection), kXpSelectionBorder),
    .menuText = kBlack,
    .menuDisabledText = RGB(167, 166, 170),
    .menuSeparator = RGB(166, 166, 166),
    .status = Flat(RGB(236, 233, 225)),
    .statusPane = Framed(Flat(RGB(236, 233, 225)), RGB(190, 187, 178)),
    .statusText = kBlack,
};

constexpr COLORREF kOfficeNavy = RGB(0, 0, 128);
constexpr kit::Gradient kOfficeOrange = {RGB(255, 244, 204), RGB(255, 208, 145)};

const kit::Look kOffice2003 = {
    .bar = {RGB(221, 236, 254), RGB(129, 169, 226)},
    .barBorder = RGB(59, 97, 156),
    .dockArea = RGB(158, 190, 245),
    .gripper = {1, 2, 2, 4, RGB(39, 65, 118), kWhite},
    .gripperThickness = 7,
    .hot = Framed(kOfficeOrange, kOfficeNavy),
    .pressed = Framed({RGB(254, 145, 78), RGB(255, 211, 142)}, kOfficeNavy),
    .checked = Framed({RGB(255, 213, 140), RGB(255, 173, 85)}, kOfficeNavy),
    .checkedHot = Framed({RGB(254, 145, 78), RGB(255, 211, 142)}, kOfficeNavy),
    .text = kBlack,
    .disabledText = RGB(141, 141, 141),
    .menuBack = RGB(246, 246, 246),
    .menuBorder = RGB(0, 45, 150),
    .menuIconColumn = {RGB(227, 239, 255), RGB(135, 173, 228)},
    .menuIconColumnWidth = 24,
    .menuItemHeight = 22,
    .menuHighlight = Framed(Flat(RGB(255, 238, 194)), kOfficeNavy),
    .menuText = kBlack,
    .menuDisabledText = RGB(141, 141, 141),
    .menuSeparator = RGB(106, 140, 203),
    .status = {RGB(158, 190, 245), RGB(196, 218, 250)},
    .statusPane = Framed({RGB(216, 231, 252), RGB(158, 190, 245)}, RGB(59, 97, 156)),
    .statusText = kBlack,
};

// Used for the borders of the button faces and of the menu highlight, so a change here recolours
// them together.
constexpr COLORREF kStudioBlue = RGB(49, 106, 197);
constexpr COLORREF kStudioHot = RGB(193, 210, 238);

const kit::Look kStudio2005 = {
    .bar = {RGB(250, 250, 249), RGB(214, 213, 204)},
    .barBorder = RGB(187, 186, 176),
    .dockArea = RGB(229, 229, 215),
    .gripper = {2, 2, 2, 4, RGB(193, 190, 179), kWhite},
    .gripperThickness = 9,
    .hot = Framed(Flat(kStudioHot), kStudioBlue),
    .pressed = Framed(Flat(RGB(152, 181, 226)), kStudioBlue),
    .checked = Framed(Flat(RGB(225, 230, 232)), kStudioBlue),
    .checkedHot = Framed(Flat(RGB(152, 181, 226)), kStudioBlue),
    .text = kBlack,
    .disabledText = RGB(172, 168, 153),
    .menuBack = RGB(252, 252, 252),
    .menuBorder = RGB(138, 134, 122),
    .menuIconColumn = {RGB(254, 254, 251), RGB(196, 195, 182)},
    .menuIconColumnWidth = 24,
    .menuItemHeight = 22,
    .menuHighlight = Framed(Flat(kStudioHot), kStudioBlue),
    .menuText = kBlack,
    .menuDisabledText = RGB(172, 168, 153),
    .menuSeparator = RGB(197, 194, 184),
    .status = {RGB(242, 242, 240), RGB(214, 213, 204)},
    .statusPane = Framed(Flat(RGB(238, 238, 234)), RGB(187, 186, 176)),
    .statusText = kBlack,
};

}  // namespace

// The second argument must name the direct base: IsDerivedFrom follows this chain when a manager
// is installed by class. The runtime class is also what lets CreateObject construct the manager.
IMPLEMENT_DYNCREATE(CExtPaintManager, CObject)
IMPLEMENT_DYNCREATE(CExtPaintManagerXP, CExtPaintManager)
IMPLEMENT_DYNCREATE(CExtPaintManagerOffice2003, CExtPaintManagerXP)
IMPLEMENT_DYNCREATE(CExtPaintManagerStudio2005, CExtPaintManagerOffice2003)

CExtPaintManager::CExtPaintManager() : m_look(kClassic) {}
// Base constructors run first, so the most derived assignment wins: a Studio2005 manager takes the
// classic, XP and Office 2003 looks in turn before its own.
CExtPaintManagerXP::CExtPaintManagerXP() { m_look = kXp; }
CExtPaintManagerOffice2003::CExtPaintManagerOffice2003() { m_look = kOffice2003; }
CExtPaintManagerStudio2005::CExtPaintManagerStudio2005() { m_look = kStudio2005; }

// For g_PaintManager this runs at program exit; deleting a null pointer does nothing if no manager
// was ever made.
CExtPaintManager::CExtPaintManagerAutoPtr::~CExtPaintManagerAutoPtr()
{
    delete m_pManager;
}

bool CExtPaintManager::CExtPaintManagerAutoPtr::InstallPaintManager(const CRuntimeClass* pClass)
{
    // This test comes before anything is created, and the static_cast below depends on it.
    if (!pClass || !pClass->IsDerivedFrom(RUNTIME_CLASS(CExtPaintManager)))
        return false;
    // If CreateObject returns null, the pointer overload returns false and leaves the previous
    // manager in place.
    return InstallPaintManager(static_cast<CExtPaintManager*>(pClass->CreateObject()));
}

// Takes ownership on success, so the object must come from new and the caller must not delete it.
bool CExtPaintManager::CExtPaintManagerAutoPtr::InstallPaintManager(CExtPaintManager* pManager)
{
    if (!pManager)
        return false;
    // Installing the current manager again has to leave it alone; without this check it would be
    // deleted and m_pManager would point to freed memory. The call still returns true.
    if (pManager != m_pManager) {
        // References obtained from the old manager's GetLook end here, so they must not be kept
        // across an installation.
        delete m_pManager;
        m_pManager = pManager;
    }
    return true;
}

CExtPaintManager* CExtPaintManager::CExtPaintManagerAutoPtr::operator->()
{
    // Created on demand, so callers never get null, even before the first installation. The
    // default manager is owned like any other and is deleted when another replaces it.
    if (!m_pManager)
        m_pManager = new CExtPaintManager;
    return m_pManager;
}
