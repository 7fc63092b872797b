/*
 * Tests FindMatchingWords over one word list. A table of letter-box patterns shows that only words
 * of the pattern's length match, that a blank box matches any byte, even a space, and that a known
 * box matches its exact byte, case included. Matches keep the list's order and its duplicates. A
 * second test checks the walk's hooks and where it stops.
 */
#include "search/word_finder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct PatternCase {
    const char* name;
    std::string pattern;
    WordList matches;
};

// Duplicates, lower case, an empty word, spaces, punctuation and eight-bit bytes, so the expected
// lists show what each kind of box accepts.
const WordList kWords = {"CAT", "COT",  "cat", "CART", "CUT",       "CAT", "C T",
                         "DOG", "CATS", "",    "O'K",  "\xC9T\xC9", "C-T"};

// "C T" has a blank middle box, so it also matches the list's "C T" and "C-T"; "CAT" appears twice
// because the list holds it twice.
const PatternCase kPatterns[] = {
    {"KnownEnds", "C T", {"CAT", "COT", "CUT", "CAT", "C T", "C-T"}},
    {"AllBlank",
     "   ",
     {"CAT", "COT", "cat", "CUT", "CAT", "C T", "DOG", "O'K", "\xC9T\xC9", "C-T"}},
    {"NonLettersMatchThemselves", " ' ", {"O'K"}},
    {"EightBitBytes", "\xC9  ", {"\xC9T\xC9"}},
    {"AllKnown", "DOG", {"DOG"}},
    {"LengthFirst", "    ", {"CART", "CATS"}},
    {"CaseSensitive", "c  ", {"cat"}},
    {"NothingFits", "Z  ", {}},
};

TEST(WordFinder, PatternsMatchByLengthThenExactBytes) {
    for (const PatternCase& c : kPatterns) {
        EXPECT_EQ(FindMatchingWords(kWords, QueryPattern::FromLetterBoxes(c.pattern)), c.matches)
            << c.name;
    }
}

TEST(WordFinder, WalkStopsBeforeTheWordItIsToldTo) {
    struct StopAtThree : WalkSteps {
        std::vector<std::size_t> examined;
        // BeforeWord turns false once three indices are recorded, so the walk stops before index
        // 3.
        bool BeforeWord() const { return examined.size() < 3; }
        // AfterWord runs for every word examined, matched or not: index 2, "cat", does not fit "C
        // T" yet is recorded.
        void AfterWord(bool /*topLevel*/, std::size_t index) { examined.push_back(index); }
    } hooks;
    FindMatchingWords(kWords, QueryPattern::FromLetterBoxes("C T"), hooks);
    EXPECT_EQ(hooks.examined, (std::vector<std::size_t>{0, 1, 2}));
}

} // namespace
