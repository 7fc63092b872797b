// Running a search on the dialog's own thread: the List command, Cancel, and the steps every
// search performs at each word so that the dialog stays live (queue drained, progress, activity
// dots, found counter), with Exit and Close unavailable until the run ends.

#include "base/free_memory.h"
#include "framework/menu.h"
#include "framework/win_app.h"
#include "res/resource.h"
#include "ui/solver_dlg.h"

void CSolverDlg::OnListWords() {
    if (m_searchRunning) {
        return;
    }
    m_searchRunning = true;
    UpdateData(TRUE);
    if (m_mode == 0) {
        FindWords();
    } else {
        FindAnagrams();
    }
    // The results and their dialog are gone: what they held goes back to the system, as this is
    // the process a user keeps open.
    ReturnFreedMemory();
    m_searchRunning = false;
}

void CSolverDlg::OnCancelSearch() {
    m_cancelRequested = TRUE;
}

void CSolverDlg::EnableExit(BOOL bEnable) {
    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        systemMenu->EnableMenuItem(SC_CLOSE,
                                   MF_BYCOMMAND | (bEnable != FALSE ? MF_ENABLED : MF_GRAYED));
    }
    m_exitButton.EnableWindow(bEnable);
}

void CSolverDlg::RunSetUp() {
    m_progress.SetRange32(0, static_cast<int>(m_wordCount));
    m_progress.SetPos(0);
    m_progress.UpdateWindow();
    m_cancelRequested = FALSE;
    m_cancelButton.EnableWindow(TRUE);
    EnableExit(FALSE);
    m_foundCount = 0;
    m_foundText = std::to_string(m_foundCount);
    UpdateData(FALSE);
    m_foundCountStatic.UpdateWindow();
}

void CSolverDlg::RunTearDown() {
    EnableExit(TRUE);
    m_cancelButton.EnableWindow(FALSE);
}
