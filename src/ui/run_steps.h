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

// The walk hooks of a run from the dialog. The steps of the words a walk examines or passes over,
// and of the results it finds, are reported together: before the queue next dispatches a message,
// and at least every 256 words examined or results found. Nothing can see the dialog in between
// (what is painted is a few microseconds old), and the bar, the dots and the counter come out as
// if each word and result had been reported at once.
class CSolverDlg::RunReporter {
public:
    RunReporter(CSolverDlg& dialog, CWordsFoundDlg& results)
        : m_dialog(dialog), m_results(results) {}

    bool BeforeWord() {
        return m_dialog.WordBoundary([this] { ReportPending(); });
    }
    void OnResult(const CString& result) {
        m_results.AddWord(result);
        if (++m_hits == kMostPending) {
            ReportPending();
        }
    }
    void AfterWord(bool topLevel, std::size_t index) {
        SkipWords(topLevel, index, 1);
        if (++m_examined == kMostPending) {
            ReportPending();
        }
    }
    void SkipWords(bool topLevel, std::size_t lastIndex, std::size_t count) {
        m_passedOver += count;
        if (topLevel) {
            m_lastTopLevel = static_cast<int>(lastIndex);
        }
    }
    [[nodiscard]] bool Stopped() const { return m_dialog.m_cancelRequested != FALSE; }

    // The steps still owed: also at the end of the walk.
    void ReportPending() {
        if (m_passedOver != 0) {
            if (m_lastTopLevel >= 0) {
                m_dialog.ProgressStep(m_lastTopLevel);
            }
            m_dialog.AdvanceActivity(m_passedOver);
        }
        if (m_hits != 0) {
            m_dialog.HitStep(m_hits);
        }
        m_passedOver = 0;
        m_examined = 0;
        m_hits = 0;
        m_lastTopLevel = -1;
    }

private:
    // The most words examined, or results found, whose steps wait to be reported together (with
    // those of any number of words passed over).
    static constexpr int kMostPending = 256;

    CSolverDlg& m_dialog;
    CWordsFoundDlg& m_results;
    std::size_t m_passedOver = 0;
    int m_examined = 0;      // of the words passed over
    int m_hits = 0;          // results not yet counted on screen
    int m_lastTopLevel = -1; // the last top-level word passed over, or -1
};
