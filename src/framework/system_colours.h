#pragma once

// The desktop's colours for the parts of windows, from the style's palette.

#include "base/afx_types.h"

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_3DFACE = 15;
inline constexpr int COLOR_BTNFACE = COLOR_3DFACE;

// The colour of that part of a window: the dialogs' face, a text box's background, its text.
COLORREF GetSysColor(int index);
