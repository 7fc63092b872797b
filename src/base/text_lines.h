#pragma once

// How DrawText breaks a text into lines in its word-break mode: between words, wherever the next
// word would pass the right edge, a word wider than the box standing on a line of its own, and
// at every line break in the text. Plain C++ over a measuring function, so that the arithmetic
// can be checked without a display.

#include <functional>
#include <string_view>
#include <vector>

struct TextLine {
    std::string_view text; // without the spaces at its ends where it was broken
    int width = 0;
};

using TextMeasure = std::function<int(std::string_view)>;

std::vector<TextLine> BreakTextLines(std::string_view text, int width, const TextMeasure& measure);

// The whole text on one line.
std::vector<TextLine> SingleTextLine(std::string_view text, const TextMeasure& measure);
