#pragma once

// What the framework's windows and message boxes ask of the application object, without knowing
// it: its main window, its name, and where a failure that left a message handler is shown.

#include "base/afx_types.h"

class CWnd;
class CException;

// The application object's main window; none before the application starts.
CWnd* AfxGetMainWnd();
// window is going away: when it is the main window, the application has none.
void AfxForgetMainWnd(const CWnd* window);
// Shows a failure that left a message handler, as the application object shows it.
void AfxProcessWndProcException(const CException& failure);
// The executable's file name without its extension: the caption of every message box.
CString AfxGetAppName();
