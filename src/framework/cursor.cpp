#include "framework/cursor.h"

#include "framework/handle_table.h"
#include "framework/wnd.h"

#include <QBitmap>
#include <QImage>
#include <QWidget>

namespace {

// Kept past the application object, as the system keeps what its handles name; what the program
// destroys is freed at once.
HandleTable<CursorHandle>& Cursors() {
    static auto* table = new HandleTable<CursorHandle>;
    return *table;
}

HCURSOR g_currentCursor = nullptr;

bool Bit(const unsigned char* plane, int rowBytes, int x, int y) {
    return (plane[y * rowBytes + x / 8] & (0x80 >> (x % 8))) != 0;
}

} // namespace

HCURSOR CreateCursor(HINSTANCE /*instance*/, int xHotSpot, int yHotSpot, int width, int height,
                     const void* andPlane, const void* xorPlane) {
    if (width <= 0 || height <= 0 || andPlane == nullptr || xorPlane == nullptr) {
        return nullptr;
    }
    const int rowBytes = (width + 15) / 16 * 2;
    const auto* andBits = static_cast<const unsigned char*>(andPlane);
    const auto* xorBits = static_cast<const unsigned char*>(xorPlane);

    auto cursor =
        std::make_unique<CursorHandle>(CursorHandle{{}, width, height, {xHotSpot, yHotSpot}, {}});
    // Qt's cursor bitmap: 1 black, 0 white, where the mask is 1; transparent where it is 0.
    QImage bitmap(width, height, QImage::Format_Mono);
    QImage mask(width, height, QImage::Format_Mono);
    bitmap.fill(0);
    mask.fill(0);
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const bool andBit = Bit(andBits, rowBytes, x, y);
            const bool xorBit = Bit(xorBits, rowBytes, x, y);
            row += andBit ? (xorBit ? 'i' : 't') : (xorBit ? 'w' : 'b');
            mask.setPixel(x, y, andBit ? 0 : 1);
            bitmap.setPixel(x, y, !andBit && !xorBit ? 1 : 0);
        }
        cursor->pixels.push_back(std::move(row));
    }
    cursor->cursor =
        QCursor(QBitmap::fromImage(bitmap), QBitmap::fromImage(mask), xHotSpot, yHotSpot);
    return Cursors().Add(std::move(cursor));
}

BOOL DestroyCursor(HCURSOR cursor) {
    if (cursor == nullptr) {
        return FALSE;
    }
    if (g_currentCursor == cursor) {
        g_currentCursor = nullptr;
    }
    return Cursors().Remove(cursor) ? TRUE : FALSE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = g_currentCursor;
    g_currentCursor = cursor;
    if (QWidget* target = AfxPointerWindow()) {
        if (cursor != nullptr) {
            target->setCursor(cursor->cursor);
        } else {
            target->setCursor(Qt::BlankCursor);
        }
    }
    return previous;
}
