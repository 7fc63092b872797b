#pragma once

// Handing a document or address to the desktop: a web address opens in the browser, a "mailto:"
// address in the mail program. Tests replace the opener to observe what is asked.

#include "base/afx_types.h"

#include <functional>

class CWnd;

// Returns a number above 32 on success, as the system's opener does.
INT_PTR ShellExecute(CWnd* owner, const CString& verb, const CString& file,
                     const CString& parameters, const CString& directory, int show);

CWnd* GetDesktopWindow();

using ShellOpener = std::function<bool(const CString& verb, const CString& file)>;
// Replaces the opener; an empty function restores the desktop's.
void SetShellOpener(ShellOpener opener);
