// The word finder run from the dialog: every word of the chosen length that agrees with the
// letters typed into the boxes.

#include "res/resource.h"
#include "search/word_finder.h"
#include "ui/run_steps.h"
#include "ui/solver_dlg.h"
#include "ui/words_found_dlg.h"

CString CSolverDlg::ReadLetterBoxes(const CString& blank, bool* allFilled) {
    CString letters;
    if (allFilled != nullptr) {
        *allFilled = true;
    }
    for (int i = 0; i < m_letterCount; ++i) {
        const CWnd* box = GetDlgItem(IDC_LETTER1 + i);
        const std::string_view text =
            box != nullptr ? box->GetWindowTextView() : std::string_view();
        if (text.empty() && allFilled != nullptr) {
            *allFilled = false;
        }
        letters += text.empty() ? std::string_view(blank) : text;
    }
    return letters;
}

void CSolverDlg::FindWords() {
    CWordsFoundDlg results;
    results.SetLookUpSources(m_lookUpSources);
    RunWordFinder(results);
    if (m_cancelRequested != FALSE) {
        results.MarkStopped();
    }
    results.DoModal();
}

void CSolverDlg::RunWordFinder(CWordsFoundDlg& results) {
    // The boxes are read once: what is typed while the run goes on does not reach it.
    const QueryPattern pattern = QueryPattern::FromLetterBoxes(ReadLetterBoxes(" "));

    RunSetUp();
    RunReporter steps(*this, results);
    FindMatchingWords(FirstWords(m_words, m_wordCount), pattern, steps);
    steps.ReportPending();
    RunTearDown();
}
