#pragma once

// A read-only multi-line edit's text shown as an outline: headings in bold, and each line that
// wraps continued right of its label ("1. (noun) ") rather than under it. What the edit holds
// and what is copied from it stay the plain text.

#include <cstddef>
#include <vector>

class CWnd;

// How one line of the text is shown.
struct OutlineLine {
    bool heading = false;    // in bold
    std::size_t hanging = 0; // the characters at its start whose width its wrapped lines stand in
};

// Shows the edit's current text with its lines as given; lines beyond those given stay plain.
void AfxShowOutline(CWnd& edit, const std::vector<OutlineLine>& lines);
