#pragma once

// Turns a plain word list, such as a spelling dictionary, into one that crossword searches can
// use: capitals only, no abbreviations, no duplicates. Each step is optional. Words are in
// Windows-1252, the dictionary's character set.

#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"

#include <string_view>

struct WordFilterOptions {
    // Words written entirely in capitals, as given, where the list has lower-case words too: a
    // list written all in capitals keeps its words.
    bool dropAbbreviations = false;
    bool lettersOnly = false;       // words of the letters A-Z and a-z only
    bool dropSingleLetters = false; // words of one character
    bool upperCase = false;         // a-z become A-Z
    bool unique = false;            // later repeats of a word go
    bool sorted = false;            // byte order
    bool dropVowelless = false;     // words without A E I O U Y, but for the few real ones
};

// The filtering of a crossword dictionary made from a plain word list.
constexpr WordFilterOptions kCrosswordFilter{true, true, true, true, true, true, true};

// Whether a word in capitals may stand in a crossword dictionary: letters A-Z only, two of them
// at least, and a vowel (A E I O U Y) unless it is one of the real words without one.
bool IsCrosswordWord(std::string_view word);

// The capital of a Windows-1252 letter (accented letters included), or the byte itself.
char ToUpperWindows1252(char c);

WordList FilterWordList(WordList words, const WordFilterOptions& options);
// The same, each word's rank (when there are ranks) kept with it; of repeats, the commonest
// rank stays.
void FilterWordList(WordList& words, WordRanks& ranks, const WordFilterOptions& options);
