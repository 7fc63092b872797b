#include "dictionary/word_list_filter.h"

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

bool Keep(const std::string& word, const WordFilterOptions& options) {
    return !(options.dropAbbreviations && IsAbbreviation(word)) &&
           !(options.lettersOnly && !IsLettersOnly(word)) &&
           !(options.dropSingleLetters && word.size() == 1);
}

} // namespace

WordList FilterWordList(WordList words, const WordFilterOptions& options) {
    std::erase_if(words, [&](const std::string& word) { return !Keep(word, options); });
    if (options.upperCase) {
        for (std::string& word : words) {
            std::transform(word.begin(), word.end(), word.begin(),
                           [](char c) { return IsLower(c) ? char(c - 'a' + 'A') : c; });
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
