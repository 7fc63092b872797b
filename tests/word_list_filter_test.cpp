#include "dictionary/word_list_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(WordListFilter, NoOptionsKeepsEveryLineAsGiven) {
    const WordList words{"zebra", "NATO", "", "cat's", "zebra", "a"};
    EXPECT_EQ(FilterWordList(words, {}), words);
}

TEST(WordListFilter, CrosswordFilterMakesTheDefaultDictionary) {
    const WordList words{"zebra", "NATO",  "Paris", "cat's", "café", "a",
                         "I",     "Zebra", "ox",    "",      "BBC",  "MHz"};
    EXPECT_EQ(FilterWordList(words, kCrosswordFilter), (WordList{"MHZ", "OX", "PARIS", "ZEBRA"}));
}

TEST(WordListFilter, UniqueWithoutSortKeepsFirstOccurrences) {
    WordFilterOptions options;
    options.unique = true;
    EXPECT_EQ(FilterWordList({"b", "a", "b", "c", "a"}, options), (WordList{"b", "a", "c"}));
}

} // namespace
