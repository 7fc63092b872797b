/*
 * LetterBudget counts each byte value of the given letters, and Makes compares a word's counts
 * against them in a scratch array. WordsWithin keeps the indices of non-empty words long enough
 * that the budget makes and that any pattern's first word accepts.
 */
#include "search/words_within.h"

LetterBudget::LetterBudget(std::string_view letters) : m_size(letters.size()) {
    for (const char c : letters) {
        ++m_available[static_cast<unsigned char>(c)];
    }
}

bool LetterBudget::Makes(std::string_view word) const {
    // A word longer than all the letters together cannot fit.
    if (word.size() > m_size) {
        return false;
    }
    // Most words want a letter the budget lacks among their first few: the rest is not read.
    std::size_t counted = 0;
    bool fits = true;
    while (fits && counted < word.size()) {
        const auto c = static_cast<unsigned char>(word[counted++]);
        // For letters "EEL" and word "EEE", the third E makes the count 3, which exceeds 2.
        fits = ++m_used[c] <= m_available[c];
    }
    // Only the characters read were counted, so clearing them returns m_used to all zeros for the
    // next call.
    for (std::size_t i = 0; i < counted; ++i) {
        m_used[static_cast<unsigned char>(word[i])] = 0;
    }
    return fits;
}

std::vector<std::uint32_t> WordsWithin(const WordList& words, std::string_view letters,
                                       std::size_t minLength, const QueryPattern* pattern) {
    const LetterBudget budget(letters);
    std::vector<std::uint32_t> made;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.empty() && word.size() >= minLength && budget.Makes(word) &&
            (pattern == nullptr || pattern->MatchesWord(0, word))) {
            made.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return made;
}
