#pragma once

// The steps a search performs at every word: the word boundary (the queue drained, Cancel
// looked at), the hit step, the progress step and the activity step, and the one reporter that
// performs them for both searches' walks. Inline, so that a walk of a hundred thousand words pays
// for what the steps do and not for calls.

#include "framework/win_app.h"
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

inline void CSolverDlg::HitStep() {
    ++m_foundCount;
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

// The walk hooks of a run from the dialog. The progress and activity steps of the words a walk
// examines or passes over are reported together: before the queue next dispatches a message,
// before a result, and at least every 256 words examined. Nothing can see the dialog in between
// (what is painted is a few microseconds old), and the bar and the dots come out as if each word
// had been reported at once.
class CSolverDlg::RunReporter {
public:
    RunReporter(CSolverDlg& dialog, CWordsFoundDlg& results)
        : m_dialog(dialog), m_results(results) {}

    bool BeforeWord() {
        return m_dialog.WordBoundary([this] { ReportPassedOver(); });
    }
    void OnResult(const CString& result) {
        ReportPassedOver();
        m_results.AddWord(result);
        m_dialog.HitStep();
    }
    void AfterWord(bool topLevel, std::size_t index) {
        SkipWords(topLevel, index, 1);
        if (++m_examined == kMostWordsPending) {
            ReportPassedOver();
        }
    }
    void SkipWords(bool topLevel, std::size_t lastIndex, std::size_t count) {
        m_passedOver += count;
        if (topLevel) {
            m_lastTopLevel = static_cast<int>(lastIndex);
        }
    }
    [[nodiscard]] bool Stopped() const { return m_dialog.m_cancelRequested != FALSE; }

    // The steps still owed, at the end of the walk.
    void ReportPassedOver() {
        if (m_passedOver == 0) {
            return;
        }
        if (m_lastTopLevel >= 0) {
            m_dialog.ProgressStep(m_lastTopLevel);
        }
        m_dialog.AdvanceActivity(m_passedOver);
        m_passedOver = 0;
        m_examined = 0;
        m_lastTopLevel = -1;
    }

private:
    // The most words examined whose steps wait to be reported together (with those of any number
    // of words passed over).
    static constexpr std::size_t kMostWordsPending = 256;

    CSolverDlg& m_dialog;
    CWordsFoundDlg& m_results;
    std::size_t m_passedOver = 0;
    std::size_t m_examined = 0; // of the words passed over
    int m_lastTopLevel = -1;    // the last top-level word passed over, or -1
};
