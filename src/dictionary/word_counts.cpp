#include "dictionary/word_counts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

WordCounts ParseWordCounts(std::string_view text, std::size_t& badLines) {
    WordCounts counts;
    badLines = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        const std::size_t gap = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, gap);
        const std::size_t digits =
            gap == std::string_view::npos ? line.size() : line.find_first_not_of(" \t", gap);
        const std::string_view number = line.substr(std::min(digits, line.size()));
        std::uint64_t count = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), count);
        if (word.empty() || !std::ranges::all_of(word, IsAsciiLetter) || number.empty() ||
            error != std::errc() || end != number.data() + number.size()) {
            ++badLines;
            continue;
        }
        std::string key(word);
        std::ranges::transform(key, key.begin(), AsciiUpper);
        // A sum past the counter's top stays at the top: a wrapped count would make a common
        // word rare.
        std::uint64_t& total = counts[key];
        total = count > UINT64_MAX - total ? UINT64_MAX : total + count;
    }
    return counts;
}

void BlendWordCounts(const WordList& words, WordRanks& ranks, const WordCounts& counts) {
    constexpr double kPerTenfold = 15.0;
    // A word the corpus lacks was never met in it: it counts as a count of none, or as ten
    // levels rarer than its size level where that is rarer still. (Counted as merely ten levels
    // rarer, SMOCKING came before SHOCKING and STALES before STALLS.)
    constexpr double kUncounted = 10.0;
    const bool unranked = ranks.empty();
    ranks.resize(words.size(), 0);
    std::string key;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (ranks[i] == 0 && !unranked) {
            continue;
        }
        key = words[i];
        std::ranges::transform(key, key.begin(), AsciiUpper);
        const auto found = counts.find(key);
        const double level = ranks[i];
        if (found == counts.end() && unranked) {
            continue; // a list without ranks leaves an uncounted word unknown
        }
        const double fromCount =
            found == counts.end()
                ? std::max(level + kUncounted, kRarestCountedRank)
                : kRarestCountedRank -
                      kPerTenfold * std::log10(static_cast<double>(found->second) + 1.0);
        const double blended = unranked ? fromCount : (level + fromCount) / 2.0;
        ranks[i] = static_cast<std::uint8_t>(std::clamp(std::lround(blended), 1L, kLowestRank));
    }
}
