#pragma once

// The main dialog, open offscreen with the default dictionary, as the dialog benchmarks use it.

#include "ui/solver_dlg.h"

class BenchSolverDlg : public CSolverDlg {
public:
    using CSolverDlg::AnagramSearch;
    using CSolverDlg::m_words;
    using CSolverDlg::RunWordFinder;

    // Fills the first boxes with letters (a space is a blank box) and sets the count to match.
    void TypeInto(const std::string& boxes);
};

// The open main dialog; valid while the benchmarks run.
BenchSolverDlg& BenchDialog();
