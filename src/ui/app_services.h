#pragma once

// What the dialogs ask of the application object: where the executable's files lie and the
// program's version text. The application object (app/) provides them; the dialogs find it
// through the framework's AfxGetApp, so that they depend on no header of the application's.

#include "base/afx_types.h"

class CAppServices {
public:
    // The executable's directory with a trailing "/", or "./" when its path names no directory.
    [[nodiscard]] virtual CString GetAppDirectory() const = 0;
    [[nodiscard]] virtual CString GetVersionString() const = 0;

protected:
    CAppServices() = default;
    ~CAppServices() = default;
    CAppServices(const CAppServices&) = default;
    CAppServices& operator=(const CAppServices&) = default;
};

// The running application object's services. Throws std::logic_error when the application object
// offers none.
const CAppServices& AfxGetAppServices();
