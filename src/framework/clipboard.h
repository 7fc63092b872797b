#pragma once

// The system clipboard, for text.

#include "base/afx_types.h"

BOOL AfxSetClipboardText(const CString& text);
// The clipboard's text in the program's single-byte characters (a character outside them a
// question mark); empty when it holds no text.
CString AfxGetClipboardText();
