// Running a search on the dialog's own thread: the List command, Cancel, and the steps every
// search performs at each word so that the dialog stays live.

#include "ui/solver_dlg.h"

void CSolverDlg::OnCancelSearch() {
    m_cancelRequested = TRUE;
}
