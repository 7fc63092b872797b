#include "dictionary/accent_folding.h"

#include <array>

namespace {

// U+00C0 to U+00FF; '*' marks the two signs that are not letters (× and ÷).
constexpr std::string_view kLatin1 =
    "AAAAAA*CEEEEIIII*NOOOOO*OUUUUY**aaaaaa*ceeeeiiii*nooooo*ouuuuy*y";
// U+0100 to U+017F, one plain letter each, except the ligatures IJ and OE, marked '*'.
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**RrRrRrSsSs"
    "SsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(kLatin1.size() == 0x40);
static_assert(kLatinExtendedA.size() == 0x80);

} // namespace

std::string_view FoldedLetters(char32_t codePoint) {
    switch (codePoint) {
    case U'Æ':
        return "AE";
    case U'æ':
        return "ae";
    case U'Ð':
        return "D";
    case U'ð':
        return "d";
    case U'Þ':
        return "TH";
    case U'þ':
        return "th";
    case U'ß':
        return "ss";
    case U'Ĳ':
        return "IJ";
    case U'ĳ':
        return "ij";
    case U'Œ':
        return "OE";
    case U'œ':
        return "oe";
    case U'ƒ':
        return "f";
    case U'×':
    case U'÷':
        return {};
    default:
        break;
    }
    if (codePoint >= 0xC0 && codePoint <= 0xFF) {
        return kLatin1.substr(codePoint - 0xC0, 1);
    }
    if (codePoint >= 0x100 && codePoint <= 0x17F) {
        return kLatinExtendedA.substr(codePoint - 0x100, 1);
    }
    return {};
}
