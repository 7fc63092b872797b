#pragma once

// The patterns of the command line's searches: what a solver types for the letters known.
//   ? . _      one letter            *        any run of letters, none included
//   [ABC]      one of these letters   [^E]     any letter but these
//   @          a vowel (A E I O U)    #        a consonant
//   a space or /  between the words of a multi-word answer
//   (3,4)      at the end, or alone: the enumeration, words of these lengths
// Letters match as capitals, accents folded. The dialog's letter boxes make a pattern too, one
// character a box, matched byte for byte.

#include "dictionary/query_capitals.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A pattern that cannot be parsed: what is wrong, and the character it is wrong at (0-based, in
// the pattern as capitals with accents folded: the text given, for a pattern in plain letters).
class PatternError : public std::runtime_error {
public:
    PatternError(const std::string& message, std::size_t position)
        : std::runtime_error(message), m_position(position) {}
    [[nodiscard]] std::size_t Position() const { return m_position; }

private:
    std::size_t m_position;
};

class QueryPattern {
public:
    using CharacterSet = std::bitset<256>;

    // The longest pattern text, and the most words a pattern may have: no answer is longer, and
    // a search of more words would never end.
    static constexpr std::size_t kMaxLength = 1000;
    static constexpr std::size_t kMaxWords = 100;

    // Throws PatternError.
    static QueryPattern Parse(std::string_view text);
    // Words of the given lengths, each letter unknown: "3,4". Throws PatternError.
    static QueryPattern FromEnumeration(std::string_view lengths);
    // The letter boxes read in order, a space for each blank: one word of that length, a blank
    // taking any character and every other box only its own byte, whatever it is.
    static QueryPattern FromLetterBoxes(std::string_view boxes);

    // Whether two patterns take the same answers in the same way: the same words, breaks and
    // letters asked for or ruled out.
    bool operator==(const QueryPattern&) const = default;

    // Whether the pattern says how an answer divides into words (spaces or an enumeration), and
    // not only which letters it has in which order.
    [[nodiscard]] bool ShapesWords() const { return m_shapesWords; }
    // How many words an answer has: 1 for a single word.
    [[nodiscard]] std::size_t WordCount() const { return m_words.size(); }
    // Whether the word fits the pattern's word at that place.
    [[nodiscard]] bool MatchesWord(std::size_t place, std::string_view word) const;
    // Whether the pattern's words at two places match the same words.
    [[nodiscard]] bool SameWord(std::size_t a, std::size_t b) const {
        return std::equal(
            m_words[a].begin(), m_words[a].end(), m_words[b].begin(), m_words[b].end(),
            [](const Element& x, const Element& y) { return x.star == y.star && x.set == y.set; });
    }
    // Whether a whole answer fits: its words separated by single spaces.
    [[nodiscard]] bool MatchesPhrase(std::string_view phrase) const;
    // The letters that word's elements fix, each a match must hold.
    [[nodiscard]] const std::string& FixedLetters(std::size_t place) const {
        return m_letters[place];
    }
    // The length every match of that word has, or none when the word holds a *.
    [[nodiscard]] std::size_t FixedLength(std::size_t place) const;
    // A quick test that a single-word pattern's matches pass, inline so that a pass over a whole
    // list pays for the full match only where it may succeed: the length, and the first and
    // last characters where the pattern fixes them.
    [[nodiscard]] bool MayMatch(std::string_view word) const {
        if (word.size() < m_shortest || (m_fixedFirst != 0 && word.size() != m_fixedFirst)) {
            return false;
        }
        return word.empty() || (m_first[static_cast<unsigned char>(word.front())] &&
                                m_last[static_cast<unsigned char>(word.back())]);
    }
    // The characters a match of the word at that place may begin with: every one for a word
    // that begins with a star.
    [[nodiscard]] const CharacterSet& FirstOfWord(std::size_t place) const;
    // Whether MayMatch lets any first and last character through: a pattern open at both ends.
    [[nodiscard]] bool OpenAtBothEnds() const { return m_first.all() && m_last.all(); }
    // What MayMatch lets through: the characters a match may begin and end with, its shortest
    // length and its fixed length (0: none).
    [[nodiscard]] const CharacterSet& FirstCharacters() const { return m_first; }
    [[nodiscard]] const CharacterSet& LastCharacters() const { return m_last; }
    [[nodiscard]] std::size_t ShortestMatch() const { return m_shortest; }
    [[nodiscard]] std::size_t FixedMatchLength() const { return m_fixedFirst; }

    // A one-word pattern without a star cut into words of these lengths, which add up to its
    // own: the answers of several words its letters may spell (T?E?T?Q?E?T?O?S as 6 and 9:
    // TWENTY QUESTIONS). Throws PatternError when the lengths do not add up to it.
    [[nodiscard]] QueryPattern CutInto(std::span<const std::size_t> lengths) const;

    // Letters that an answer must hold (each as often as given) and must not hold at all.
    void RequireLetters(std::string_view letters) { m_with = letters; }
    [[nodiscard]] const std::string& RequiredLetters() const { return m_with; }
    // Of the letters every match of a one-word pattern holds (its fixed letters and the required
    // ones), the one English words hold least often; 0 when there is none.
    [[nodiscard]] char RarestHeldLetter() const;
    [[nodiscard]] bool ForbidsAny() const { return m_without.any(); }
    void ForbidLetters(std::string_view letters);
    [[nodiscard]] bool HoldsRequiredLetters(std::string_view answer) const;
    // Whether text holds none of the forbidden letters.
    [[nodiscard]] bool AvoidsForbiddenLetters(std::string_view text) const {
        return std::none_of(text.begin(), text.end(), [this](char c) {
            return m_without.test(static_cast<unsigned char>(c));
        });
    }

private:
    struct Element {
        bool star = false;
        CharacterSet set; // what one character may be; for a star, each character it takes
        bool operator==(const Element&) const = default;
    };
    using Word = std::vector<Element>;

    static bool Matches(const Word& word, std::string_view text);
    // The pattern of body (capitals, without an enumeration), and of body followed by an
    // enumeration that opens at open in the text as given.
    static QueryPattern ParseWords(std::string_view body);
    static QueryPattern ParseEnumerated(std::string_view body, std::string_view lengths,
                                        std::size_t open);

    // Fills m_fixed once the words are known.
    void Measure();

    std::vector<Word> m_words;
    std::vector<std::size_t> m_fixed; // FixedLength of each word
    // For MayMatch, of the first word: its fixed length (0: none), its shortest match, and the
    // characters a match may begin and end with.
    std::size_t m_fixedFirst = 0;
    std::size_t m_shortest = 0;
    CharacterSet m_first;
    CharacterSet m_last;
    std::vector<std::string> m_letters; // of each word: the letters its elements fix, for a star
    bool m_shapesWords = false;
    std::string m_with;
    CharacterSet m_without;
};
