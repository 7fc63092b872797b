#pragma once

// The system clipboard, for text.

#include "framework/afx_types.h"

BOOL AfxSetClipboardText(const CString& text);
CString AfxGetClipboardText();
