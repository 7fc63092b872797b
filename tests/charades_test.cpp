#include "lookup/charades.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What each word of "Further tennis champion married pretentious assistant quiet sort" gives;
// the answers built from them, with how, and those the pieces cannot build.
TEST(Charades, BuildsAnswersOfPiecesSideBySideOrOneInsideAnother) {
    const std::vector<std::string> words = {"further",     "tennis",    "champion", "married",
                                            "pretentious", "assistant", "quiet",    "sort"};
    const CluePieces pieces = {
        {"further", "on"},
        {"tennis"},
        {"champion", "evert", "ace"},
        {"married", "wed", "m"},
        {"pretentious", "arty"},
        {"assistant", "help"},
        {"quiet", "p", "sh"},
        {"sort", "kind"},
    };
    const struct {
        const char* candidate;
        const char* built; // empty: not built
    } cases[] = {
        {"EVERTON", "EVERT (\u2018champion\u2019) + ON (\u2018further\u2019)"},
        {"WHELPED", "HELP (\u2018assistant\u2019) in WED (\u2018married\u2019)"},
        {"MAPRTY",
         "M (\u2018married\u2019) + P (\u2018quiet\u2019) in ARTY (\u2018pretentious\u2019)"},
        {"ACE ON", "ACE (\u2018champion\u2019) + ON (\u2018further\u2019)"}, // spaces left out
        {"SHARTY", "SH (\u2018quiet\u2019) + ARTY (\u2018pretentious\u2019)"},
        {"EVERT", ""},    // one piece is a synonym, no charade
        {"ONON", ""},     // a word gives one piece, once
        {"ONKIND", ""},   // both ends of the clue used: no definition left
        {"EVERTONS", ""}, // a letter no piece gives
        {"PA'RTY", ""},   // other characters than letters
    };
    for (const auto& c : cases) {
        std::vector<Evidence> evidence;
        AddCharades(pieces, words, {c.candidate}, evidence);
        if (*c.built == '\0') {
            EXPECT_TRUE(evidence.empty()) << c.candidate << ": " << evidence.front().reason;
            continue;
        }
        ASSERT_EQ(evidence.size(), 1U) << c.candidate;
        EXPECT_EQ(evidence.front().answer, c.candidate);
        EXPECT_EQ(evidence.front().source, EvidenceSource::Charade);
        EXPECT_EQ(evidence.front().reason, c.built) << c.candidate;
    }
    // Past so many candidates, no containers are tried.
    std::vector<Evidence> evidence;
    AddCharades(pieces, words, {"WHELPED", "EVERTON"}, evidence, 1);
    ASSERT_EQ(evidence.size(), 1U);
    EXPECT_EQ(evidence.front().answer, "EVERTON");
}

TEST(Charades, KnowsWhatSettersLetAWordStandFor) {
    EXPECT_EQ(ConventionalPieces("about"), (std::vector<std::string_view>{"c", "ca", "re"}));
    EXPECT_EQ(ConventionalPieces("quiet"), (std::vector<std::string_view>{"p", "sh"}));
    EXPECT_TRUE(ConventionalPieces("abut").empty());
    EXPECT_TRUE(ConventionalPieces("").empty());
}

} // namespace
