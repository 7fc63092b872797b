#pragma once

// The steps a search performs at every word: the word boundary (the queue drained, Cancel
// looked at), the hit step, the progress step and the activity step, and the one reporter that
// batches them for both searches' walks (SearchRun). Inline, so that a walk of a hundred thousand
// words pays for what the steps do and not for calls.

#include "framework/win_app.h"
#include "search/search_run.h"
#include "ui/solver_dlg.h"
#include "ui/words_found_dlg.h"

#include <array>
#include <utility>

// The activity dots' frames, one for each 50 words of a cycle of 200.
inline const std::array<CString, 4> kActivityFrames = {".", "..", "...", "...."};

template <typename BeforeDispatch>
inline void CSolverDlg::PumpMessages(BeforeDispatch&& beforeDispatch) {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) != FALSE) {
        beforeDispatch();
        AfxGetApp()->PumpMessage();
    }
}

inline void CSolverDlg::PumpMessages() {
    PumpMessages([] {});
}

template <typename BeforeDispatch>
inline bool CSolverDlg::WordBoundary(BeforeDispatch&& beforeDispatch) {
    PumpMessages(std::forward<BeforeDispatch>(beforeDispatch));
    return m_cancelRequested == FALSE;
}

inline bool CSolverDlg::WordBoundary() {
    return WordBoundary([] {});
}

inline void CSolverDlg::HitStep(int hits) {
    m_foundCount += hits;
    m_foundText = std::to_string(m_foundCount);
    UpdateData(FALSE);
    m_foundCountStatic.UpdateWindow();
}

inline void CSolverDlg::ProgressStep(int wordIndex) {
    m_progress.SetPos(wordIndex);
    m_progress.UpdateWindow();
}

inline void CSolverDlg::AdvanceActivity(std::size_t words) {
    // Most steps are of one word: a division only for the rest.
    const std::size_t phase = m_spinnerPhase + words;
    m_spinnerPhase = static_cast<UINT>(phase < 200 ? phase : phase % 200);
    const CString& frame = kActivityFrames[m_spinnerPhase / 50];
    if (!SameText(m_spinnerText, frame)) {
        m_spinnerText = frame;
    }
    UpdateData(FALSE);
    m_spinnerStatic.UpdateWindow();
}

// The walk hooks of a run from the dialog: its steps batched by SearchRun, the results into the
// results dialog.
using RunReporter = SearchRun<CSolverDlg, CWordsFoundDlg>;
