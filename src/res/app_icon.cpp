// The program's icon IDR_MAINFRAME, a letter tile crossed by woven threads, at 32 x 32 and
// 16 x 16 pixels in 16 colours. One character a pixel; a space is transparent.

#include "res/resource.h"
#include "res/templates.h"

namespace {

// Each entry pairs a character of the drawings with a colour value, so every character in kLarge
// and kSmall other than a space needs an entry here.
constexpr IconPaletteEntry kPalette[] = {
    {'k', 0x402810}, {'c', 0xFFF0C8}, {'b', 0xD8B880}, {'r', 0xC02020},
    {'y', 0xE8B020}, {'n', 0x102080}, {'g', 0x808080},
};

// There are 32 rows of 32 characters, top to bottom. The tile's 'k' edge spans columns and rows 2
// to 29, with a 'g' line one pixel to its right and below it. The 'b' columns every six pixels (5,
// 11, 17, 23) and the band across rows 20 to 22 are the threads.
constexpr const char* kLarge[] = {
    "                                ", "                                ",
    "  kkkkkkkkkkkkkkkkkkkkkkkkkkkk  ", "  kccbcccccbcccccbcccccbccccckg ",
    "  kccbcccccbcccccbcccccbccccckg ", "  kccbcccccbcccccbcccccbccccckg ",
    "  kccbcnnnnbcccccbcccccbccccckg ", "  kccbcnnnnbcccccbcccccbccccckg ",
    "  kccbcnnnnbcccccbcccccbccccckg ", "  kccbcnnnnbcccccbcccccbccccckg ",
    "  kccbcnnnnbcccccbcccccbccccckg ", "  kccbcnnnnbcccccbcccccbccccckg ",
    "  kccbcnnnnbcccccbcccccbccccckg ", "  kccbcnnnnbcccccbcccccbccccckg ",
    "  kccbcnnnnbcccccbcccccbccccckg ", "  kccbcnnnnbcccccbcccccbccccckg ",
    "  kccbcnnnnbcccccbcccccbccccckg ", "  kccbcnnnnbcccccbcccccbccccckg ",
    "  kccbcnnnnbcccccbcccccbccccckg ", "  kccbcnnnnbcccccbcccccbccccckg ",
    "  kyyyrnnnnyrrryyyrrryyyrrryykg ", "  kyyyrnnnnnnnnnnnnnnnyyrrryykg ",
    "  kyyyrnnnnnnnnnnnnnnnyyrrryykg ", "  kccbcnnnnnnnnnnnnnnncbccccckg ",
    "  kccbcnnnnnnnnnnnnnnncbccccckg ", "  kccbcccccbcccccbcccccbccccckg ",
    "  kccbcccccbcccccbcccccbccccckg ", "  kccbcccccbcccccbcccccbccccckg ",
    "  kccbcccccbcccccbcccccbccccckg ", "  kkkkkkkkkkkkkkkkkkkkkkkkkkkkg ",
    "   gggggggggggggggggggggggggggg ", "                                ",
};

// This is the same tile in 16 rows of 16, with its threads every four pixels and its band on rows
// 10 and 11.
constexpr const char* kSmall[] = {
    "                ", " kkkkkkkkkkkkkk ", " kcbcccbcccbcckg", " kcnnccbcccbcckg",
    " kcnnccbcccbcckg", " kcnnccbcccbcckg", " kcnnccbcccbcckg", " kcnnccbcccbcckg",
    " kcnnccbcccbcckg", " kcnnccbcccbcckg", " kynnryyrryyrrkg", " kynnnnnnnyyrrkg",
    " kcnnnnnnncbcckg", " kcbcccbcccbcckg", " kkkkkkkkkkkkkkg", "  gggggggggggggg",
};

// Each drawing is paired with its edge length, which must equal both its row count and each row's
// length.
constexpr IconImage kImages[] = {{32, kLarge}, {16, kSmall}};

} // namespace

const IconResource kAppIcon = {IDR_MAINFRAME, kImages};
const std::span<const IconPaletteEntry> kAppIconPalette = kPalette;
