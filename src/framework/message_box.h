#pragma once

// Message boxes: captioned with the application's name, with the icon the type asks for (the
// exclamation mark when it names none) and an OK button.

#include "base/afx_types.h"

int AfxMessageBox(const CString& text, UINT type = MB_OK);
// The text comes from the string table.
int AfxMessageBox(UINT stringId, UINT type = MB_OK);
