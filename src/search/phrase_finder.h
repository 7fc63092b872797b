#pragma once

// The word finder for a pattern of several words (C?T D?G, --enum 3,4): first the entries that fit
// the whole pattern by themselves (a dictionary entry with spaces), then every choice of a word a
// place, in the results dialog's order, that together hold the letters the pattern requires.
// A place of one letter also takes the one-letter words A and I, and the letter the pattern
// gives there (T-SHIRT, MIDDLE C), whether or not the dictionary lists them; an answer takes at
// least one word the dictionary lists.

#include "search/query_pattern.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The dictionary's words, as views.
using WordViews = std::vector<std::string_view>;

// An answer's word: a dictionary word, or a one-letter word, numbered after the dictionary's.
[[nodiscard]] std::string_view AnswerWord(const WordViews& words, std::uint32_t index);
// An answer's words with a space between them, into spelt (cleared first).
void SpellAnswer(const WordViews& words, const std::vector<std::uint32_t>& answer,
                 std::string& spelt);
[[nodiscard]] inline bool IsOneLetterWord(const WordViews& words, std::uint32_t index) {
    return index >= words.size();
}

// The words each place of a pattern of several words takes, in the results dialog's order, one-
// letter words among them, those with a forbidden letter left out; empty when a place takes none.
std::vector<std::vector<std::uint32_t>> PlaceChoices(const QueryPattern& pattern,
                                                     const WordViews& words);

// Hands each answer, as the indices of its words, to emit; stops when emit returns false.
void ForEachAnswer(const QueryPattern& pattern, const WordViews& words,
                   const std::function<bool(const std::vector<std::uint32_t>&)>& emit);
