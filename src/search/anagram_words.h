#pragma once

// The words an anagram of some letters can use, taken from a dictionary file's records where they
// lie, once for each set of letters: every word whose letters all occur among the letters, each
// at least as often, in list order and with its rank. The walk and its sorts then hold a few
// strings, and nothing is held for the hundreds of thousands of words that cannot take part.

#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"

#include <string_view>

struct AnagramWords {
    WordList words;
    WordRanks ranks;           // empty when the dictionary records none
    bool inOrder = false;      // the words in strictly rising byte order
    bool capitalsOnly = false; // the words written in the capitals A to Z alone
    // Of the whole file: how many words it holds (empty records left out), and whether it
    // records their ranks.
    std::size_t listed = 0;
    bool ranked = false;
};

// dictionary: a whole dictionary file's bytes. A damaged file throws as DecodeWordList does.
AnagramWords WordsOfLetters(std::string_view dictionary, std::string_view letters);
