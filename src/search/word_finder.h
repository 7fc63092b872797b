#pragma once

// The word finder's matching: which words of the list have the pattern's length and agree with
// every known letter of it. The walk calls its caller's hooks before each word, at each match
// and after each word, and leaves to them what a run does there (keeping a dialog live,
// collecting results, stopping early).

#include "dictionary/word_list.h"
#include "search/walk_hooks.h"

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

// Examines every word from the first to the last, each at the top level; a match is handed to
// OnResult as the list's own entry. Never passes words over.
template <WalkHooks Hooks>
void FindMatchingWords(WordListView words, const WordPattern& pattern, Hooks& hooks) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!hooks.BeforeWord()) {
            return;
        }
        const std::string& word = words[i];
        if (pattern.Matches(word)) {
            hooks.OnResult(word);
        }
        hooks.AfterWord(true, i);
    }
}

// Every match in list order, for callers that need no per-word steps.
WordList FindMatchingWords(const WordList& words, const WordPattern& pattern);
