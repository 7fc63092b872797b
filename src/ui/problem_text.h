#pragma once

// The program's texts with a value in them: the string resource's %1 made the value. A problem a
// plain layer met becomes the program's text here alone, the problem's message as the value; the
// dictionary's load shows it in a message box, the Look Up window in its panes.

#include "base/afx_types.h"
#include "base/problem.h"

CString ResourceText(int textId, const CString& value);
CString ProblemText(int textId, const Problem& problem);
