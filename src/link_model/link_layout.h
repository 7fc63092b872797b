#pragma once

// The link control's layout arithmetic: where its text box and its bitmap box go, from the text
// as measured, the bitmap's size, the placement of the text relative to the bitmap, the
// alignment of the two and the size of the client area. Plain C++ over measured sizes; the
// control measures and draws.

#include "base/afx_types.h"

#include <functional>
#include <optional>

struct LinkBoxes {
    CRect text;    // where the text is drawn
    CRect bitmap;  // where the bitmap is drawn; empty without a bitmap
    CRect content; // (0, 0, W, H): the box that holds both before it is centred
};

// Measures the text into a box whose left, top and width it is given, as DrawText's measuring
// does: left and top kept, height and width those of the text.
using LinkTextMeasure = std::function<void(CRect& box)>;

// The text box's width before it is measured: 1 without a bitmap, else the larger of the
// bitmap's width and 48.
int LinkStartingWidth(std::optional<CSize> bitmap);

// Both boxes at the origin, the text box measured and at least its starting width, and the
// content box: W the larger width, H the sum of the heights for placements 1 and 5 (text above
// or below the bitmap), else the larger height.
LinkBoxes MeasureLinkBoxes(std::optional<CSize> bitmap, int placement,
                           const LinkTextMeasure& measureText);

// Moves the boxes relative to each other by the placement (vertically) and the alignment
// (horizontally), then centres the content box in the client area. Halving truncates toward
// zero, so a box wider than the client area reaches past both its sides.
void PositionLinkBoxes(LinkBoxes& boxes, bool hasBitmap, int placement, int alignment,
                       CSize client);
