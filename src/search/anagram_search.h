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
#include "search/known_branches.h"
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

    // Branches of at most this many letters have their endings recorded, each at most this many
    // numbers long.
    static constexpr std::size_t kMostRecordedLetters = 7;
    static constexpr std::size_t kMostRecordedNumbers = 1 << 16;

    // The most letters, and the most different letters, a search can take. Beyond them the walk
    // finds nothing, which would be a wrong answer: callers refuse such letters.
    static constexpr std::size_t kMaxLetters = 127;
    static constexpr std::size_t kMaxDistinctLetters = 32;
    [[nodiscard]] static bool WithinLimits(std::string_view letters);

    // During OnResult: the list indices of the combination's words, without a lone letter.
    [[nodiscard]] std::span<const std::uint32_t> ResultWords() const {
        return std::span(m_path).first(m_resultWords);
    }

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
        std::uint32_t lanes; // a bit for each lane the word uses
        Counts counts;
    };
    // The candidates a level may still place, as positions in m_candidates, at [first, end) of
    // its storage, and for each of them the lanes that it and the members after it use between
    // them (kept only for a results-only walk, the one that reads them). The storage only grows,
    // and never while a deeper level reads a shallower one.
    struct Level {
        std::vector<std::uint32_t> members;
        std::vector<std::uint32_t> cover;
        std::size_t first = 0;
        [[nodiscard]] std::size_t size() const { return members.size() - first; }
        [[nodiscard]] std::uint32_t Member(std::size_t k) const { return members[first + k]; }
        [[nodiscard]] std::uint32_t Cover(std::size_t k) const { return cover[first + k]; }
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
    // The lanes a combination must still take from list words: every letter left but a single
    // A or I, which may be the lone letter.
    [[nodiscard]] std::uint32_t NeededLanes(const Counts& left) const;
    // Keeps the members of level from position from on that fit rest in deeper, with their
    // cover when it is wanted (only a results-only walk reads it).
    template <std::size_t LaneWords, bool WithCover>
    void Filter(const Level& level, std::size_t from, const Counts& rest, Level& deeper) const;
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
        char lone; // the A or I left over, or 0
    };
    // Puts the candidate at the depth's place in the path, and says whether a lone A or I
    // would be left.
    Placement PlaceWord(const Candidate& candidate, std::size_t depth, const Counts& left,
                        std::size_t total, bool containsTaken);
    // The combination of the path's words down to depth and the lone letter: each word followed
    // by a space.
    const std::string& Phrase(std::size_t depth, char lone);
    // The members of a level from position k on that fit what is left, in the storage of the
    // next level, with their cover when asked.
    template <bool WithCover>
    const Level& NextLevel(std::size_t depth, const Level& level, std::size_t k,
                           const Counts& rest);

    // A combination whose last word is at lastDepth of the path: handed on, counted, and added
    // to the endings being recorded.
    template <WalkHooks Hooks> void Emit(Hooks& hooks, std::size_t lastDepth, char lone);
    // Replays the known endings that start at a list index from on, their first word at depth.
    template <WalkHooks Hooks>
    void Replay(Hooks& hooks, std::size_t depth, const KnownBranches::Endings& endings,
                std::uint32_t from);

    // Walks the level below the candidate at position k of level for a results-only walk:
    // unless its letters cannot finish, or are known to make nothing or known endings from this
    // word on; recording what they make when there are few of them.
    template <WalkHooks Hooks>
    void DescendForResults(Hooks& hooks, std::size_t depth, const Level& level, std::size_t k,
                           const Placement& placed);

    // needed: NeededLanes(left), when only results are wanted.
    template <WalkHooks Hooks>
    void Search(Hooks& hooks, std::size_t depth, const Level& level, std::size_t start,
                const Counts& left, std::size_t total, bool containsTaken, std::uint32_t needed);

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
    // The candidates' counts again, packed: the lane words that hold lanes, for each in turn.
    std::vector<std::uint64_t> m_packedCounts;
    // The top level, then each deeper one, sized once for the deepest possible walk (a word a
    // letter) before it starts: a level's members never move while a deeper level reads them.
    std::vector<Level> m_levels;
    // What letters left made, when what a branch makes depends only on its letters and first
    // candidate (no limit on words, no word asked for).
    KnownBranches m_known;
    bool m_rememberBranches = false;
    // The endings being recorded, innermost last: for each, its letters, the list index it
    // starts from, the depth of its first word and what it has made so far.
    struct Recording {
        KnownBranches::Key letters;
        std::uint32_t from;
        std::size_t depth;
        std::vector<std::uint32_t> endings;
        bool overflowed;
    };
    std::vector<Recording> m_recordings;
    std::size_t m_recording = 0;       // how many of m_recordings are in use
    std::vector<std::uint32_t> m_path; // the list index of the word placed at each depth
    std::size_t m_resultWords = 0;
    // The last combination made: the path's first m_phraseWords words are still in it, word d
    // ending at m_phraseEnds[d].
    std::string m_phrase;
    std::vector<std::size_t> m_phraseEnds;
    std::size_t m_phraseWords = 0;
    std::size_t m_results = 0;
    std::size_t m_containsLast = 0; // the last list index of the contains word
    bool m_containsInList = false;
    bool m_limitReached = false;
};

template <WalkHooks Hooks> void AnagramWalk::Run(Hooks& hooks) {
    m_results = 0;
    m_phraseWords = 0;
    m_limitReached = false;
    if (!m_valid) {
        // No word can fit: every word of the list is passed over.
        if (m_count != 0) {
            hooks.SkipWords(true, m_count - 1, m_count);
        }
        return;
    }
    Search(hooks, 0, m_levels[0], 0, m_letters, m_letterTotal, m_options.contains.empty(),
           kResultsOnly<Hooks> ? NeededLanes(m_letters) : 0);
}

