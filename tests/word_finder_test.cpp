#include "search/word_finder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

struct PatternCase {
    const char* name;
    std::string pattern;
    WordList matches;
};

const WordList kWords = {"CAT", "COT", "cat", "CART", "CUT", "CAT", "C T", "DOG", "CATS", ""};

const PatternCase kPatterns[] = {
    {"KnownEnds", "C T", {"CAT", "COT", "CUT", "CAT", "C T"}},
    {"AllBlank", "   ", {"CAT", "COT", "cat", "CUT", "CAT", "C T", "DOG"}},
    {"AllKnown", "DOG", {"DOG"}},
    {"LengthFirst", "    ", {"CART", "CATS"}},
    {"CaseSensitive", "c  ", {"cat"}},
    {"NothingFits", "Z  ", {}},
};

TEST(WordFinder, PatternsMatchByLengthThenExactBytes) {
    for (const PatternCase& c : kPatterns) {
        EXPECT_EQ(FindMatchingWords(kWords, WordPattern(c.pattern)), c.matches) << c.name;
    }
}

TEST(WordFinder, QueryMarksUnknownLettersAndCapitalises) {
    for (const char* query : {"c?t", "C.T", "c_t", "C T"}) {
        EXPECT_EQ(WordPattern::FromQuery(query).Text(), "C T") << query;
    }
}

TEST(WordFinder, WalkStopsBeforeTheWordItIsToldTo) {
    struct StopAtThree : WalkSteps {
        std::vector<std::size_t> examined;
        bool BeforeWord() const { return examined.size() < 3; }
        void AfterWord(bool /*topLevel*/, std::size_t index) { examined.push_back(index); }
    } hooks;
    FindMatchingWords(kWords, WordPattern("C T"), hooks);
    EXPECT_EQ(hooks.examined, (std::vector<std::size_t>{0, 1, 2}));
}

} // namespace
