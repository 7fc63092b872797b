#pragma once

// Cursors: a monochrome cursor made from an AND plane and an XOR plane, and the cursor shown
// for the window the pointer's current message is for.

#include "framework/bitmap.h"

#include <QCursor>
#include <vector>

struct CursorHandle {
    QCursor cursor;
    int width = 0;
    int height = 0;
    CPoint hotSpot;
    // Each pixel as the planes give it: 't' transparent, 'b' black, 'w' white, 'i' inverted.
    std::vector<std::string> pixels;
};
using HCURSOR = CursorHandle*;

// Rows of both planes are padded to whole 16-bit words, the leftmost pixel in the most
// significant bit. AND 1 with XOR 0 is transparent, AND 0 with XOR 0 black, AND 0 with XOR 1
// white.
HCURSOR CreateCursor(HINSTANCE instance, int xHotSpot, int yHotSpot, int width, int height,
                     const void* andPlane, const void* xorPlane);
BOOL DestroyCursor(HCURSOR cursor);
// Shows the cursor at once over the window the current pointer message is for; returns the
// cursor set before.
HCURSOR SetCursor(HCURSOR cursor);
