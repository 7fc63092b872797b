// What a clue says of its answer before anything is looked up: the words a definition may use,
// and whether it asks for an abbreviation, as grids signal one.

#include "lookup/parsed_clue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ParsedClue, AsksForAnAbbreviationOnlyWhereTheClueSignalsOne) {
    const struct {
        const char* clue;
        bool abbreviated;
    } cases[] = {
        {"Sheet music abbr.", true},
        {"Himalayas, e.g.: Abbr.", true},
        {"Jet crew, briefly", true},
        {"Non-earthlings, for short", true},
        {"Italian tourist attraction, in brief", true},
        {"School org.", true},
        {"Wall St. fixture", true},
        {"Dallas-to-San Antonio dir.", true},
        // A title, a Latin tag, an ellipsis or a sentence's last stop asks for nothing.
        {"Mrs. Marcos et al.", false},
        {"Mr. T's group", false},
        {"Himalayas, e.g.", false},
        {"Oh ...", false},
        {"He ended the meeting.", false},
        {"Short and sweet", false},
        {"In the short term", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseClue(c.clue).abbreviated, c.abbreviated) << c.clue;
    }
}

// "e.g." and its like say what kind of answer the clue wants, not what it means: they are no
// words of it, nor is a single letter a word a definition may use, and a definition at an end
// has a word that says something. The letters as written keep them, for the wordplay of a
// cryptic clue.
TEST(ParsedClue, LeavesTheMarksOfAnExampleAndSingleLettersOutOfItsWords) {
    using Words = std::vector<std::string>;
    const struct {
        const char* clue;
        Words words;
        Words content;
        std::size_t ends;
    } cases[] = {
        {"Napoleon, e.g.", {"napoleon"}, {"napoleon"}, 0},
        {"Ames, Wynn, etc.", {"ames", "wynn"}, {"ames", "wynn"}, 0},
        {"Cross against traffic, e.g.",
         {"cross", "against", "traffic"},
         {"cross", "against", "traffic"},
         4},
        {"Prefix with cycle, i.e. wheel",
         {"prefix", "with", "cycle", "wheel"},
         {"prefix", "cycle", "wheel"},
         6},
        {"Mr. T's group", {"mr", "t", "group"}, {"mr", "group"}, 4},
        {"Egg etcher", {"egg", "etcher"}, {"egg", "etcher"}, 0},
        // A run at an end of words that say nothing (one) is no definition.
        {"Ava played a barefoot one",
         {"ava", "played", "a", "barefoot", "one"},
         {"ava", "played", "barefoot"},
         7},
    };
    for (const auto& c : cases) {
        const ParsedClue parsed = ParseClue(c.clue);
        EXPECT_EQ(parsed.words, c.words) << c.clue;
        EXPECT_EQ(parsed.content, c.content) << c.clue;
        EXPECT_EQ(parsed.ends.size(), c.ends) << c.clue;
    }
    EXPECT_EQ(ParseClue("Napoleon, e.g.").written, (Words{"napoleon", "e", "g"}));
    EXPECT_THROW(ParseClue("e.g."), ClueError);
}

} // namespace
