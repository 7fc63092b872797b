#pragma once

// The link's hand cursor: a white hand with a black outline, its index finger pointing up, as
// monochrome AND and XOR planes in the two sizes the system uses.

#include "base/afx_types.h"

#include <array>

struct HandCursorPlanes {
    int size;                                // 16 or 32 pixels square
    CPoint hotSpot;                          // (4, 0) at 16 pixels, (8, 1) at 32
    std::array<unsigned char, 128> andPlane; // rows of size / 8 bytes
    std::array<unsigned char, 128> xorPlane;
};

// The planes for a system cursor of that width, or null when the hand has no form of that size.
const HandCursorPlanes* FindHandCursorPlanes(int size);
