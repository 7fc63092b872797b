/*
 * Filters, capitalises, sorts and dedupes Windows-1252 word lists, keeping ranks in step with
 * their words. FilterWordList collects the indices of the words Keep accepts, then reorders and
 * thins those indices. Only then does it move the words and ranks out, so each rank stays paired
 * with its word throughout. The letter tests are ASCII only, apart from ToUpperWindows1252.
 */
#include "dictionary/word_list_filter.h"

#include "dictionary/vowelless_words.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

// True for "PTA" and also for "3M": no small letter and at least one capital. "123" is false.
bool IsAbbreviation(const std::string& word) {
    return !word.empty() && std::none_of(word.begin(), word.end(), IsLower) &&
           std::any_of(word.begin(), word.end(), IsUpper);
}

bool IsLettersOnly(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return IsUpper(c) || IsLower(c); });
}

// Y counts as a vowel; accented vowels do not, since they lie outside ASCII.
bool HasVowel(std::string_view word) {
    return word.find_first_of("AEIOUYaeiouy") != std::string_view::npos;
}

bool IsRealVowellessWord(std::string_view word) {
    std::string capitals(word);
    // Capitalising first lets "hmm" match "HMM".
    std::transform(capitals.begin(), capitals.end(), capitals.begin(), ToUpperWindows1252);
    return std::find(kVowellessWords.begin(), kVowellessWords.end(), capitals) !=
           kVowellessWords.end();
}

bool Keep(const std::string& word, const WordFilterOptions& options) {
    return !(options.dropAbbreviations && IsAbbreviation(word)) &&
           !(options.lettersOnly && !IsLettersOnly(word)) &&
           !(options.dropSingleLetters && word.size() == 1) &&
           !(options.dropVowelless && !HasVowel(word) && !IsRealVowellessWord(word));
}

} // namespace

char ToUpperWindows1252(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0xE0 to 0xFE shift down 0x20 to their capitals, as in Latin-1, and 0xF7 stays as it
    // is.
    if (IsLower(c) || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<char>(byte - 0x20);
    }
    switch (byte) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return static_cast<char>(byte - 0x10);
    case 0xFF: // ÿ
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

// Only ASCII capitals pass, so a word must be capitalised and accent-folded first, and it needs at
// least two letters.
bool IsCrosswordWord(std::string_view word) {
    return word.size() >= 2 && std::all_of(word.begin(), word.end(), IsUpper) &&
           (HasVowel(word) || IsRealVowellessWord(word));
}

WordList FilterWordList(WordList words, const WordFilterOptions& options) {
    WordRanks none;
    FilterWordList(words, none, options);
    return words;
}

void FilterWordList(WordList& words, WordRanks& ranks, const WordFilterOptions& options) {
    // Ranks are padded with 0 (unknown) or trimmed so every index has one. Empty ranks mean none
    // and stay empty.
    if (!ranks.empty()) {
        ranks.resize(words.size(), 0);
    }
    // A list written all in capitals has no abbreviations to tell apart: its words stay.
    WordFilterOptions applied = options;
    applied.dropAbbreviations = options.dropAbbreviations &&
                                std::any_of(words.begin(), words.end(), [](const std::string& w) {
                                    return std::any_of(w.begin(), w.end(), IsLower);
                                });
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (Keep(words[i], applied)) {
            kept.push_back(i);
        }
    }
    // Capitalising before the sort and the dedup makes "cat" and "CAT" one word.
    if (options.upperCase) {
        for (const std::size_t i : kept) {
            std::transform(words[i].begin(), words[i].end(), words[i].begin(), ToUpperWindows1252);
        }
    }
    // A rank of 0 is unknown, and sorts after every known one.
    const auto rankOf = [&ranks](std::size_t i) {
        // 0x100 lies past any uint8_t rank.
        return ranks.empty() || ranks[i] == 0 ? 0x100U : static_cast<unsigned>(ranks[i]);
    };
    if (options.sorted) {
        // The sort is stable, so equal words of equal rank keep their file order.
        std::stable_sort(kept.begin(), kept.end(), [&](std::size_t a, std::size_t b) {
            return words[a] != words[b] ? words[a] < words[b] : rankOf(a) < rankOf(b);
        });
    }
    if (options.unique) {
        // The first of each word stays: once sorted, the one with the best rank.
        std::unordered_set<std::string_view> seen;
        // Without sorting, the file's first occurrence stays. seen holds views of words, which
        // stay unmoved until after this step.
        std::erase_if(kept, [&](std::size_t i) { return !seen.insert(words[i]).second; });
    }
    WordList keptWords;
    WordRanks keptRanks;
    keptWords.reserve(kept.size());
    for (const std::size_t i : kept) {
        keptWords.push_back(std::move(words[i]));
        // Ranks are copied only when given, so a list without ranks is left with empty ranks.
        if (!ranks.empty()) {
            keptRanks.push_back(ranks[i]);
        }
    }
    words = std::move(keptWords);
    ranks = std::move(keptRanks);
}
