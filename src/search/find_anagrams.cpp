// The anagram search run from the dialog: every combination of words that uses exactly the
// letters typed into the boxes.

#include "framework/message_box.h"
#include "res/resource.h"
#include "search/anagram_search.h"
#include "search/run_steps.h"
#include "ui/solver_dlg.h"
#include "ui/words_found_dlg.h"

void CSolverDlg::FindAnagrams() {
    CWordsFoundDlg results;
    bool allFilled = true;
    const CString letters = ReadLetterBoxes("", &allFilled);
    // If any box is left empty, only the message is shown: no search runs and no results dialog
    // opens.
    if (!allFilled) {
        AfxMessageBox(IDS_FILL_ALL_LETTERS, MB_OK);
        return;
    }
    AnagramSearch(letters, &results);
    results.DoModal();
}

void CSolverDlg::AnagramSearch(const CString& letters, CWordsFoundDlg* results) {
    // Routes the walk's callbacks to the dialog. Each result goes into the results dialog and
    // counts as a hit. Progress moves only for top-level words and follows the word index;
    // activity moves for every word.
    struct RunSteps {
        CSolverDlg& dialog;
        CWordsFoundDlg* results;
        bool BeforeWord() { return dialog.WordBoundary(); }
        void OnResult(const CString& phrase) {
            results->AddWord(phrase);
            dialog.HitStep();
        }
        void AfterWord(bool topLevel, std::size_t index) {
            if (topLevel) {
                dialog.ProgressStep(static_cast<int>(index));
            }
            dialog.ActivityStep();
        }
        // When the walk skips count words at once, activity advances by that count and progress
        // jumps to the last skipped index.
        void SkipWords(bool topLevel, std::size_t lastIndex, std::size_t count) {
            if (topLevel) {
                dialog.ProgressStep(static_cast<int>(lastIndex));
            }
            dialog.AdvanceActivity(count);
        }
        // The walk checks the dialog's cancel flag through this.
        [[nodiscard]] bool Stopped() const { return dialog.m_cancelRequested != FALSE; }
    };

    // Setup must run before the walk and teardown after it.
    RunSetUp();
    AnagramWalk walk(m_words, m_wordCount, letters);
    RunSteps steps{*this, results};
    walk.Run(steps);
    RunTearDown();
}
