#pragma once

// The system clipboard, for text.

#include "base/afx_types.h"

#include <cstddef>
#include <functional>

BOOL AfxSetClipboardText(const CString& text);
// Sets the clipboard to `size` characters that `write` puts in place. A long text (every result
// of a search) is held once: not built and then copied, and every program that reads it, a read
// abandoned half way included, shares that one copy until the clipboard is set again.
BOOL AfxSetClipboardText(std::size_t size, const std::function<void(char*)>& write);
// The clipboard's text in the program's single-byte characters (a character outside them a
// question mark); empty when it holds no text.
CString AfxGetClipboardText();
