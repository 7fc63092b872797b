// Hundreds of searches back to back through the real dialog, each results dialog closed: the
// results stay right and memory stops growing after the first few runs.

#include "search/anagram_search.h"
#include "search/word_finder.h"
#include "stress_fixture.h"
#include "stress_support.h"

#include <gtest/gtest.h>

namespace {

// Mode 0 is a word-finder search and 1 an anagram search. LongForm chooses between shortRuns and
// longRuns.
struct RepeatCase {
    const char* name;
    int mode;
    const char* letters;
    int shortRuns;
    int longRuns;
};

class RepeatedRunsTest : public StressTest, public testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatedRunsTest, ResultsHoldAndMemoryStaysFlat) {
    const RepeatCase& c = GetParam();
    const int runs = LongForm() ? c.longRuns : c.shortRuns;
    // Memory is read once the first five runs are done, so that growth while the program warms up
    // is not counted.
    constexpr int kSettlingRuns = 5;
    // After all runs, resident memory may exceed the settled reading by at most this many bytes.
    constexpr std::size_t kAllowedGrowth = 2'000'000;
    Run([&] {
        // The expected results are computed once, before the letters are typed, and every run is
        // compared with them.
        const QStringList expected =
            Shown(c.mode == 0 ? FindMatchingWords(m_dialog.m_words,
                                                  QueryPattern::FromLetterBoxes(c.letters))
                              : FindAnagrams(m_dialog.m_words, c.letters));
        TypeInto(c.mode, c.letters);
        std::size_t settled = 0;
        for (int run = 0; run < runs; ++run) {
            if (run == kSettlingRuns) {
                settled = ResidentBytes();
            }
            const SeenResults results = List();
            // The first wrong run stops the test, so a single fault does not report hundreds of
            // failures.
            ASSERT_EQ(results.items, expected) << "run " << run;
        }
        const std::size_t last = ResidentBytes();
        PrintFigure(std::to_string(runs) + " " + c.name + " runs of " + c.letters + ", " +
                    std::to_string(expected.size()) + " results each: resident " +
                    Megabytes(settled) + " after " + std::to_string(kSettlingRuns) + " runs, " +
                    Megabytes(last) + " after all" + MemoryNote());
        if (MemoryIsMeasurable()) {
            EXPECT_LE(last, settled + kAllowedGrowth);
        }
        ExpectIdle();
    });
}

// Word-finder over "C T" runs 40 times, or 500 in the long form. Anagram of CROSSWORDS runs 12
// times, or 100. Both counts exceed the five settling runs.
INSTANTIATE_TEST_SUITE_P(Searches, RepeatedRunsTest,
                         testing::Values(RepeatCase{"word-finder", 0, "C T", 40, 500},
                                         RepeatCase{"anagram", 1, "CROSSWORDS", 12, 100}),
                         [](const testing::TestParamInfo<RepeatCase>& info) {
                             // The mode alone names each test instance.
                             return info.param.mode == 0 ? std::string("WordFinder")
                                                         : std::string("Anagram");
                         });

} // namespace
