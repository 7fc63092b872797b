// The about box's template. The two links are created over their hidden placeholders, which
// give each its text, place, size and font.

#include "base/afx_types.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

using namespace Style;

// Each entry gives an id, a kind, a text, a position and size, styles and, for an icon, the
// resource it shows. IDC_STATIC is the one id shared by the five controls that need none of their
// own. The widest rows are the two 225-wide texts at x 5, and they end at 230, inside the box's
// 235.
constexpr ControlTemplate kAboutBoxControls[] = {
    {IDC_STATIC, ControlKind::Icon, "", 10, 10, 20, 20, None, IDR_MAINFRAME},
    {IDOK, ControlKind::DefaultPushButton, "OK", 178, 7, 50, 14, Group | TabStop},
    {IDC_STATIC, ControlKind::StaticText, "Letterloom", 40, 10, 75, 8, NoPrefix | Group},
    {IDC_VERSION, ControlKind::StaticText, "V??", 115, 10, 50, 8, Group},
    {IDC_EMAIL_LINK, ControlKind::StaticText, "help@letterloom.org", 40, 52, 70, 8, Group | Hidden},
    {IDC_STATIC, ControlKind::StaticText,
     "If you find any bugs, or have any queries, please contact me at:", 5, 40, 225, 10, Group},
    {IDC_STATIC, ControlKind::StaticText,
     "For the latest version of this program, visit the shareware section of my Web site:", 5, 67,
     225, 20, Group},
    {IDC_WEB_LINK, ControlKind::StaticText, "https://letterloom.org/", 40, 86, 90, 8,
     Group | Hidden},
    {IDC_STATIC, ControlKind::EtchedHorizontalLine, "", 5, 100, 225, 1, None},
};

} // namespace

// The box is 235 across and 135 down, set in MS Sans Serif at 8, with only a system menu.
const DialogTemplate kAboutBoxTemplate = {
    IDD_ABOUTBOX,
    "About Letterloom",
    0,
    0,
    235,
    135,
    "MS Sans Serif",
    8,
    DialogStyle::SystemMenu,
    kAboutBoxControls,
};
