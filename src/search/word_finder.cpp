/*
 * Collects every match of a list in list order, walking with results-only hooks that never stop.
 */
#include "search/word_finder.h"

WordList FindMatchingWords(const WordList& words, const QueryPattern& pattern) {
    struct Collect : ResultSteps {
        WordList matches;
        void OnResult(const std::string& word) { matches.push_back(word); }
    } collect;
    FindMatchingWords(words, pattern, collect);
    return std::move(collect.matches);
}
