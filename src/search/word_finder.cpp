#include "search/word_finder.h"

WordPattern WordPattern::FromQuery(std::string_view query) {
    std::string pattern(query);
    for (char& c : pattern) {
        if (c == '?' || c == '.' || c == '_') {
            c = ' ';
        } else if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return WordPattern(std::move(pattern));
}

WordList FindMatchingWords(const WordList& words, const WordPattern& pattern) {
    struct Collect : WalkSteps {
        WordList matches;
        void OnResult(const std::string& word) { matches.push_back(word); }
    } collect;
    FindMatchingWords(words, pattern, collect);
    return std::move(collect.matches);
}
