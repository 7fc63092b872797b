// The anagram search run from the dialog: every combination of words that uses exactly the
// letters typed into the boxes.

#include "framework/message_box.h"
#include "res/resource.h"
#include "search/anagram_search.h"
#include "ui/run_steps.h"
#include "ui/solver_dlg.h"
#include "ui/words_found_dlg.h"

void CSolverDlg::FindAnagrams() {
    CWordsFoundDlg results;
    bool allFilled = true;
    const CString letters = ReadLetterBoxes("", &allFilled);
    if (!allFilled) {
        AfxMessageBox(IDS_FILL_ALL_LETTERS, MB_OK);
        return;
    }
    AnagramSearch(letters, &results);
    results.DoModal();
}

namespace {
// The most words examined whose steps wait to be reported together (with those of any number of
// words passed over).
constexpr std::size_t kMostWordsPending = 256;
} // namespace

void CSolverDlg::AnagramSearch(const CString& letters, CWordsFoundDlg* results) {
    // The steps of the words the walk examines or passes over are reported together: before the
    // queue next dispatches a message, before a result, and at least every 256 words examined.
    // Nothing can see the dialog in between (what is painted is a few microseconds old), and the
    // bar and the dots come out as if each word had been reported at once.
    struct RunSteps {
        CSolverDlg& dialog;
        CWordsFoundDlg* results;
        std::size_t passedOver = 0;
        std::size_t examined = 0; // of the words passed over
        int lastTopLevelPassedOver = -1;

        void ReportPassedOver() {
            if (passedOver == 0) {
                return;
            }
            if (lastTopLevelPassedOver >= 0) {
                dialog.ProgressStep(lastTopLevelPassedOver);
            }
            dialog.AdvanceActivity(passedOver);
            passedOver = 0;
            examined = 0;
            lastTopLevelPassedOver = -1;
        }
        bool BeforeWord() {
            return dialog.WordBoundary([this] { ReportPassedOver(); });
        }
        void OnResult(const CString& phrase) {
            ReportPassedOver();
            results->AddWord(phrase);
            dialog.HitStep();
        }
        void AfterWord(bool topLevel, std::size_t index) {
            SkipWords(topLevel, index, 1);
            if (++examined == kMostWordsPending) {
                ReportPassedOver();
            }
        }
        void SkipWords(bool topLevel, std::size_t lastIndex, std::size_t count) {
            passedOver += count;
            if (topLevel) {
                lastTopLevelPassedOver = static_cast<int>(lastIndex);
            }
        }
        [[nodiscard]] bool Stopped() const { return dialog.m_cancelRequested != FALSE; }
    };

    RunSetUp();
    AnagramWalk walk(FirstWords(m_words, m_wordCount), letters);
    RunSteps steps{*this, results};
    walk.Run(steps);
    steps.ReportPassedOver();
    RunTearDown();
}
