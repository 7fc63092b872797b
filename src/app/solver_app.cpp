#include "app/solver_app.h"

#include "ui/solver_dlg.h"

namespace {

const CString kVersion = "V1.0";

} // namespace

CSolverApp theApp;

BOOL CSolverApp::InitInstance() {
    CSolverDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    return FALSE;
}

CString CSolverApp::GetAppDirectory() const {
    const CString path = AfxGetModuleFileName();
    const auto slash = path.rfind('/');
    return slash == CString::npos ? CString("./") : path.substr(0, slash + 1);
}

CString CSolverApp::GetVersionString() const {
    return kVersion;
}
