#pragma once

// The system clipboard, for text.

#include "base/afx_types.h"

BOOL AfxSetClipboardText(const CString& text);
