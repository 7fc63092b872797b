// The anagram search run through the real dialog: the refusal of blank boxes, the results,
// the steps of the run, and Cancel in the middle of a deep search.

#include "app/solver_app.h"
#include "base/list_box_order.h"
#include "framework/menu.h"
#include "gui_test_support.h"
#include "main_dialog_test.h"
#include "res/resource.h"
#include "search/anagram_search.h"
#include "testable_solver_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class AnagramRunTest : public MainDialogTest {
protected:
    // Clears all fifteen boxes first, so letters from an earlier call cannot remain beyond the new
    // count. It then types into whichever box has focus and processes events so the text is in
    // place before the caller reads it.
    void TypeLetters(int count, const char* letters) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_dialog.widget()));
        Click(IDC_MODE_ANAGRAM);
        for (int id = IDC_LETTER1; id <= IDC_LETTER15; ++id) {
            m_dialog.GetDlgItem(id)->SetWindowText("");
        }
        m_dialog.GetDlgItem(IDC_LETTER_COUNT)->SetWindowText(std::to_string(count));
        Click(IDC_SHOW_LETTERS);
        for (const char* c = letters; *c != '\0'; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
        }
        QApplication::processEvents();
    }

    int ProgressValue() const { return m_dialog.GetDlgItem<CProgressCtrl>(IDC_PROGRESS).GetPos(); }
};

// The activity steps and last progress position a search makes, counted from its walk.
struct StepCount {
    // Counts every word the walk examines, at any depth.
    std::size_t activity = 0;
    // Stays -1 until a top-level word is done.
    long long progress = -1;
    static bool BeforeWord() { return true; }
    static void OnResult(const std::string&) {}
    void AfterWord(bool top, std::size_t index) {
        // Only top-level words move the progress. Deeper words add only to the activity.
        progress = top ? static_cast<long long>(index) : progress;
        ++activity;
    }
    // A batch of skipped words counts all of them as activity and, at top level, moves the
    // progress to the last one.
    void SkipWords(bool top, std::size_t last, std::size_t count) {
        progress = top ? static_cast<long long>(last) : progress;
        activity += count;
    }
    // The walk is never stopped, so the counts cover the whole search.
    static bool Stopped() { return false; }
};

TEST_F(AnagramRunTest, BlankBoxIsRefusedWithNoRun) {
    Run([&] {
        m_dialog.m_words = {"CAT"};
        m_dialog.m_wordCount = 1;
        // A full three-letter run sets the counter and progress that the refused run must leave
        // untouched.
        TypeLetters(3, "cat");
        List();
        const QString counterBefore = ShownText(m_dialog, IDC_FOUND_COUNT);
        const int progressBefore = ProgressValue();

        // Four boxes but only three letters leaves the last box blank.
        TypeLetters(4, "cat");
        EXPECT_EQ(qobject_cast<QAbstractButton*>(Item(IDC_LIST_WORDS))->text(),
                  "&List Combinations");
        auto message = AnswerNextMessageBox();
        Click(IDC_LIST_WORDS);
        ASSERT_TRUE(message->has_value());
        EXPECT_EQ((*message)->text, "You must fill all letters for anagrams.");
        EXPECT_EQ((*message)->title, "Letterloom");
        EXPECT_EQ((*message)->icon, QMessageBox::Warning);
        // The refusal changes neither the counter nor the progress, and Cancel stays disabled
        // because no run started.
        EXPECT_EQ(ShownText(m_dialog, IDC_FOUND_COUNT), counterBefore);
        EXPECT_EQ(ProgressValue(), progressBefore);
        EXPECT_FALSE(Item(IDC_CANCEL_SEARCH)->isEnabled());
    });
}

TEST_F(AnagramRunTest, CombinationsWithTheLoneLetterAndTheRunsSteps) {
    Run([&] {
        const CStringArray words{"ACT", "DOG", "CAT", "TAC", "X"};
        m_dialog.m_words = words;
        m_dialog.m_wordCount = static_cast<UINT>(words.size());
        // Starting at 190 makes the phase wrap past 200, so the modulo in the check below is
        // exercised.
        m_dialog.m_spinnerPhase = 190;
        TypeLetters(4, "cati");
        const SeenResults results = List();
        EXPECT_EQ(results.heading, "The following words were found:");
        EXPECT_EQ(results.items, (QStringList{"ACT I ", "CAT I ", "TAC I "}));
        EXPECT_EQ(ShownText(m_dialog, IDC_FOUND_COUNT), "3");

        StepCount steps;
        // Walks the same words and letters again with StepCount to find the progress and phase the
        // dialog should end on.
        AnagramWalk walk(words, "CATI");
        walk.Run(steps);
        EXPECT_EQ(ProgressValue(), steps.progress);
        EXPECT_EQ(m_dialog.m_spinnerPhase, (190 + steps.activity) % 200);
        EXPECT_TRUE(Item(IDOK)->isEnabled());
    });
}

