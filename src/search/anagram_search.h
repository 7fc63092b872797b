#pragma once

// The anagram search: every combination of words of the list that together use exactly the
// given letters, each letter once, a word possibly repeated, and a letter A or I left over
// counted as a final word. Results come depth first, the words of each in list order, each
// word followed by one space.
//
// The walk gives the results, counts and steps of trying every word of the list at every
// level, but only examines the words that can still fit: a candidate list built once from the
// letters, filtered again at each level. The words it passes over it reports in bulk, so that
// a caller's progress and activity end where a word-by-word walk's would. Everything a run does
// at a word (keeping a dialog live, stopping on Cancel) is left to the caller's hooks.

#include "dictionary/word_list.h"
#include "search/walk_hooks.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a command-line search may ask beyond the dialog's search; the defaults ask nothing.
struct AnagramOptions {
    std::size_t maxWords = 0;  // results of at most this many words (0: any)
    std::size_t minLength = 0; // words of at least this length, a lone A or I still allowed
    std::string contains;      // results that include this word (empty: any)
    std::size_t limit = 0;     // stop after this many results (0: all)
};

// Walks the list with the hooks of walk_hooks.h: BeforeWord at each word examined, OnResult at
// each combination, AfterWord after each word examined (topLevel for the words of the first
// level, whose progress step moves), SkipWords for the words passed over in bulk.
class AnagramWalk {
public:
    AnagramWalk(WordListView words, std::string_view letters, AnagramOptions options = {});

    template <WalkHooks Hooks> void Run(Hooks& hooks);

    // The most letters, and the most different letters, a search can take. Beyond them the walk
    // finds nothing, which would be a wrong answer: callers refuse such letters.
    static constexpr std::size_t kMaxLetters = 127;
    static constexpr std::size_t kMaxDistinctLetters = 32;
    [[nodiscard]] static bool WithinLimits(std::string_view letters);

    // How many list words could take part at all.
    [[nodiscard]] std::size_t CandidateCount() const { return m_candidates.size(); }

private:
    // Letter counts, one byte lane per distinct letter of the search (at most 32, each count
    // below 128, so that a lane never borrows from the next).
    static constexpr int kLanes = static_cast<int>(kMaxDistinctLetters);
    struct Counts {
        std::array<std::uint64_t, 4> words{};
    };
    struct Candidate {
        std::uint32_t index;
        std::uint32_t length;
        Counts counts;
    };

    // Whether every lane of word is at most that of left: a lane that would borrow clears its
    // guard bit. Only the words that hold lanes are looked at.
    [[nodiscard]] bool Fits(const Counts& word, const Counts& left) const {
        constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
        std::uint64_t borrowed = ~((left.words[0] | kHigh) - word.words[0]) & kHigh;
        if (m_laneWords > 1) {
            borrowed |= ~((left.words[1] | kHigh) - word.words[1]) & kHigh;
            if (m_laneWords > 2) {
                borrowed |= ~((left.words[2] | kHigh) - word.words[2]) & kHigh;
                borrowed |= ~((left.words[3] | kHigh) - word.words[3]) & kHigh;
            }
        }
        return borrowed == 0;
    }
    static Counts Minus(const Counts& left, const Counts& word) {
        Counts rest;
        for (std::size_t i = 0; i < 4; ++i) {
            rest.words[i] = left.words[i] - word.words[i];
        }
        return rest;
    }

    bool ToCounts(std::string_view text, Counts& counts) const;
    // The lone letter A or I that these counts hold, or 0.
    [[nodiscard]] char LoneLetter(const Counts& left, std::size_t total) const;

    // What placing a word at the end of the phrase led to.
    enum class Placed {
        Result,   // the phrase uses every letter: a combination
        Deeper,   // letters are left and the next level may use them
        DeadEnd,  // the next level could only pass over its words
        Unwanted, // a combination, but not one the options ask for
    };
    struct Placement {
        Placed outcome;
        Counts rest;
        std::size_t restTotal;
        bool containsTaken;
    };
    // Appends the candidate (and a lone A or I that would be left) to the phrase.
    Placement PlaceWord(const Candidate& candidate, const Counts& left, std::size_t total,
                        bool containsTaken);
    // The candidates from position k on that fit what is left, in the storage of that level.
    std::span<const Candidate> NextLevel(std::size_t depth, std::span<const Candidate> candidates,
                                         std::size_t k, const Counts& rest, std::size_t restTotal);

