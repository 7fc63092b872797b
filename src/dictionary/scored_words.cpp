/*
 * Splits a trailing ";" and whole-number score off each word in place and keeps one rank per word,
 * index for index.
 */
#include "dictionary/scored_words.h"

#include <algorithm>
#include <charconv>

std::size_t TakeScores(WordList& words, WordRanks& ranks) {
    constexpr auto kBestScore = static_cast<long>(kRarestCountedRank);
    WordRanks taken(words.size(), 0);
    std::size_t scored = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string& word = words[i];
        // The last semicolon splits the word from its score, so "A;B;50" leaves "A;B".
        const std::size_t semicolon = word.rfind(';');
        if (semicolon == std::string::npos || semicolon == 0 || semicolon + 1 == word.size()) {
            continue;
        }
        long score = 0;
        const char* first = word.data() + semicolon + 1;
        const char* last = word.data() + word.size();
        const auto [end, error] = std::from_chars(first, last, score);
        // Trailing text, or a sign such as "+5", fails the parse and leaves the word whole.
        if (error != std::errc() || end != last) {
            continue;
        }
        word.erase(semicolon);
        // A score of 60 gives kBestScore - 60; a score above kBestScore clamps to 1.
        taken[i] = static_cast<std::uint8_t>(std::clamp(kBestScore - score, 1L, kLowestRank));
        ++scored;
    }
    if (scored != 0) {
        ranks = std::move(taken);
    }
    return scored;
}
