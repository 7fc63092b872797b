#pragma once

// Letters with accents folded as crosswords fold them: É is E, Ç is C, Ñ is N, Æ is AE, Œ is OE,
// ß is SS, and so on through the Latin letters of Western and Central Europe.

#include <string_view>

// The plain letters that stand for codePoint, or an empty view when it is not an accented
// letter (plain letters and everything else are left to the caller).
std::string_view FoldedLetters(char32_t codePoint);
