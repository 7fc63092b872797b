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

void CSolverDlg::AnagramSearch(const CString& letters, CWordsFoundDlg* results) {
    // The words the walk passes over are reported with the dialog's next step, or before the
    // queue next dispatches a message: nothing can see the dialog in between, and the bar and
    // the dots come out as if each batch had been reported at once.
    struct RunSteps {
        CSolverDlg& dialog;
        CWordsFoundDlg* results;
        std::size_t passedOver = 0;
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
            // The progress and activity steps of this word, with those of the words passed over
            // since the last step.
            if (topLevel) {
                dialog.ProgressStep(static_cast<int>(index));
            } else if (lastTopLevelPassedOver >= 0) {
                dialog.ProgressStep(lastTopLevelPassedOver);
            }
            dialog.AdvanceActivity(passedOver + 1);
            passedOver = 0;
            lastTopLevelPassedOver = -1;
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
