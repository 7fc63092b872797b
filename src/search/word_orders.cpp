/*
 * Offers each distinct order of a combination's words that fits a pattern of several words. The
 * constructor notes each place fixed as a one-letter word, and LettersForWalk removes those
 * letters before the walk. ForEachFit sorts the words and resets the shared state. Place then
 * fills the free places one by one, backtracking, and hands on each full phrase that holds the
 * required letters.
 */
#include "search/word_orders.h"

#include <algorithm>

WordOrders::WordOrders(const QueryPattern& pattern)
    : m_pattern(pattern), m_isFixed(pattern.WordCount(), false) {
    for (std::size_t place = 0; place < pattern.WordCount(); ++place) {
        // A place counts as fixed only when both its length and its letters are a single letter.
        if (pattern.FixedLength(place) == 1 && pattern.FixedLetters(place).size() == 1) {
            m_fixed.emplace_back(place, pattern.FixedLetters(place));
            m_isFixed[place] = true;
        }
    }
}

bool WordOrders::LettersForWalk(std::string& letters) const {
    for (const auto& [place, letter] : m_fixed) {
        // One occurrence is taken per fixed letter: "TSHIRTS" with T fixed finds T at 0 and
        // becomes "SHIRTS".
        const std::size_t at = letters.find(letter);
        if (at == std::string::npos) {
            return false;
        }
        letters.erase(at, 1);
    }
    return true;
}

void WordOrders::ForEachFit(std::vector<std::string_view> words,
                            const std::function<void(std::string_view)>& fit) {
    // A combination of any other size cannot fill exactly the free places, so nothing is offered.
    if (words.size() != WordsForWalk()) {
        return;
    }
    std::sort(words.begin(), words.end());
    m_words = std::move(words);
    m_used.assign(m_words.size(), false);
    m_order.assign(m_pattern.WordCount(), {});
    for (const auto& [place, letter] : m_fixed) {
        m_order[place] = letter;
    }
    Place(0, fit);
}

void WordOrders::Place(std::size_t place, const std::function<void(std::string_view)>& fit) {
    while (place < m_order.size() && m_isFixed[place]) {
        ++place;
    }
    if (place == m_order.size()) {
        std::string phrase;
        for (const std::string_view word : m_order) {
            phrase += phrase.empty() ? "" : " ";
            phrase += word;
        }
        if (m_pattern.HoldsRequiredLetters(phrase)) {
            fit(phrase);
        }
        return;
    }
    // Each distinct word once at this place: equal words are side by side once sorted.
    for (std::size_t k = 0; k < m_words.size(); ++k) {
        // With ["RED", "RED"] sorted, the second RED is tried only while the first is in use, so
        // swapping equal words gives no second order.
        if (m_used[k] || (k > 0 && m_words[k] == m_words[k - 1] && !m_used[k - 1])) {
            continue;
        }
        if (!m_pattern.MatchesWord(place, m_words[k])) {
            continue;
        }
        m_used[k] = true;
        m_order[place] = m_words[k];
        Place(place + 1, fit);
        // Frees the word for later places of other branches.
        m_used[k] = false;
    }
}
