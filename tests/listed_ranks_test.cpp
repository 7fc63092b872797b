#include "lookup/listed_ranks.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every entry is found with its rank, the first of a text twice, and no text that is not one,
// however the entries crowd the slots.
TEST(ListedRanks, FindsEachEntryByItsText) {
    std::vector<FittingEntry> entries;
    entries.reserve(5002);
    for (int i = 0; i < 5000; ++i) {
        entries.push_back({"W" + std::to_string(i), static_cast<std::uint8_t>(i % 250 + 1)});
    }
    entries.push_back({"W7", 99});
    entries.push_back({"NO RANK", 0});
    const ListedRanks ranks(entries, false);
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(ranks.Find("W" + std::to_string(i)), i % 250 + 1) << i;
        EXPECT_EQ(ranks.Find("X" + std::to_string(i)), std::nullopt) << i;
    }
    EXPECT_EQ(ranks.Find("NO RANK"), 0);
    EXPECT_EQ(ranks.Find(""), std::nullopt);
    EXPECT_EQ(ListedRanks({}, false).Find("W1"), std::nullopt);
}

// Where the clue asks for an abbreviation, a word that is one too is as common as its list says.
TEST(ListedRanks, TakesAnAbbreviationsRankWhereTheClueAsksForOne) {
    const std::vector<FittingEntry> entries = {{"PTA", 200, false, 140}, {"RSVP", 180, true, 0}};
    EXPECT_EQ(ListedRanks(entries, false).Find("PTA"), 200);
    EXPECT_EQ(ListedRanks(entries, true).Find("PTA"), 40);
    EXPECT_EQ(ListedRanks(entries, true).Find("RSVP"), 180);
}

} // namespace
