#pragma once

// The word finder for a pattern of several words (C?T D?G, --enum 3,4): first the entries that fit
// the whole pattern by themselves (a dictionary entry with spaces), then every choice of a word a
// place, in the results dialog's order, that together hold the letters the pattern requires.

#include "search/query_pattern.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The dictionary's words, as views.
using WordViews = std::vector<std::string_view>;

// Hands each answer, as the indices of its words, to emit; stops when emit returns false.
void ForEachAnswer(const QueryPattern& pattern, const WordViews& words,
                   const std::function<bool(const std::vector<std::uint32_t>&)>& emit);
