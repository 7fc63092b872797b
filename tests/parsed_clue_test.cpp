// What a clue says of its answer before anything is looked up: whether it asks for an
// abbreviation, as grids signal one.

#include "lookup/parsed_clue.h"

#include <gtest/gtest.h>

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

} // namespace
