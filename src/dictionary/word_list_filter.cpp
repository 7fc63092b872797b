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

bool IsAbbreviation(const std::string& word) {
    return !word.empty() && std::none_of(word.begin(), word.end(), IsLower) &&
           std::any_of(word.begin(), word.end(), IsUpper);
}

bool IsLettersOnly(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return IsUpper(c) || IsLower(c); });
}

bool HasVowel(std::string_view word) {
    return word.find_first_of("AEIOUYaeiouy") != std::string_view::npos;
}

bool IsRealVowellessWord(std::string_view word) {
    std::string capitals(word);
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

bool IsCrosswordWord(std::string_view word) {
    return word.size() >= 2 && std::all_of(word.begin(), word.end(), IsUpper) &&
           (HasVowel(word) || IsRealVowellessWord(word));
}

WordList FilterWordList(WordList words, const WordFilterOptions& options) {
    std::erase_if(words, [&](const std::string& word) { return !Keep(word, options); });
    if (options.upperCase) {
        for (std::string& word : words) {
            std::transform(word.begin(), word.end(), word.begin(), ToUpperWindows1252);
        }
    }
    if (options.sorted) {
        std::sort(words.begin(), words.end());
    }
    if (options.unique) {
        if (options.sorted) {
            words.erase(std::unique(words.begin(), words.end()), words.end());
        } else {
            std::unordered_set<std::string> seen;
            std::erase_if(words,
                          [&](const std::string& word) { return !seen.insert(word).second; });
        }
    }
    return words;
}
