#pragma once

// The answers of several words to a pattern, commonest first, found best-first instead of
// listing them all and sorting: each place's words sorted by their cost, and a frontier of the
// cheapest choices not yet given, so that the first N of millions cost about N steps. The order
// is that of sorting every answer by its cost, equals kept in the results dialog's order.

#include "dictionary/word_ranks.h"
#include "search/phrase_finder.h"
#include "search/query_pattern.h"

#include <cstdint>
#include <functional>
#include <vector>

// What a word costs in the commonest-first order, the likeliest lowest: its rank (10 the
// commonest), and as much again as a common word, so that fewer and commoner words come first.
// A phrase of the dictionary counts as one word.
inline constexpr unsigned kWordCost = 20;
[[nodiscard]] unsigned WordCost(const WordViews& words, const WordRanks& ranks,
                                std::uint32_t index);
[[nodiscard]] inline unsigned PhraseCost(std::uint8_t rank) {
    return (rank != 0 ? rank : kUnrankedSortKey) + kWordCost;
}

// Hands each answer of two or more words (the indices of its words) and its cost to emit,
// cheapest first, until emit returns false or none is left. Answers of one-letter words alone,
// and those without the pattern's required letters, are passed over (a pattern that requires
// letters is better walked whole: most choices lack them).
void ForEachAnswerCommonestFirst(
    const QueryPattern& pattern, const WordViews& words, const WordRanks& ranks,
    const std::function<bool(const std::vector<std::uint32_t>&, unsigned)>& emit);
