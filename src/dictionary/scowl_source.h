#pragma once

// A crossword dictionary made from a SCOWL tree (Debian's scowl package keeps one in
// /usr/share/dict/scowl): word lists named SPELLING-CATEGORY.SIZE, UTF-8, one word a line. It
// takes the English, American and British words up to a size, and the capitalised words and
// proper names up to another, never what comes only from the abbreviations (kept apart, up to a
// size of their own), contractions, Roman numerals or hacker jargon; folds accents, writes
// capitals, and keeps only words of A-Z with a vowel (but for the real words without one). Each
// word's rank is the smallest size level it appears at: how common it is.

#include "base/problem.h"
#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

// The defaults make Letterloom's own dictionary, chosen by measuring how many answers of
// published crosswords it holds against how far they fall in --sort common.
struct ScowlOptions {
    int wordsSize = 80; // words of the size levels up to this one (10 to 95)
    int namesSize = 95; // capitalised words and proper names up to this one
    bool names = true;  // whether capitalised words and proper names come in at all
    int variants = 2;   // spelling variants: 0 none, 1 common, 2 less common, 3 seldom used
    // Short words, the staples of crossword fill (ALAI, EDE, OPRY), up to a larger size: words
    // and names of at most shortLength letters come up to shortSize (0: no more than the rest).
    int shortSize = 95;
    int shortLength = 6;
    // Abbreviations grids use (RSVP, TLC, ASAP) up to this size (0: none). They are no words:
    // they come apart from the word list, a class of their own.
    int abbreviationsSize = 95;
};

struct ScowlReport {
    std::size_t filesRead = 0;
    std::size_t entriesRead = 0;
    std::size_t unmappedCharacters = 0; // characters that neither fold nor fit the character set
    std::map<std::string, std::size_t> wordsByCategory; // each word under its commonest category
};

struct RankedWordList {
    WordList words; // sorted in byte order, no repeats
    WordRanks ranks;
    // The abbreviations that are no word of the list or that the lists write in capitals (PTA),
    // as grids write them (capitals A-Z, stops dropped: RSVP, ETAL), sorted, no repeats, with the
    // size level each first appears at.
    WordList abbreviations;
    WordRanks abbreviationRanks;
};

// The problem when directory holds no SCOWL word list, or a list in it cannot be read.
Outcome<RankedWordList> ReadScowlTree(const std::filesystem::path& directory,
                                      const ScowlOptions& options, ScowlReport& report);
