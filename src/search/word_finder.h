#pragma once

// The word finder's matching: which words of the list have the pattern's length and agree with
// every known letter of it. The walk calls its caller's hooks before each word, at each match
// and after each word, and leaves to them what a run does there (keeping a dialog live,
// collecting results, stopping early).

#include "dictionary/word_list.h"

#include <string>
#include <string_view>

class WordPattern {
public:
    // A space in the pattern stands for any character; every other character matches only the
    // same byte.
    explicit WordPattern(std::string pattern) : m_pattern(std::move(pattern)) {}

    // A pattern typed on the command line: '?', '.', '_' and ' ' for an unknown letter, letters
    // matched as capitals.
    static WordPattern FromQuery(std::string_view query);

    [[nodiscard]] bool Matches(std::string_view word) const {
        if (word.size() != m_pattern.size()) {
            return false;
        }
        for (std::size_t k = 0; k < word.size(); ++k) {
            if (m_pattern[k] != ' ' && m_pattern[k] != word[k]) {
                return false;
            }
        }
        return true;
    }

    [[nodiscard]] const std::string& Text() const { return m_pattern; }

private:
    std::string m_pattern;
};

// Hooks: bool BeforeWord(index) (false ends the walk before that word), void OnMatch(index,
// word), void AfterWord(index). Words are visited by index from the first to the last.
template <typename Hooks>
void FindMatchingWords(WordListView words, const WordPattern& pattern, Hooks&& hooks) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!hooks.BeforeWord(i)) {
            return;
        }
        const std::string& word = words[i];
        if (pattern.Matches(word)) {
            hooks.OnMatch(i, word);
        }
        hooks.AfterWord(i);
    }
}

// Every match in list order, for callers that need no per-word steps.
WordList FindMatchingWords(const WordList& words, const WordPattern& pattern);
