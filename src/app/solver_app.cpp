/*
 * The constructor points resource loading at the program's resources. InitInstance runs the main
 * dialog modally and returns FALSE, which ends the program when the dialog closes. The version
 * text is built from the version numbers.
 */
#include "app/solver_app.h"

#include "res/program_resources.h"
#include "ui/solver_dlg.h"
#include "version.h"

namespace {

// Two levels, so that the version macro expands to its number before # turns it into text.
#define LETTERLOOM_TEXT(x) #x
#define LETTERLOOM_NUMBER_TEXT(x) LETTERLOOM_TEXT(x)

// "V" with the major and minor version: V1.0.
const CString kVersion = "V" LETTERLOOM_NUMBER_TEXT(
    LETTERLOOM_VERSION_MAJOR) "." LETTERLOOM_NUMBER_TEXT(LETTERLOOM_VERSION_MINOR);

} // namespace

CSolverApp theApp;

CSolverApp::CSolverApp() {
    AfxSetResourceModule(ProgramResources());
}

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
