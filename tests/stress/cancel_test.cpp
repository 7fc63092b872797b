// Searches cancelled at random points, by the Cancel button and by Escape: what the results
// dialog shows is exactly the beginning of what the whole run finds, the counter says how many,
// and the dialog is idle again.

#include "search/anagram_search.h"
#include "search/word_finder.h"
#include "stress_fixture.h"
#include "stress_support.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <random>

namespace {

struct CancelCase {
    const char* name;
    int mode;
    bool escape;
};

class CancelTest : public StressTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, ShowsExactlyTheBeginningOfTheWholeRun) {
    const CancelCase& c = GetParam();
    const int cancels = LongForm() ? 20 : 4;
    std::mt19937 random(20261212U + static_cast<unsigned>(c.mode * 2 + (c.escape ? 1 : 0)));
    Run([&] {
        // Long runs, so that a cancel at a random moment lands at a random word.
        std::string letters = "  S  ";
        if (c.mode == 0) {
            WordList words;
            for (int copy = 0; copy < 10; ++copy) {
                words.insert(words.end(), m_dialog.m_words.begin(), m_dialog.m_words.end());
            }
            UseWords(std::move(words));
        } else {
            // 155,418 and 10,822 results over the pinned list.
            UseWords(PinnedWords());
            letters = LongForm() ? "STATIONARYLEAST" : "RESTORATIONS";
        }
        const WordList whole =
            c.mode == 0
                ? FindMatchingWords(m_dialog.m_words, QueryPattern::FromLetterBoxes(letters))
                : FindAnagrams(m_dialog.m_words, letters);
        TypeInto(c.mode, letters);

        // Milliseconds into the run: a word-finder run over the list takes a few dozen, an
        // anagram run some hundreds (the long form's, seconds).
        std::uniform_int_distribution<int> moment(0, c.mode == 0 ? 12 : LongForm() ? 1000 : 150);
        std::size_t fewest = whole.size();
        std::size_t most = 0;
        for (int attempt = 0; attempt < cancels; ++attempt) {
            QTimer::singleShot(moment(random), [&] {
                if (!Running()) {
                    return;
                }
                if (c.escape) {
                    QTest::keyClick(Focused(), Qt::Key_Escape);
                } else {
                    Click(IDC_CANCEL_SEARCH);
                }
            });
            const SeenResults results = List();
            const auto found = static_cast<std::size_t>(m_dialog.m_foundCount);
            ASSERT_LE(found, whole.size());
            EXPECT_EQ(results.items.size(), static_cast<qsizetype>(found)) << "attempt " << attempt;
            EXPECT_EQ(ShownText(m_dialog, IDC_FOUND_COUNT), QString::number(found));
            EXPECT_EQ(results.items,
                      Shown(WordList(whole.begin(), whole.begin() + static_cast<long>(found))))
                << "attempt " << attempt;
            ExpectIdle();
            fewest = std::min(fewest, found);
            most = std::max(most, found);
        }
        PrintFigure(std::to_string(cancels) + " " + c.name + " cancels over " + letters + ": " +
                    std::to_string(fewest) + " to " + std::to_string(most) + " of " +
                    std::to_string(whole.size()) + " results shown");
    });
}

INSTANTIATE_TEST_SUITE_P(ByButtonAndByEscape, CancelTest,
                         testing::Values(CancelCase{"word-finder button", 0, false},
                                         CancelCase{"word-finder Escape", 0, true},
                                         CancelCase{"anagram button", 1, false},
                                         CancelCase{"anagram Escape", 1, true}),
                         [](const testing::TestParamInfo<CancelCase>& info) {
                             return std::string(info.param.mode == 0 ? "WordFinder" : "Anagram") +
                                    (info.param.escape ? "Escape" : "Button");
                         });

} // namespace