TEST_F(AnagramRunTest, PinnedListEndsWithTheProgressAndDotsOfAWordByWordWalk) {
    Run([&] {
        UseWords(PinnedWords());
        m_dialog.m_spinnerPhase = 7;
        TypeLetters(12, "restorations");
        const SeenResults results = List();
        StepCount steps;
        // Only the first m_wordCount words are walked, as the dialog does.
        AnagramWalk walk(FirstWords(m_dialog.m_words, m_dialog.m_wordCount), "RESTORATIONS");
        walk.Run(steps);
        EXPECT_EQ(results.items.size(), 10'822);
        EXPECT_EQ(ProgressValue(), steps.progress);
        EXPECT_EQ(m_dialog.m_spinnerPhase, (7 + steps.activity) % 200);
        const char* frames[] = {".", "..", "...", "...."};
        // One frame per 50 phases: for example, phase 120 falls in the third band and shows "...".
        EXPECT_EQ(ShownText(m_dialog, IDC_SPINNER), frames[m_dialog.m_spinnerPhase / 50]);
    });
}

// A long walk (millions of words examined) that finds nothing, no word holding the Z, and
// takes no input: the dots still move on screen while it runs, though the steps of the words are
// reported in batches.
TEST_F(AnagramRunTest, TheDotsMoveOnScreenWhileALongWalkFindsNothing) {
    // Records the label's text at each paint and skips repeats, so only text changes that actually
    // reached the screen are counted.
    struct PaintedTexts : QObject {
        QStringList texts;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                const QString text = qobject_cast<QLabel*>(watched)->text();
                if (texts.isEmpty() || texts.back() != text) {
                    texts << text;
                }
            }
            // Returns false so the event is not consumed and the label still paints.
            return false;
        }
    };
    Run([&] {
        CStringArray words;
        // Five short A-words repeated nine times make the search branch widely. None holds the Z,
        // so it finds nothing.
        for (int i = 0; i < 9; ++i) {
            words.insert(words.end(), {"A", "AA", "AAA", "AAAA", "AB"});
        }
        UseWords(words);
        TypeLetters(15, "aaaaaaaaaaaaaaz");
        PaintedTexts painted;
        Item(IDC_SPINNER)->installEventFilter(&painted);
        const SeenResults results = List();
        Item(IDC_SPINNER)->removeEventFilter(&painted);
        EXPECT_TRUE(results.items.isEmpty());
        // At least four different texts were painted, so the dots changed on screen during the
        // run.
        EXPECT_GE(painted.texts.size(), 4) << painted.texts.join(" ").toStdString();
    });
}

TEST_F(AnagramRunTest, CancelInADeepSearchShowsWhatWasFoundSoFar) {
    Run([&] {
        UseWords(PinnedWords());
        TypeLetters(15, "stationaryleast");
        bool sawRun = false;
        // At 1000 results the run state is checked: Cancel on, OK off and Close greyed. Escape in
        // a letter box then cancels the search.
        DoOnceWhen([&] { return m_dialog.m_foundCount >= 1000; },
                   [&] {
                       sawRun = Item(IDC_CANCEL_SEARCH)->isEnabled() && !Item(IDOK)->isEnabled() &&
                                !m_dialog.GetSystemMenu(FALSE)->IsCommandEnabled(SC_CLOSE);
                       QTest::keyClick(Item(IDC_LETTER1), Qt::Key_Escape);
                   });
        const SeenResults results = List();
        EXPECT_TRUE(sawRun);
        ASSERT_GT(results.items.size(), 0);
        // The limit here is the size of the full result list, so fewer items means the Cancel took
        // effect before the end.
        ASSERT_LT(results.items.size(), 155'418) << "the search ended before the Cancel";

        AnagramOptions firstFound;
        // Finding anagrams with the limit set to the number shown, then sorting in list-box order,
        // must give exactly the list shown. So Cancel keeps precisely the first results found.
        firstFound.limit = static_cast<std::size_t>(results.items.size());
        WordList expected = FindAnagrams(m_dialog.m_words, "STATIONARYLEAST", firstFound);
        std::sort(expected.begin(), expected.end(), ListBoxOrder);
        QStringList expectedItems;
        for (const CString& phrase : expected) {
            expectedItems << QString::fromStdString(phrase);
        }
        EXPECT_EQ(results.items, expectedItems);
        EXPECT_EQ(ShownText(m_dialog, IDC_FOUND_COUNT), QString::number(results.items.size()));
        // After the cancel, the controls return to their idle state.
        EXPECT_FALSE(Item(IDC_CANCEL_SEARCH)->isEnabled());
        EXPECT_TRUE(Item(IDOK)->isEnabled());
        EXPECT_TRUE(m_dialog.GetSystemMenu(FALSE)->IsCommandEnabled(SC_CLOSE));
    });
}

} // namespace
