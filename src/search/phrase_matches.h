#pragma once

// The phrases of a dictionary (OLD MAID, T SHIRT) that fit a search. With breaks (spaces or an
// enumeration), a phrase fits when it has the same breaks and its words fit; without, when its
// letters, spaces left out, fit the pattern's one word, as American grids write a phrase
// (OLDMAID). An anagram's phrase uses exactly its letters and fits the pattern, if any, the
// same way.

#include "dictionary/phrase_block.h"
#include "search/query_pattern.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PhraseMatches {
public:
    // The block's bytes must outlive the matcher. The block's entries of one word, the
    // abbreviations, fit only when asked for (the clue solver lists them; find and anagram do
    // not).
    explicit PhraseMatches(PhraseBlock phrases, bool abbreviations = false)
        : m_phrases(std::move(phrases)), m_abbreviations(abbreviations) {}

    [[nodiscard]] bool Empty() const { return m_phrases.Empty(); }
    [[nodiscard]] const PhraseBlock& Block() const { return m_phrases; }

    // Hands each phrase that fits the pattern (and holds its required letters, and none of its
    // forbidden ones) to emit, in the block's order.
    void ForEachFit(const QueryPattern& pattern,
                    const std::function<void(const Phrase&)>& emit) const;
    // Hands each phrase of exactly these letters (capitals, any order) that fits the pattern,
    // when there is one, to emit.
    void ForEachAnagram(std::string_view letters, const QueryPattern* pattern,
                        const std::function<void(const Phrase&)>& emit) const;

private:
    // Whether the phrase fits; letters is filled with its letters, spaces left out, when the
    // pattern has no breaks and a quick test passes.
    static bool Fits(const QueryPattern& pattern, std::string_view phrase, std::size_t letterCount,
                     std::string& letters);

    // Whether the entry takes part: a phrase always, an abbreviation when asked for.
    [[nodiscard]] bool TakesPart(std::string_view entry) const {
        return m_abbreviations || entry.find(' ') != std::string_view::npos;
    }

    PhraseBlock m_phrases;
    bool m_abbreviations = false;
};
