// The word finder run through the real dialog: typed letters, List Words, the per-word steps,
// Cancel, and the results dialog.

#include "app/solver_app.h"
#include "framework/menu.h"
#include "gui_test_support.h"
#include "main_dialog_test.h"
#include "res/resource.h"
#include "search/word_finder.h"
#include "testable_solver_dlg.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Adds helpers for entering a query and for reading the progress bar, both through the Qt widget
// and through the dialog's CProgressCtrl wrapper.
class WordFinderRunTest : public MainDialogTest {
protected:
    // Show Letters for count boxes, then type: a space leaves a box blank.
    void TypeWord(int count, const char* letters) {
        // Keys go to whichever widget has focus, so the dialog must be active before any typing;
        // the letters reach successive boxes because focus moves on after each one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_dialog.widget()));
        m_dialog.GetDlgItem(IDC_LETTER_COUNT)->SetWindowText(std::to_string(count));
        Click(IDC_SHOW_LETTERS);
        for (const char* c = letters; *c != '\0'; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
        }
        // Lets pending focus and text changes settle before the caller checks focus or starts a
        // run.
        QApplication::processEvents();
    }

    // Cancel off, OK on and the close box enabled are the resting states; the cancel test expects
    // the opposite of each while a run is going.
    void ExpectIdleStates() {
        EXPECT_FALSE(Item(IDC_CANCEL_SEARCH)->isEnabled());
        EXPECT_TRUE(Item(IDOK)->isEnabled());
        EXPECT_TRUE(m_dialog.GetSystemMenu(FALSE)->IsCommandEnabled(SC_CLOSE));
    }

    int ProgressMaximum() const {
        return qobject_cast<QProgressBar*>(Item(IDC_PROGRESS))->maximum();
    }
    int ProgressValue() const { return m_dialog.GetDlgItem<CProgressCtrl>(IDC_PROGRESS).GetPos(); }
};

// With "c t" (middle box blank), CAT, COT, CUT and the second CAT match, while lowercase "cat" and
// four-letter CART do not; duplicates are kept and sorted, giving CAT, CAT, COT, CUT. The bar's
// maximum is the 7 words, and its value is 6, the zero-based index of the last word examined.
TEST_F(WordFinderRunTest, KnownLettersFindTheWordsThatAgree) {
    Run([&] {
        UseWords({"CAT", "COT", "cat", "CART", "CUT", "CAT", "DOG"});
        TypeWord(3, "c t");
        EXPECT_EQ(QApplication::focusWidget(), Item(IDC_LIST_WORDS));
        const SeenResults results = List();
        EXPECT_EQ(results.heading, "The following words were found:");
        EXPECT_EQ(results.items, (QStringList{"CAT", "CAT", "COT", "CUT"}));
        EXPECT_EQ(ShownText(m_dialog, IDC_FOUND_COUNT), "4");
        EXPECT_EQ(ProgressMaximum(), 7);
        EXPECT_EQ(ProgressValue(), 6);
        EXPECT_EQ(m_dialog.m_spinnerPhase, 7U);
        EXPECT_EQ(ShownText(m_dialog, IDC_SPINNER), ".");
        ExpectIdleStates();
    });
}

// Three blanks match every three-letter word (CAT, DOG, DOG). After all fifteen boxes are cleared
// and "cats" is typed, lowering the count to 3 leaves the S unread, so only CAT matches.
TEST_F(WordFinderRunTest, BlankBoxesMatchAnyLetterAndBoxesBeyondTheLengthAreNotRead) {
    Run([&] {
        UseWords({"CAT", "CATS", "DOG", "OX", "DOG"});
        TypeWord(3, "   ");
        EXPECT_EQ(List().items, (QStringList{"CAT", "DOG", "DOG"}));

        for (int id = IDC_LETTER1; id <= IDC_LETTER15; ++id) {
            m_dialog.GetDlgItem(id)->SetWindowText("");
        }
        TypeWord(4, "cats");
        m_dialog.GetDlgItem(IDC_LETTER_COUNT)->SetWindowText("3");
        EXPECT_EQ(List().items, QStringList{"CAT"});
    });
}

TEST_F(WordFinderRunTest, EmptyWordListSaysNoMatchesAtOnce) {
    Run([&] {
        UseWords({});
        TypeWord(3, "cat");
        const SeenResults results = List();
        EXPECT_EQ(results.heading, "No matches found!");
        EXPECT_TRUE(results.items.isEmpty());
        // The range is 0 to 0: the bar shows empty and still, never a busy animation.
        const auto* bar = qobject_cast<QProgressBar*>(Item(IDC_PROGRESS));
        EXPECT_LT(bar->minimum(), bar->maximum());
        EXPECT_EQ(bar->value(), bar->minimum());
        EXPECT_EQ(ShownText(m_dialog, IDC_FOUND_COUNT), "0");
        ExpectIdleStates();
    });
}

