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
#include <deque>
#include <optional>
#include <string>
#include <vector>

class WordCuts {
public:
    // Reads the words of a length from the image's records when a cut first asks for that
    // length, in one walk for all the lengths a pattern asks for (a three-letter pattern reads
    // the words of two letters alone), and groups them by first letter, each group's commonest
    // first; both are kept for every pattern after (so one thread at a time asks). The image must
    // outlive this. Entries throws as the dictionary's reader does when the file turns out
    // damaged.
    explicit WordCuts(const WordImage& dictionary);

    // Whether the pattern may be cut at all: one word of a fixed length, its breaks not shown.
    [[nodiscard]] static bool Cuts(const QueryPattern& pattern);

    // At most most entries for each cut, none for a pattern Cuts refuses.
    [[nodiscard]] std::vector<FittingEntry> Entries(const QueryPattern& pattern,
                                                    std::size_t most) const;

private:
    // Reads the words of each length from 2 to longest not read yet.
    void ReadLengths(std::size_t longest) const;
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
    // The words read so far, in the order read, with their ranks; a word is named by its place
    // here (A and I after the last, as an answer's one-letter words are).
    mutable WordViews m_words;
    mutable WordRanks m_ranks;
    mutable std::deque<std::string> m_converted; // wide-text words, for their views
    // The places of each length's words, in list order, once read.
    mutable std::vector<std::optional<std::vector<std::uint32_t>>> m_ofLength;
    mutable std::vector<std::optional<Groups>> m_groups; // by length, as first asked for
};
