/*
 * Ranks the dictionary entries that are not words. Abbreviations take their list rank shifted by a
 * fixed cost. Phrases take the rounded mean of their words' ranks, adjusted for being a phrase and
 * for being tagged. RankedPhrases first rewrites the list's own ranks for headwords, so the phrase
 * ranks it then computes already see that boost.
 */
#include "dictionary/entry_ranks.h"

#include "dictionary/rank_scale.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

Phrases RankedAbbreviations(const RankedWordList& list) {
    Phrases entries;
    for (std::size_t i = 0; i < list.abbreviations.size(); ++i) {
        // The clamp keeps the rank between 1 and kLowestRank, so it fits a byte and never becomes
        // 0, the value for unknown.
        entries.push_back({list.abbreviations[i],
                           static_cast<std::uint8_t>(std::clamp(
                               list.abbreviationRanks[i] + kAbbreviationCost, 1L, kLowestRank)),
                           0});
    }
    return entries;
}

Phrases RankedPhrases(RankedWordList& list, const std::map<std::string, std::size_t>& tagged,
                      const std::unordered_set<std::string>& headwords) {
    constexpr long kRarest = 100;
    constexpr long kPhraseCost = 5;
    constexpr long kTaggedGain = 10;
    constexpr int kHeadwordGain = 10;
    for (std::size_t i = 0; i < list.words.size() && i < list.ranks.size(); ++i) {
        // Only ranks above ten are lowered, so a boosted rank stays at least 1.
        if (list.ranks[i] > kHeadwordGain && headwords.contains(list.words[i])) {
            list.ranks[i] = static_cast<std::uint8_t>(list.ranks[i] - kHeadwordGain);
        }
    }
    std::unordered_map<std::string_view, std::uint8_t> rankOf;
    for (std::size_t i = 0; i < list.words.size(); ++i) {
        // emplace keeps the first rank of a repeated word; a word with no rank is stored as 0 and
        // is scored below as the rarest.
        rankOf.emplace(list.words[i], i < list.ranks.size() ? list.ranks[i] : 0);
    }
    Phrases phrases;
    phrases.reserve(tagged.size());
    for (const auto& [text, senses] : tagged) {
        long sum = 0;
        long words = 0;
        // The loop runs once per space-separated word and at least once, so words is never 0. An
        // empty text or a doubled space gives an empty word, which scores as the rarest.
        for (std::size_t start = 0; start <= text.size(); ++words) {
            const std::size_t end = std::min(text.find(' ', start), text.size());
            const auto rank = rankOf.find(std::string_view(text).substr(start, end - start));
            sum += rank == rankOf.end() || rank->second == 0 ? kRarest : rank->second;
            start = end + 1;
        }
        // Rounded mean: ranks 20, 30 and 100 give (150 + 1) / 3 = 50, plus 5 is 55, or 45 when
        // tagged.
        const long rank = (sum + words / 2) / words + kPhraseCost - (senses != 0 ? kTaggedGain : 0);
        phrases.push_back({text, static_cast<std::uint8_t>(std::clamp(rank, 1L, 254L)), 0});
    }
    return phrases;
}
