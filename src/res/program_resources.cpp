// The string table, and the program's resources gathered for the framework.

#include "res/program_resources.h"

#include "res/resource.h"
#include "res/templates.h"

// Written at build time from the icon's drawing (cmake/embed_images.cmake); a unity build
// compiles the two together, where these are said twice.
// NOLINTBEGIN(readability-redundant-declaration)
extern const ImageFileResource kWindowIconImages[];
// The array's length is not visible here, so its count travels beside it. ProgramResources joins
// the two into one span, so they must agree.
extern const std::size_t kWindowIconImagesCount;
// NOLINTEND(readability-redundant-declaration)

namespace {

// Each IDS_ id of resource.h is paired with its text. '&' precedes the access letter, a tab sets
// off the shortcut shown beside a menu entry (Ctrl+L, Ctrl+1), and %1 marks where one value goes.
constexpr StringResource kStrings[] = {
    {IDS_ABOUTBOX, "&About Letterloom..."},
    {IDS_NO_MATCHES, "No matches found!"},
    {IDS_WORDS_FOUND, "The following words were found:"},
    {IDS_PROMPT_WORD_FINDER, "Now type in any letters you have. Use the mouse to select a box to "
                             "fill, or type a space to skip a box."},
    {IDS_PROMPT_ANAGRAM, "Now type in all the letters. You must fill all boxes."},
    {IDS_LIST_WORDS, "&List Words"},
    {IDS_LIST_COMBINATIONS, "&List Combinations"},
    {IDS_FILL_ALL_LETTERS, "You must fill all letters for anagrams."},
    {IDS_LOOK_UP, "&Look Up"},
    {IDS_NO_ENTRY, "%1: not in the dictionary of definitions."},
    {IDS_LOOK_UP_UNREADABLE, "The definitions cannot be read: %1. They come with the "
                             "wordnet-base package."},
    {IDS_RELATED_WORDS, "Related words:"},
    {IDS_DICTIONARY_PROBLEM, "The word list %1, so every search will find nothing."},
    {IDS_SOLVE_CLUE, "&Solve a Clue...\tCtrl+L"},
    {IDS_CLUE_UNREADABLE, "The answers cannot be found: %1."},
    {IDS_NO_ANSWERS, "No answer fits."},
    {IDS_MODE_WORD_FINDER, "&Word Finder\tCtrl+1"},
    {IDS_MODE_ANAGRAM, "A&nagram Search\tCtrl+2"},
    {IDS_OPEN_LINK, "Open the Thesaurus &Link"},
    {IDS_OPEN_MAIL_LINK, "Write an E-&mail"},
    {IDS_OPEN_WEB_LINK, "Open the &Web Site"},
};

// These are the four dialog templates declared in templates.h, which become the module's first
// field.
const DialogTemplate* const kTemplates[] = {&kAboutBoxTemplate, &kSolverDialogTemplate,
                                            &kWordsFoundTemplate, &kLookUpTemplate};

} // namespace

// The module is built on the first call, and that same module is handed back after. The
// function-local static makes the build happen once, even when threads race to it.
const ResourceModule& ProgramResources() {
    // In order, the fields are: the templates, the strings, a span of the one icon, its palette,
    // an empty field, the window icon images, an application id and a one-line description.
    static const ResourceModule kModule = {
        kTemplates,
        kStrings,
        {&kAppIcon, 1},
        kAppIconPalette,
        {},
        {kWindowIconImages, kWindowIconImagesCount},
        "org.letterloom.Letterloom",
        "Find the words that fit a crossword clue's letters, and every anagram of a phrase",
    };
    return kModule;
}
