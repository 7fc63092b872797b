#include "lookup/short_forms.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ShortForms, SaysWhichShorteningsTheLettersAllow) {
    const struct {
        const char* shortForm;
        const char* entry;
        bool shortFor;
    } cases[] = {
        {"ORIG", "ORIGINAL", true},       // its first letters
        {"STD", "STANDARD", true},        // first and last, consonants between
        {"ASST", "ASSISTANT", true},      //
        {"MTNS", "MOUNTAINS", true},      // a plural keeps its S
        {"YDS", "YARDS", true},           //
        {"NSW", "NEW SOUTH WALES", true}, // a phrase's initials
        {"BSA", "BOY SCOUTS OF AMERICA", true},
        {"BSOA", "BOY SCOUTS OF AMERICA", true},
        {"PTAS", "PARENT TEACHER ASSOCIATIONS", true},
        {"SADD", "STANDARD", false},           // a contraction drops the vowels
        {"SDDS", "STANDARDISES", false},       // a plural's S is no last letter
        {"ASSN", "ASSISTANT", false},          // and keeps the last letter
        {"TANDARD", "STANDARD", false},        // and the first
        {"STANDARD", "STANDARD", false},       // shorter than the entry
        {"S", "STANDARD", false},              // two letters at least
        {"MTNS", "MOUNTAIN", false},           // no S where the entry has none
        {"NW", "NEW SOUTH WALES", false},      // every initial
        {"NSWE", "NEW SOUTH WALES", false},    //
        {"BA", "BOY SCOUTS OF AMERICA", false} //
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsShortFor(c.shortForm, c.entry), c.shortFor) << c.shortForm << " " << c.entry;
    }
}

// The abbreviations found for an entry are exactly those IsShortFor allows, each once; the words
// among the entries are not abbreviations.
TEST(ShortForms, FindsForAnEntryEveryAbbreviationThatMayBeShortForIt) {
    const std::vector<std::string> texts = {"STD",  "STDS", "SDS",  "ST",   "STA", "STAN", "SSS",
                                            "MTN",  "MTNS", "MS",   "MNS",  "NSW", "NSWS", "NW",
                                            "BSA",  "BSOA", "ASST", "ASSN", "AS",  "SADD", "STS",
                                            "STNS", "YDS",  "YS",   "Y",    "SDDS"};
    std::vector<FittingEntry> fitting;
    fitting.reserve(texts.size() + 1);
    for (const std::string& text : texts) {
        fitting.push_back({text, 10, true, 10});
    }
    fitting.push_back({"STAND", 10, false, 0});
    const ShortForms shortForms(fitting);
    for (const char* entry : {"STANDARD", "STANDARDS", "STANS", "MOUNTAINS", "MOUNTAIN",
                              "NEW SOUTH WALES", "BOY SCOUTS OF AMERICA", "ASSISTANT", "ASSISTANTS",
                              "YARDS", "STANDING", "STANDARDISES", "X", ""}) {
        std::vector<std::string_view> expected;
        for (const std::string& text : texts) {
            if (IsShortFor(text, entry)) {
                expected.emplace_back(text);
            }
        }
        std::ranges::sort(expected);
        EXPECT_EQ(shortForms.For(entry), expected) << entry;
    }
    EXPECT_TRUE(shortForms.For("STANDING").size() >= 2);
    EXPECT_TRUE(ShortForms().For("STANDARD").empty());
}

} // namespace