    template <WalkHooks Hooks>
    void Search(Hooks& hooks, std::size_t depth, std::span<const Candidate> candidates,
                std::size_t start, const Counts& left, std::size_t total, bool containsTaken);

    WordListView m_words;
    std::size_t m_count; // the number of words in the view
    AnagramOptions m_options;
    std::array<int, 256> m_lane{};
    std::size_t m_laneWords = 4; // the words of Counts that hold lanes
    int m_laneA = -1;
    int m_laneI = -1;
    bool m_valid = true; // false: no letters, or more distinct letters than lanes
    Counts m_letters;
    std::size_t m_letterTotal = 0;
    std::vector<Candidate> m_candidates;
    // The candidates of each deeper level, one vector a level, sized once for the deepest
    // possible walk (a word a letter) before it starts: a level's candidates never move while a
    // deeper level reads them.
    std::vector<std::vector<Candidate>> m_levels;
    std::string m_phrase;
    std::size_t m_phraseWords = 0;
    std::size_t m_results = 0;
    std::size_t m_containsLast = 0; // the last list index of the contains word
    bool m_containsInList = false;
    bool m_limitReached = false;
};

template <WalkHooks Hooks> void AnagramWalk::Run(Hooks& hooks) {
    m_phrase.clear();
    m_phraseWords = 0;
    m_results = 0;
    m_limitReached = false;
    if (!m_valid) {
        // No word can fit: every word of the list is passed over.
        if (m_count != 0) {
            hooks.SkipWords(true, m_count - 1, m_count);
        }
        return;
    }
    Search(hooks, 0, m_candidates, 0, m_letters, m_letterTotal, m_options.contains.empty());
}

template <WalkHooks Hooks>
void AnagramWalk::Search(Hooks& hooks, std::size_t depth, std::span<const Candidate> candidates,
                         std::size_t start, const Counts& left, std::size_t total,
                         bool containsTaken) {
    const bool topLevel = depth == 0;
    const std::size_t phraseLength = m_phrase.size();
    const std::size_t phraseWords = m_phraseWords;
    std::size_t next = start; // the first word not yet accounted for

    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const Candidate& candidate = candidates[k];
        if (hooks.Stopped() || m_limitReached) {
            return;
        }
        if (candidate.index > next) {
            hooks.SkipWords(topLevel, candidate.index - 1, candidate.index - next);
        }
        m_phrase.resize(phraseLength);
        m_phraseWords = phraseWords;
        if (!hooks.BeforeWord()) {
            return;
        }
        const Placement placed = PlaceWord(candidate, left, total, containsTaken);
        switch (placed.outcome) {
        case Placed::Result:
            hooks.OnResult(m_phrase);
            m_limitReached = m_options.limit != 0 && ++m_results >= m_options.limit;
            break;
        case Placed::Deeper:
            Search(hooks, depth + 1, NextLevel(depth, candidates, k, placed.rest, placed.restTotal),
                   candidate.index, placed.rest, placed.restTotal, placed.containsTaken);
            break;
        case Placed::DeadEnd:
            hooks.SkipWords(false, m_count - 1, m_count - candidate.index);
            break;
        case Placed::Unwanted:
            break;
        }
        hooks.AfterWord(topLevel, candidate.index);
        next = candidate.index + 1;
    }
    if (!hooks.Stopped() && !m_limitReached && next < m_count) {
        hooks.SkipWords(topLevel, m_count - 1, m_count - next);
    }
}

// Every result in the order found, for callers that need no per-word steps.
WordList FindAnagrams(const WordList& words, std::string_view letters,
                      const AnagramOptions& options = {});
