// The results dialog's template.

#include "base/afx_types.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

using namespace Style;

// Sort makes the list box order the words itself, and the OK button sits below it, at y 145.
constexpr ControlTemplate kWordsFoundControls[] = {
    {IDOK, ControlKind::DefaultPushButton, "OK", 60, 145, 50, 14, TabStop},
    {IDC_WORD_LIST, ControlKind::ListBox, "", 5, 15, 105, 125,
     Sort | Notify | NoIntegralHeight | VScroll | Border | TabStop},
    {IDC_FOUND_HEADING, ControlKind::StaticText, "The following words were found:", 5, 5, 103, 8,
     Group},
};

} // namespace

// A width of 117 fits the 105-wide list at x 5 and the OK button, which ends at 110.
const DialogTemplate kWordsFoundTemplate = {
    IDD_WORDS_FOUND,         "Words Found",       0, 0, 117, 166, "MS Sans Serif", 8,
    DialogStyle::SystemMenu, kWordsFoundControls,
};
