#pragma once

// The single words that some of the given letters make, each letter used at most as often as it
// is given: letterloom-cli anagram --words.

#include "dictionary/word_list.h"
#include "search/query_pattern.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// Whether a word can be made of some letters, each used at most as often as it is given.
class LetterBudget {
public:
    explicit LetterBudget(std::string_view letters);
    [[nodiscard]] bool Makes(std::string_view word) const;

private:
    std::array<int, 256> m_available{};
    std::size_t m_size;
    mutable std::array<int, 256> m_used{};
};

// The indices, in list order, of the words of at least minLength letters (and fitting the
// pattern's first word, where there is one) that the letters make.
std::vector<std::uint32_t> WordsWithin(const WordList& words, std::string_view letters,
                                       std::size_t minLength, const QueryPattern* pattern);
