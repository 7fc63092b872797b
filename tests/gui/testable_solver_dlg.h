/*
 * Re-exports the protected members of CSolverDlg through using-declarations, so tests can read the
 * dialog's search state and set it directly, for example resetting m_spinnerPhase between runs.
 */
#pragma once

// The main dialog with its state open to the tests.

#include "ui/solver_dlg.h"

class TestableSolverDlg : public CSolverDlg {
public:
    using CSolverDlg::m_cancelRequested;
    using CSolverDlg::m_foundCount;
    using CSolverDlg::m_foundText;
    using CSolverDlg::m_letterCount;
    using CSolverDlg::m_letterFont;
    using CSolverDlg::m_lookUpSources;
    using CSolverDlg::m_mode;
    using CSolverDlg::m_promptText;
    using CSolverDlg::m_spinnerPhase;
    using CSolverDlg::m_spinnerText;
    using CSolverDlg::m_wordCount;
    using CSolverDlg::m_words;
};
