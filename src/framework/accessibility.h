#pragma once

// What assistive technology (a screen reader, through AT-SPI) is told about a dialog's controls:
// their names, and the program's own link windows as links with their addresses, which it can
// follow as a click would.

#include "base/afx_types.h"

#include <functional>

class CWnd;

// The name a screen reader speaks for the window, in place of what it would guess.
void AfxSetAccessibleName(CWnd& window, const CString& name);
// Shows a window the program draws itself as a link named name to address; a screen reader's
// press calls follow.
void AfxExposeAsLink(CWnd& window, const CString& name, const CString& address,
                     std::function<void()> follow);
