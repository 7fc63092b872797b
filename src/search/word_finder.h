#pragma once

// The word finder: which entries of the word list fit a pattern of known letters. The dialog's
// letter boxes and the command line's patterns are both a QueryPattern; this walk examines every
// word of a list in turn (the dialog's run), record_finder.h walks a dictionary file's records
// where they lie (the command line's), and phrase_finder.h puts words together for a pattern of
// several words. Each walk calls its caller's hooks (walk_hooks.h) and leaves to them what a run
// does at each word.

#include "dictionary/word_list.h"
#include "search/query_pattern.h"
#include "search/walk_hooks.h"

#include <string_view>

// Whether a dictionary entry is an answer by itself.
inline bool FitsWhole(const QueryPattern& pattern, std::string_view entry) {
    return (pattern.WordCount() != 1 || pattern.MayMatch(entry)) && pattern.MatchesPhrase(entry) &&
           pattern.HoldsRequiredLetters(entry);
}

// Examines every word from the first to the last, each at the top level; a match is handed to
// OnResult as the list's own entry. Never passes words over.
template <WalkHooks Hooks>
void FindMatchingWords(WordListView words, const QueryPattern& pattern, Hooks& hooks) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!hooks.BeforeWord()) {
            return;
        }
        const std::string& word = words[i];
        if (FitsWhole(pattern, word)) {
            hooks.OnResult(word);
        }
        hooks.AfterWord(true, i);
    }
}

// Every match in list order, for callers that need no per-word steps.
WordList FindMatchingWords(const WordList& words, const QueryPattern& pattern);
