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
    results.SetLookUpSources(m_lookUpSources);
    bool allFilled = true;
    const CString letters = ReadLetterBoxes("", &allFilled);
    if (!allFilled) {
        AfxMessageBox(IDS_FILL_ALL_LETTERS, MB_OK);
        return;
    }
    AnagramSearch(letters, &results);
    if (m_cancelRequested != FALSE) {
        results.MarkStopped();
    }
    results.DoModal();
}

void CSolverDlg::AnagramSearch(const CString& letters, CWordsFoundDlg* results) {
    RunSetUp();
    AnagramWalk walk(FirstWords(m_words, m_wordCount), letters);
    RunReporter steps(*this, *results);
    walk.Run(steps);
    steps.ReportPending();
    RunTearDown();
}
