// The Look Up window's template: a clue and the answers that fit it, the definitions and related
// words of a result, and Close.

#include "base/afx_types.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

using namespace Style;

constexpr ControlTemplate kLookUpControls[] = {
    {IDC_LOOK_UP_CLUE_LABEL, ControlKind::StaticText, "C&lue:", 5, 7, 22, 8, Group},
    {IDC_LOOK_UP_CLUE, ControlKind::Edit, "", 28, 5, 207, 12, Border | AutoHScroll | TabStop},
    {IDC_LOOK_UP_ANSWERS_LABEL, ControlKind::StaticText, "&Answers:", 5, 21, 150, 8, Group},
    {IDC_LOOK_UP_ANSWERS, ControlKind::ListBox, "", 5, 30, 230, 55,
     Notify | NoIntegralHeight | VScroll | Border | TabStop},
    {IDC_LOOK_UP_TEXT_LABEL, ControlKind::StaticText, "&Definitions and related words:", 5, 89, 150,
     8, Group},
    {IDC_LOOK_UP_TEXT, ControlKind::Edit, "", 5, 98, 230, 167,
     Multiline | ReadOnly | VScroll | Border | TabStop},
    {IDCANCEL, ControlKind::DefaultPushButton, "Close", 185, 270, 50, 14, TabStop},
};

} // namespace

const DialogTemplate kLookUpTemplate = {
    IDD_LOOK_UP,     "Look Up", 0, 0, 240, 289, "MS Sans Serif", 8, DialogStyle::SystemMenu,
    kLookUpControls,
};
