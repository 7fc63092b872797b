#pragma once

// The entries of a dictionary file that fit a pattern, with how common each is: what a clue
// solver lists besides what the clue itself suggests, so that no word that fits the letters
// known is missing. A single-word pattern gives the words that fit, the phrases whose letters do
// (find's single-word answers) and the abbreviations that do (which find leaves out); a pattern of
// several words the phrases with its breaks, then combinations of words, up to a limit.

#include "dictionary/dictionary_reader.h"
#include "dictionary/phrase_block.h"
#include "dictionary/word_ranks.h"
#include "search/phrase_finder.h"
#include "search/query_pattern.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FittingEntry {
    std::string text;      // capitals, a space between a phrase's words
    std::uint8_t rank = 0; // the dictionary's commonness rank, 0 unknown
    // One of the abbreviations grids use (RSVP) and no word of the list.
    bool abbreviation = false;
    // As one of those abbreviations, a word's too (PTA): its list's rank plus kAbbreviationCost;
    // 0 when it is none.
    std::uint8_t abbreviationRank = 0;
    // A combination of the list's words that is no phrase of it (GRAND APART).
    bool combination = false;
};

// At most most entries: the commonest of a single-word pattern's, the combinations of words the
// ones left out for a pattern of several (the commonest kept). phrases is the
// dictionary's phrase block (PhraseBlock(DictionaryPhraseBlock(bytes))), checked once by the
// caller for all its searches. Decodes the image's words when the pattern has several. Throws as
// the dictionary's reader does when the file turns out damaged.
std::vector<FittingEntry> FittingEntries(WordImage& dictionary, const PhraseBlock& phrases,
                                         const QueryPattern& pattern, std::size_t most);
// A combination of words (the indices of its words, one-letter words numbered after the list's,
// as phrase_finder.h numbers them) as an entry: spelt with a space between its words, as rare
// as its rarest word and a word's cost rarer for each word past the first (as find's
// commonest-first order counts words), so that the dictionary's own phrase of as common words
// comes before a chance pairing (GRAND OPERA before GRAND APART), and an eighth of its other
// words' mean rank rarer again, so that of two with the same rarest word the one whose other words
// are commoner comes first (PEACHES AND CREAM before PEACHES ANA CREAM); unranked when its rarest
// word is.
FittingEntry CombinationEntry(const WordViews& words, const WordRanks& ranks,
                              const std::vector<std::uint32_t>& answer);
// The entries of exactly these letters (capitals, any order) that fit a pattern: the phrases,
// then the combinations of words, only the words those letters make taking part.
std::vector<FittingEntry> AnagramEntries(WordImage& dictionary, const PhraseBlock& phrases,
                                         const QueryPattern& pattern, std::string_view letters,
                                         std::size_t most);
