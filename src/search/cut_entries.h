#pragma once

// The answers of several words that the letters of a one-word pattern spell: an American grid
// gives a phrase as one run of letters (TWENTYQUESTIONS, ATAD), which no word of the list is.
// The pattern is cut into two words, or into three when it is short, and each cut's commonest
// combinations of words are listed, as rare as their rarest word and a word's cost rarer for
// each word past the first, as FittingEntries ranks the combinations of an enumeration.

#include "dictionary/dictionary_reader.h"
#include "search/fitting_entries.h"
#include "search/query_pattern.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class WordCuts {
public:
    // Reads the image's words (decoding them when they are not yet) by length; the words of a
    // length are grouped by first letter, each group's commonest first, when a cut first asks
    // for that length, and kept for every pattern after (so one thread at a time asks). The image
    // must outlive this. Throws as the dictionary's reader does when the file turns out damaged.
    explicit WordCuts(WordImage& dictionary);

    // Whether the pattern may be cut at all: one word of a fixed length, its breaks not shown.
    [[nodiscard]] static bool Cuts(const QueryPattern& pattern);

    // At most most entries for each cut, none for a pattern Cuts refuses.
    [[nodiscard]] std::vector<FittingEntry> Entries(const QueryPattern& pattern,
                                                    std::size_t most) const;

private:
    // The commonest words, at most most, that fit the cut's place (A and I for one letter).
    [[nodiscard]] std::vector<std::uint32_t> Fitting(const QueryPattern& cut, std::size_t place,
                                                     std::size_t most) const;

    // The words of one length, by first letter and rank.
    struct Groups {
        std::vector<std::uint32_t> starts;  // where each group's words begin in indices
        std::vector<std::uint32_t> indices; // the words, group after group
    };
    const Groups& GroupsOf(std::size_t length) const;

    const WordImage& m_dictionary;
    std::vector<std::vector<std::uint32_t>> m_ofLength;  // the words of each length, in list order
    mutable std::vector<std::optional<Groups>> m_groups; // by length, as first asked for
};
