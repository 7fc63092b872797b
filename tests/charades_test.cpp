#include "lookup/charades.h"

#include <algorithm>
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
    // A piece an indicator made spells an answer by itself; no other piece does.
    std::vector<Evidence> alone;
    AddCharades(pieces, words, {"KIND", "NO"}, alone, 2000, {{}, {}, {}, {}, {}, {}, {}, {"no"}});
    ASSERT_EQ(alone.size(), 1U);
    EXPECT_EQ(alone.front().answer, "NO");
    EXPECT_EQ(alone.front().reason, "NO (\u2018sort\u2019)");
    // Past so many candidates, no containers are tried.
    std::vector<Evidence> evidence;
    AddCharades(pieces, words, {"WHELPED", "EVERTON"}, evidence, 1);
    ASSERT_EQ(evidence.size(), 1U);
    EXPECT_EQ(evidence.front().answer, "EVERTON");
}

// What an indicator lets the word beside it give, and the first letters of a run of words
// beside a plural one.
TEST(Charades, IndicatorsTellTheWordsBesideThemWhatToGive) {
    const struct {
        std::vector<std::string> words;
        CluePieces pieces;
        std::size_t word;  // whose pieces
        const char* given; // now include this
    } cases[] = {
        {{"pru", "first", "role"}, {{"pru"}, {"first"}, {"role"}}, 0, "p"},
        {{"pru", "first", "role"}, {{"pru"}, {"first"}, {"role"}}, 2, "r"},
        {{"finally", "ends"}, {{"finally"}, {"ends"}}, 1, "s"},
        {{"heart", "of", "rome"}, {{"heart"}, {"of"}, {"rome"}}, 2, "om"},
        {{"heart", "roman"}, {{"heart"}, {"roman"}}, 1, "m"},
        {{"empty", "house"}, {{"empty"}, {"house"}}, 1, "he"},
        {{"curtailed", "ape"}, {{"curtailed"}, {"ape", "mimic"}}, 1, "mimi"},
        {{"headless", "beast"}, {{"headless"}, {"beast", "brute"}}, 1, "rute"},
        {{"heartless", "family"}, {{"heartless"}, {"family", "tribe"}}, 1, "trbe"},
        {{"sleep", "back"}, {{"sleep", "nap"}, {"back"}}, 0, "pan"},
        {{"tops", "of", "egyptian", "pyramids"},
         {{"tops"}, {"of"}, {"egyptian"}, {"pyramids"}},
         0,
         "oep"},
        {{"egyptian", "pyramids", "initially"},
         {{"egyptian"}, {"pyramids"}, {"initially"}},
         2,
         "ep"},
    };
    for (const auto& c : cases) {
        CluePieces pieces = c.pieces;
        CluePieces derived;
        AddIndicatedPieces(c.words, pieces, &derived);
        EXPECT_NE(std::ranges::find(derived[c.word], c.given), derived[c.word].end()) << c.given;
        EXPECT_NE(std::ranges::find(pieces[c.word], c.given), pieces[c.word].end())
            << c.words.front() << " " << c.words.back() << ": " << c.given;
    }
    // No indicator, nothing added; an indicator at an end has one word beside it.
    CluePieces plain = {{"pru"}, {"role"}};
    AddIndicatedPieces({"pru", "role"}, plain);
    EXPECT_EQ(plain, (CluePieces{{"pru"}, {"role"}}));
    CluePieces alone = {{"first"}};
    AddIndicatedPieces({"first"}, alone);
    EXPECT_EQ(alone, (CluePieces{{"first"}}));
}

TEST(Charades, KnowsWhatSettersLetAWordStandFor) {
    EXPECT_EQ(ConventionalPieces("about"), (std::vector<std::string_view>{"c", "ca", "re"}));
    EXPECT_EQ(ConventionalPieces("quiet"), (std::vector<std::string_view>{"p", "sh"}));
    EXPECT_TRUE(ConventionalPieces("abut").empty());
    EXPECT_TRUE(ConventionalPieces("").empty());
}

} // namespace
