// The main dialog's template.

#include "base/afx_types.h"
#include "res/resource.h"
#include "res/templates.h"

namespace {

using namespace Style;

// Every letter box starts disabled, centred and in capitals, and the prompt and List Words also
// start disabled.
constexpr std::uint32_t kLetterBoxStyle =
    Border | TabStop | Center | UpperCase | AutoHScroll | Disabled;

// n runs from 1 to 15. Box 1 is id 1006 at x 5, and box 15 is id 1020 at x 285, ending at 305 like
// the prompt and the progress bar. Each box is 20 wide at a 20 step, so it meets the next.
constexpr ControlTemplate LetterBox(int n) {
    return {IDC_LETTER1 + n - 1, ControlKind::Edit, "", 5 + 20 * (n - 1), 71, 20, 20,
            kLetterBoxStyle};
}

// The spin comes right after the read-only count box it is paired with, and SetBuddyInt has it
// write its number there. The warning and the thesaurus link start hidden, and Cancel, Found, its
// count and List Words start disabled.
constexpr ControlTemplate kSolverControls[] = {
    {IDC_MODE_WORD_FINDER, ControlKind::RadioButton, "Word finder mode", 5, 5, 72, 10, Group},
    {IDC_MODE_ANAGRAM, ControlKind::RadioButton, "Anagram mode", 85, 5, 63, 10, None},
    {IDC_STATIC, ControlKind::StaticText, "Select the number of letters in the word:", 5, 23, 126,
     8, Group},
    {IDC_LETTER_COUNT, ControlKind::Edit, "", 135, 20, 30, 14,
     Border | TabStop | ReadOnly | Number | AutoHScroll},
    {IDC_LETTER_COUNT_SPIN, ControlKind::UpDown, "Spin1", 161, 20, 11, 14,
     AutoBuddy | SetBuddyInt | AlignRight | ArrowKeys},
    {IDC_SHOW_LETTERS, ControlKind::PushButton, "&Show Letters", 181, 20, 50, 14, TabStop},
    {IDC_PROMPT, ControlKind::StaticText,
     "Now type in any letters you have - use the mouse to select the square to fill or press space "
     "to skip one:",
     5, 50, 300, 16, Group | Disabled},
    LetterBox(1),
    LetterBox(2),
    LetterBox(3),
    LetterBox(4),
    LetterBox(5),
    LetterBox(6),
    LetterBox(7),
    LetterBox(8),
    LetterBox(9),
    LetterBox(10),
    LetterBox(11),
    LetterBox(12),
    LetterBox(13),
    LetterBox(14),
    LetterBox(15),
    {IDC_LIST_WORDS, ControlKind::PushButton, "&List Words", 95, 95, 70, 14, TabStop | Disabled},
    {IDOK, ControlKind::DefaultPushButton, "E&xit", 320, 5, 50, 14, TabStop},
    {IDC_PROGRESS, ControlKind::ProgressBar, "Progress1", 5, 115, 300, 14, Border | Smooth},
    {IDC_STATIC, ControlKind::StaticText, "Progress:", 5, 105, 30, 8, Group},
    {IDC_CANCEL_SEARCH, ControlKind::PushButton, "&Cancel", 255, 95, 50, 14, TabStop | Disabled},
    {IDC_SPINNER, ControlKind::StaticText, "-", 310, 115, 20, 15, Group},
    {IDC_FOUND_LABEL, ControlKind::StaticText, "Found:", 170, 95, 23, 8, Group | Disabled},
    {IDC_FOUND_COUNT, ControlKind::StaticText, "0", 195, 95, 55, 8, Group | Disabled},
    {IDC_WARNING, ControlKind::StaticText,
     "WARNING: If you choose lots of letters it will take a loooooong time!", 5, 38, 215, 8,
     Group | Hidden},
    {IDC_STATIC, ControlKind::StaticText,
     "If you're looking for a THESAURUS, I recommend going here:", 5, 140, 195, 8, Group},
    {IDC_THESAURUS_LINK, ControlKind::StaticText, "https://www.thesaurus.com", 200, 140, 115, 8,
     Group | Hidden},
    {IDC_ABOUT, ControlKind::PushButton, "&About", 320, 50, 50, 14, TabStop},
    {IDC_STATIC, ControlKind::Icon, "", 335, 75, 20, 20, None, IDR_MAINFRAME},
    {ID_HELP, ControlKind::PushButton, "&Help", 320, 30, 50, 14, TabStop},
};

} // namespace

// The width of 377 holds the right-hand column of Exit, Help and About, which runs from x 320 to
// 370. Unlike the other dialogs, this one adds AppWindow to the system menu.
const DialogTemplate kSolverDialogTemplate = {
    IDD_SOLVER_DIALOG,
    "Letterloom",
    0,
    0,
    377,
    156,
    "MS Sans Serif",
    8,
    DialogStyle::SystemMenu | DialogStyle::AppWindow,
    kSolverControls,
};
