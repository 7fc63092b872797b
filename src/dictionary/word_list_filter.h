#pragma once

// Turns a plain word list, such as a spelling dictionary, into one that crossword searches can
// use: capitals only, no abbreviations, no duplicates. Each step is optional.

#include "dictionary/word_list.h"

struct WordFilterOptions {
    bool dropAbbreviations = false; // words written entirely in capitals, as given
    bool lettersOnly = false;       // words of the letters A-Z and a-z only
    bool dropSingleLetters = false; // words of one character
    bool upperCase = false;         // a-z become A-Z
    bool unique = false;            // later repeats of a word go
    bool sorted = false;            // byte order
};

// The options that make the default dictionary.
constexpr WordFilterOptions kCrosswordFilter{true, true, true, true, true, true};

WordList FilterWordList(WordList words, const WordFilterOptions& options);
