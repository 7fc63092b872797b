#pragma once

// Reads a plain word list, one word a line, as people make them: UTF-8 with or without a
// byte-order mark (or Windows-1252 when the text is not valid UTF-8), Unix or Windows line ends,
// a last line with or without its line end. Words come out in the dictionary's 8-bit character
// set, Windows-1252.

#include "dictionary/word_list.h"

#include <cstddef>
#include <string_view>

// Appends each line of text to words, byte for byte.
void AppendWordListLines(std::string_view text, WordList& words);

struct WordListTextOptions {
    bool foldAccents = false; // É becomes E, Æ becomes AE, ß becomes SS
};

struct WordListTextReport {
    bool windows1252 = false; // the text was not valid UTF-8 and was read as Windows-1252
    std::size_t unmapped = 0; // characters the character set lacks, each written as '?'
    std::size_t wordsWithUnmapped = 0;
};

// Appends each line of text to words, decoded into Windows-1252.
void AppendWordListText(std::string_view text, const WordListTextOptions& options,
                        WordListTextReport& report, WordList& words);

// Whether text is valid UTF-8: no stray bytes, overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(std::string_view text);
