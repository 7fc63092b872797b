#pragma once

// How often words occur in a corpus, and the finer commonness ranks they give a dictionary. A
// counts file holds "WORD COUNT" a line (as SUBTLEX-US's counts of words in film subtitles are
// given); words are matched in capitals, letters only, and the counts of one word's spellings
// in different cases add up.
//
// A size level says little about which of 4,000 words of the commonest level is the likelier
// answer; a count does, but knows nothing of the names and short fill crosswords are full of.
// So a ranked word's new rank is the mean of its size level and a rank from its count,
// 100 - 15 log10(count + 1) (a word met a million times ranks 10, a word met once 95); a word
// the corpus lacks counts as one met none (100), or as ten levels rarer than its size level
// where that is rarer still: behind every word of its level that the corpus has met.

#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

using WordCounts = std::unordered_map<std::string, std::uint64_t>;

// The counts of text's lines; a line that is not a word of letters and a whole number is
// skipped and counted in badLines.
WordCounts ParseWordCounts(std::string_view text, std::size_t& badLines);

// Refines the ranks of words (one for each, 0 for unknown, which stays) with counts. Without
// ranks, words get ranks from their counts alone (0 for a word without one).
void BlendWordCounts(const WordList& words, WordRanks& ranks, const WordCounts& counts);
