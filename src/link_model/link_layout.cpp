/*
 * Lays out the link control's text and bitmap boxes in two calls, made in order on the same
 * LinkBoxes. MeasureLinkBoxes puts both boxes at the origin, gives the text box a starting width,
 * lets the caller's callback measure the text into it, and sizes the content box around both.
 * PositionLinkBoxes then offsets each box inside the content box and centres the content in the
 * client area. Alignment 1 centres the boxes horizontally, 2 pushes them right, and any other
 * value leaves them at the left edge.
 */
#include "link_model/link_layout.h"

#include <algorithm>

namespace {

constexpr int Halve(int value) {
    return value / 2;
}

bool TextAboveOrBelow(int placement) {
    return placement == 1 || placement == 5;
}

} // namespace

int LinkStartingWidth(std::optional<CSize> bitmap) {
    return bitmap.has_value() ? std::max(bitmap->cx, 48) : 1;
}

LinkBoxes MeasureLinkBoxes(std::optional<CSize> bitmap, int placement,
                           const LinkTextMeasure& measureText) {
    LinkBoxes boxes;
    if (bitmap.has_value()) {
        boxes.bitmap = {0, 0, bitmap->cx, bitmap->cy};
    }
    boxes.text = boxes.bitmap;
    // The text box starts as the bitmap box, or as an empty box at the origin without one, so the
    // callback measures from (0, 0) with a height of 1.
    boxes.text.bottom = boxes.text.top + 1;
    const int startingWidth = LinkStartingWidth(bitmap);
    if (boxes.text.Width() < startingWidth) {
        boxes.text.right = boxes.text.left + startingWidth;
    }
    // Measuring may narrow the box, so the starting width is kept as a floor. With a 32-wide
    // bitmap the floor is max(32, 48) = 48, so text measured 30 wide stays 48.
    const int minimumWidth = boxes.text.Width();
    measureText(boxes.text);
    if (boxes.text.Width() < minimumWidth) {
        boxes.text.right = boxes.text.left + minimumWidth;
    }

    // Example: bitmap 32x20, text measured 60x14, placement 3. The content box is 60 wide and
    // max(14, 20) = 20 high.
    const int width = std::max(boxes.text.Width(), boxes.bitmap.Width());
    const int height = TextAboveOrBelow(placement)
                           ? boxes.text.Height() + boxes.bitmap.Height()
                           : std::max(boxes.text.Height(), boxes.bitmap.Height());
    boxes.content = {0, 0, width, height};
    return boxes;
}

void PositionLinkBoxes(LinkBoxes& boxes, bool hasBitmap, int placement, int alignment,
                       CSize client) {
    const int textWidth = boxes.text.Width();
    const int textHeight = boxes.text.Height();
    const int bitmapWidth = boxes.bitmap.Width();
    const int bitmapHeight = boxes.bitmap.Height();
    const int width = boxes.content.Width();
    const int height = boxes.content.Height();

    int textRight = 0;
    int bitmapRight = 0;
    // Continuing the example with alignment 1: the text gets (60 - 60) / 2 = 0 and the bitmap gets
    // (60 - 32) / 2 = 14.
    if (alignment == 1) {
        textRight = Halve(width - textWidth);
        bitmapRight = Halve(width - bitmapWidth);
    } else if (alignment == 2) {
        textRight = width - textWidth;
        bitmapRight = width - bitmapWidth;
    }

    int textDown = 0;
    int bitmapDown = 0;
    // Placement 1 puts the bitmap under the text and 5 puts the text under the bitmap. Placement 3
    // centres the text against the bitmap, giving (20 - 14) / 2 = 3 in the example, and 4 aligns
    // its bottom with the bitmap's. Without a bitmap, 3 and 4 keep the text at the top instead of
    // moving it by a negative amount.
    switch (placement) {
    case 1:
        bitmapDown = textHeight;
        break;
    case 3:
        textDown = hasBitmap ? Halve(bitmapHeight - textHeight) : 0;
        break;
    case 4:
        textDown = hasBitmap ? bitmapHeight - textHeight : 0;
        break;
    case 5:
        textDown = bitmapHeight;
        break;
    default:
        break;
    }

    boxes.text.OffsetRect(textRight, textDown);
    boxes.bitmap.OffsetRect(bitmapRight, bitmapDown);

    // In a 100x40 client area the example is moved right by 20 and down by 10.
    const int centreRight = Halve(client.cx - width);
    const int centreDown = Halve(client.cy - height);
    boxes.text.OffsetRect(centreRight, centreDown);
    boxes.bitmap.OffsetRect(centreRight, centreDown);
}
