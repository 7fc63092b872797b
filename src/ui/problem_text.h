#pragma once

// What the program tells the user of a problem a plain layer met, the one place a problem becomes
// the program's text: the string resource textId with its %1 made the problem's message. The
// dictionary's load shows it in a message box, the Look Up window in its panes.

#include "base/afx_types.h"
#include "base/problem.h"

CString ProblemText(int textId, const Problem& problem);
