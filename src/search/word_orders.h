#pragma once

// An anagram with its answer's shape known (an enumeration, or words separated by spaces): the
// walk finds each combination of words once, in the list's order, but an answer may put them in
// any order (RED PLANET for (3,6), where the list has PLANET before RED). Each distinct order
// of a combination's words that fits the pattern is offered once. A one-letter word the pattern
// fixes (the T of T-SHIRTS, the C of MIDDLE C) is taken out of the letters before the walk and
// put back at its place; a lone A or I is one the walk leaves over itself.

#include "search/query_pattern.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class WordOrders {
public:
    explicit WordOrders(const QueryPattern& pattern);

    // The letters the walk is to use: these, less the one-letter words the pattern fixes. False
    // when the letters lack one of them.
    [[nodiscard]] bool LettersForWalk(std::string& letters) const;
    // How many words a combination from the walk has: the pattern's, less those it fixes.
    [[nodiscard]] std::size_t WordsForWalk() const {
        return m_pattern.WordCount() - m_fixed.size();
    }

    // Calls fit with each distinct order of the words that fits the pattern, as a phrase (the
    // words separated by single spaces), the fixed one-letter words at their places.
    void ForEachFit(std::vector<std::string_view> words,
                    const std::function<void(std::string_view)>& fit);

private:
    void Place(std::size_t place, const std::function<void(std::string_view)>& fit);

    const QueryPattern& m_pattern;
    std::vector<std::pair<std::size_t, std::string>> m_fixed; // place and letter, in place order
    std::vector<bool> m_isFixed;                              // of each place
    std::vector<std::string_view> m_words;                    // the combination's, sorted
    std::vector<bool> m_used;
    std::vector<std::string_view> m_order; // a word a place
};
