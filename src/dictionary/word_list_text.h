#pragma once

// Reads a plain word list, one word a line, as people make them: Unix or Windows line ends, a
// last line with or without its line end.

#include "dictionary/word_list.h"

#include <string_view>

// Appends each line of text to words.
void AppendWordListLines(std::string_view text, WordList& words);