template <WalkHooks Hooks> void AnagramWalk::Emit(Hooks& hooks, std::size_t lastDepth, char lone) {
    m_resultWords = lastDepth + 1;
    hooks.OnResult(Phrase(lastDepth, lone));
    ++m_results;
    m_limitReached = m_options.limit != 0 && m_results >= m_options.limit;
    for (std::size_t r = 0; r < m_recording; ++r) {
        Recording& recording = m_recordings[r];
        const std::size_t words = lastDepth + 1 - recording.depth;
        if (recording.overflowed || recording.endings.size() + words + 2 > kMostRecordedNumbers) {
            recording.overflowed = true;
            continue;
        }
        recording.endings.push_back(static_cast<std::uint32_t>(words));
        recording.endings.push_back(static_cast<unsigned char>(lone));
        recording.endings.insert(recording.endings.end(),
                                 m_path.begin() + static_cast<std::ptrdiff_t>(recording.depth),
                                 m_path.begin() + static_cast<std::ptrdiff_t>(lastDepth + 1));
    }
}

template <WalkHooks Hooks>
void AnagramWalk::Replay(Hooks& hooks, std::size_t depth, const KnownBranches::Endings& endings,
                         std::uint32_t from) {
    // The endings come in the walk's order, their first words rising.
    for (std::size_t at = 0; at < endings.data.size();) {
        const std::uint32_t words = endings.data[at];
        const auto lone = static_cast<char>(endings.data[at + 1]);
        const std::span<const std::uint32_t> indices = endings.data.subspan(at + 2, words);
        at += 2 + words;
        if (indices.front() < from) {
            continue;
        }
        if (hooks.Stopped() || m_limitReached) {
            return;
        }
        std::copy(indices.begin(), indices.end(),
                  m_path.begin() + static_cast<std::ptrdiff_t>(depth));
        m_phraseWords = std::min(m_phraseWords, depth);
        Emit(hooks, depth + words - 1, lone);
    }
}

template <WalkHooks Hooks>
void AnagramWalk::DescendForResults(Hooks& hooks, std::size_t depth, const Level& level,
                                    std::size_t k, const Placement& placed) {
    const std::uint32_t from = m_candidates[level.Member(k)].index;
    const std::uint32_t restNeeded = NeededLanes(placed.rest);
    if ((restNeeded & ~level.Cover(k)) != 0) {
        return;
    }
    if (m_rememberBranches) {
        if (m_known.DeadFrom(placed.rest.words) <= from) {
            return;
        }
        const KnownBranches::Endings known = m_known.EndingsOf(placed.rest.words);
        if (known.from <= from) {
            Replay(hooks, depth + 1, known, from);
            return;
        }
    }
    const std::size_t found = m_results;
    const bool record =
        m_rememberBranches && placed.restTotal <= kMostRecordedLetters && m_known.HasRoom(0);
    if (record) {
        if (m_recordings.size() == m_recording) {
            m_recordings.emplace_back();
        }
        Recording& recording = m_recordings[m_recording++];
        recording.letters = placed.rest.words;
        recording.from = from;
        recording.depth = depth + 1;
        recording.endings.clear();
        recording.overflowed = false;
    }
    Search(hooks, depth + 1, NextLevel<true>(depth, level, k, placed.rest), from, placed.rest,
           placed.restTotal, placed.containsTaken, restNeeded);
    const bool whole = !hooks.Stopped() && !m_limitReached;
    if (record) {
        const Recording& recording = m_recordings[--m_recording];
        if (whole && !recording.overflowed && m_results != found) {
            m_known.RememberEndings(recording.letters, from, recording.endings);
        }
    }
    if (m_rememberBranches && whole && m_results == found) {
        m_known.RememberDead(placed.rest.words, from);
    }
}

template <WalkHooks Hooks>
void AnagramWalk::Search(Hooks& hooks, std::size_t depth, const Level& level, std::size_t start,
                         const Counts& left, std::size_t total, bool containsTaken,
                         std::uint32_t needed) {
    const bool topLevel = depth == 0;
    std::size_t next = start; // the first word not yet accounted for

    for (std::size_t k = 0; k < level.size(); ++k) {
        if (hooks.Stopped() || m_limitReached) {
            return;
        }
        // The words from here on are all the rest of the phrase can use: once they lack a letter
        // it needs, no word of this level leads to a combination.
        if constexpr (kResultsOnly<Hooks>) {
            if ((needed & ~level.Cover(k)) != 0) {
                return;
            }
        }
        const Candidate& candidate = m_candidates[level.Member(k)];
        if (candidate.index > next) {
            hooks.SkipWords(topLevel, candidate.index - 1, candidate.index - next);
        }
        if (!hooks.BeforeWord()) {
            return;
        }
        const Placement placed = PlaceWord(candidate, depth, left, total, containsTaken);
        switch (placed.outcome) {
        case Placed::Result:
            Emit(hooks, depth, placed.lone);
            break;
        case Placed::Deeper:
            if constexpr (kResultsOnly<Hooks>) {
                DescendForResults(hooks, depth, level, k, placed);
            } else {
                Search(hooks, depth + 1, NextLevel<false>(depth, level, k, placed.rest),
                       candidate.index, placed.rest, placed.restTotal, placed.containsTaken, 0);
            }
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
