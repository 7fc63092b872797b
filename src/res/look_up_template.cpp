// The Look Up window's template: the definitions and related words of a result, and Close.

#include "base/afx_types.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

using namespace Style;

constexpr ControlTemplate kControls[] = {
    {IDC_LOOK_UP_TEXT, ControlKind::Edit, "", 5, 5, 230, 190,
     Multiline | ReadOnly | VScroll | Border | TabStop},
    {IDCANCEL, ControlKind::DefaultPushButton, "Close", 185, 200, 50, 14, TabStop},
};

} // namespace

const DialogTemplate kLookUpTemplate = {
    IDD_LOOK_UP, "Look Up", 0, 0, 240, 219, "MS Sans Serif", 8, DialogStyle::SystemMenu, kControls,
};
