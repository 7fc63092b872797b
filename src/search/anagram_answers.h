#pragma once

// The answers anagram lists for a set of letters: with a pattern, the dictionary's phrases of
// exactly those letters that fit it; then the combinations of its words, each in the form the
// pattern asks (every order of the words that fits a pattern with breaks; the letters, laid out
// in order, fitting one without), and none a phrase gave already. In the results dialog's order,
// or the commonest first; with a limit, the first of that whole order.

#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"
#include "search/anagram_search.h"
#include "search/phrase_matches.h"
#include "search/query_pattern.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

struct AnagramQuery {
    const WordList* words = nullptr;
    const WordRanks* ranks = nullptr;       // empty when the dictionary records none
    const QueryPattern* pattern = nullptr;  // none: any combination
    const PhraseMatches* phrases = nullptr; // with a pattern: an answer may be one of them
    AnagramOptions options;
    bool common = false; // the commonest first
    // Among capitals and spaces alone the results dialog's order is byte order, which compares
    // a word at a time; and a walk of a list in strictly rising byte order finds its results in
    // that order.
    bool capitalsOnly = false;
    bool listInOrder = false;
};

// Writes the answers for the letters (capitals, within AnagramWalk's limits) to out, a line each,
// and counts them in found. False, with errno set, when a temporary file for sorting them failed.
bool ListAnagrams(std::string_view letters, const AnagramQuery& query, std::FILE* out,
                  std::size_t& found);

// The single words that some of the letters make: longest first (the commonest first with
// common), then as the dialog sorts; at most options.limit of them.
std::vector<std::uint32_t> WordsWithinRanked(std::string_view letters, const AnagramQuery& query);
