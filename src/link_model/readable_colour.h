#pragma once

// A text colour kept readable on the background behind it: the colour itself wherever it reads
// (a contrast of 4.5:1 or more, as the accessibility guidelines ask of text), otherwise the
// nearest mix of it with white (on a dark background) or black (on a light one) that does.

#include "base/afx_types.h"

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(COLORREF first, COLORREF second);
// text, or the mix of it that reads on background.
COLORREF ReadableOn(COLORREF text, COLORREF background);
