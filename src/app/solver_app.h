#pragma once

// The application object: runs the main dialog modally and ends the process when it closes, and
// tells the rest of the program where the executable lies and which version it is.

#include "framework/win_app.h"
#include "ui/app_services.h"

class CSolverApp final : public CWinApp, public CAppServices {
public:
    CSolverApp();

    BOOL InitInstance() override;

    // The executable's directory with a trailing "/", or "./" when its path names no directory.
    [[nodiscard]] CString GetAppDirectory() const override;
    [[nodiscard]] CString GetVersionString() const override;
};

extern CSolverApp theApp;
