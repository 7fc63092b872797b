#pragma once

// What a walk over the word list asks of its caller: one set of hooks for both searches, called
// at the points where a word-by-word walk performs its steps. The walk decides which words to
// examine and what is a result; the caller decides what a run does at each point (keeping a
// dialog live, collecting results, stopping early). A caller derives from WalkSteps and hides
// the hooks it needs.

#include <concepts>
#include <cstddef>
#include <string>

template <typename Hooks>
concept WalkHooks = requires(Hooks& hooks, const Hooks& seen, const std::string& result,
                             bool topLevel, std::size_t index) {
    // The word boundary, before each word examined: false ends the walk before that word.
    { hooks.BeforeWord() } -> std::same_as<bool>;
    // A result: the list's own entry for the word finder, the combination (each word followed
    // by a space) for the anagram walk. Only valid during the call.
    hooks.OnResult(result);
    // After the word at index was examined. topLevel is false for the words that the anagram
    // walk examines below its top level, whose progress step does not move.
    hooks.AfterWord(topLevel, index);
    // The count words up to lastIndex were passed over without being examined; a word-by-word
    // walk would have examined them, so progress and activity steps are owed for them.
    hooks.SkipWords(topLevel, index, index);
    // Whether the walk has been told to stop: checked where a walk leaves a level.
    { seen.Stopped() } -> std::same_as<bool>;
};

// Whether the hooks want the results alone. A walk then need not account for the words it would
// have examined on the way to no result, and may pass over whole branches that can lead nowhere.
template <typename Hooks> constexpr bool kResultsOnly = requires {
    requires Hooks::kResultsOnly;
};

// Hooks that do nothing and never stop: a caller's base.
struct WalkSteps {
    static bool BeforeWord() { return true; }
    static void OnResult(const std::string& /*result*/) {}
    static void AfterWord(bool /*topLevel*/, std::size_t /*index*/) {}
    static void SkipWords(bool /*topLevel*/, std::size_t /*lastIndex*/, std::size_t /*count*/) {}
    static bool Stopped() { return false; }
};

// A base for hooks that want the results alone.
struct ResultSteps : WalkSteps {
    static constexpr bool kResultsOnly = true;
};