// The phase rises by one per word, and the dot count is (phase / 50) % 4 + 1: 49 words give one
// dot, 150 give four, and 200 wrap back to one. "ZZZZ" never matches the three-letter query.
TEST_F(WordFinderRunTest, ActivityDotsGrowEveryFiftyWordsAndStartOverAtTwoHundred) {
    struct Dots {
        std::size_t words;
        const char* shown;
    };
    const Dots table[] = {{1, "."},      {49, "."},     {50, ".."}, {100, "..."},
                          {150, "...."}, {199, "...."}, {200, "."}};
    Run([&] {
        TypeWord(3, "   ");
        for (const Dots& dots : table) {
            UseWords(CStringArray(dots.words, "ZZZZ"));
            // The phase carries over between runs, so it is zeroed to make each row count from the
            // start.
            m_dialog.m_spinnerPhase = 0;
            List();
            EXPECT_EQ(m_dialog.m_spinnerText, dots.shown) << dots.words;
            EXPECT_EQ(ShownText(m_dialog, IDC_SPINNER), dots.shown) << dots.words;
            EXPECT_EQ(ProgressValue(), static_cast<int>(dots.words) - 1) << dots.words;
        }
    });
}

// The first run leaves the phase at its value plus 3; the one-word second run adds 1, while the
// found count and the bar are set afresh for that run.
TEST_F(WordFinderRunTest, SecondRunResetsCounterAndBarButNotTheDots) {
    Run([&] {
        UseWords({"CAT", "COT", "ZZZZ"});
        TypeWord(3, "c t");
        List();
        EXPECT_EQ(ShownText(m_dialog, IDC_FOUND_COUNT), "2");
        const UINT phaseAfterFirst = m_dialog.m_spinnerPhase;
        UseWords({"DOG"});
        List();
        EXPECT_EQ(ShownText(m_dialog, IDC_FOUND_COUNT), "0");
        EXPECT_EQ(ProgressMaximum(), 1);
        EXPECT_EQ(ProgressValue(), 0);
        EXPECT_EQ(m_dialog.m_spinnerPhase, phaseAfterFirst + 1);
    });
}

// A list long enough for a run to be interrupted: every tenth word fits "C T".
CStringArray LongList() {
    // Of the 1,500,000 words, every tenth is C?T, with the middle letter cycling A to Z: index 0
    // gives CAT, 10 gives CBT, and 260 gives CAT again.
    CStringArray words(1'500'000, "QQQ");
    for (std::size_t i = 0; i < words.size(); i += 10) {
        words[i] = std::string("C") + static_cast<char>('A' + i / 10 % 26) + "T";
    }
    return words;
}

class CancelledRunTest : public WordFinderRunTest, public testing::WithParamInterface<bool> {};

TEST_P(CancelledRunTest, ShowsExactlyWhatWasFoundBeforeTheCancel) {
    const bool byEscape = GetParam();
    Run([&] {
        UseWords(LongList());
        TypeWord(3, "c t");
        bool sawRunningStates = false;
        // Waits until the run is under way and past word 1000, then runs the actions once, while
        // the search is still going.
        DoOnceWhen([&] { return Item(IDC_CANCEL_SEARCH)->isEnabled() && ProgressValue() > 1000; },
                   [&] {
                       sawRunningStates =
                           Item(IDC_CANCEL_SEARCH)->isEnabled() && !Item(IDOK)->isEnabled() &&
                           !m_dialog.GetSystemMenu(FALSE)->IsCommandEnabled(SC_CLOSE);
                       // Closing and a second List Words click during the run must both be ignored
                       // before the run is stopped.
                       m_dialog.widget()->close();
                       EXPECT_TRUE(m_dialog.widget()->isVisible())
                           << "the close box closed the dialog during a run";
                       Click(IDC_LIST_WORDS); // ignored: no nested run
                       if (byEscape) {
                           QTest::keyClick(Item(IDC_LETTER1), Qt::Key_Escape);
                       } else {
                           Click(IDC_CANCEL_SEARCH);
                       }
                   });
        // The cancel actions fire inside this run, so the results seen are those of the
        // interrupted search.
        const SeenResults results = List();
        EXPECT_TRUE(sawRunningStates);

        // The bar holds the zero-based index of the last examined word, so adding 1 gives how many
        // were searched.
        const int examined = ProgressValue() + 1;
        ASSERT_LT(examined, static_cast<int>(m_dialog.m_words.size()))
            << "the run ended before the Cancel";
        // The expected results come from the library search over exactly the examined prefix,
        // sorted as the results dialog shows them.
        const CStringArray prefix(m_dialog.m_words.begin(), m_dialog.m_words.begin() + examined);
        WordList expected = FindMatchingWords(prefix, QueryPattern::FromLetterBoxes("C T"));
        std::sort(expected.begin(), expected.end());
        QStringList expectedItems;
        for (const CString& word : expected) {
            expectedItems << QString::fromStdString(word);
        }
        EXPECT_EQ(results.items, expectedItems);
        EXPECT_TRUE(results.count.startsWith("Stopped after ")) << results.count.toStdString();
        EXPECT_EQ(ShownText(m_dialog, IDC_FOUND_COUNT), QString::number(expected.size()));
        EXPECT_TRUE(m_dialog.m_cancelRequested);
        ExpectIdleStates();
    });
}

// Runs the cancel test once with Escape and once with the Cancel button, naming each instance
// after its path.
INSTANTIATE_TEST_SUITE_P(ByButtonAndByEscape, CancelledRunTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Escape" : "CancelButton"; });

} // namespace
