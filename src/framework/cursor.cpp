#include "framework/cursor.h"

#include "framework/handle_table.h"
#include "framework/wnd.h"

#include <QBitmap>
#include <QWidget>
#include <vector>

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
    // Qt's cursor planes, most significant bit first: the bitmap's 1 is black and 0 white
    // where the mask's bit is 1, and the mask's 0 is transparent. Built from the bits directly,
    // as an image's colours could turn them round.
    const int qtRowBytes = (width + 7) / 8;
    std::vector<uchar> bitmapBits(static_cast<std::size_t>(qtRowBytes * height), 0);
    std::vector<uchar> maskBits(bitmapBits.size(), 0);
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const bool andBit = Bit(andBits, rowBytes, x, y);
            const bool xorBit = Bit(xorBits, rowBytes, x, y);
            row += andBit ? (xorBit ? 'i' : 't') : (xorBit ? 'w' : 'b');
            const std::size_t at =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(qtRowBytes) +
                static_cast<std::size_t>(x / 8);
            const auto bit = static_cast<uchar>(0x80 >> (x % 8));
            if (!andBit) {
                maskBits[at] |= bit;
                if (!xorBit) {
                    bitmapBits[at] |= bit;
                }
            }
        }
        cursor->pixels.push_back(std::move(row));
    }
    cursor->cursor =
        QCursor(QBitmap::fromData({width, height}, bitmapBits.data(), QImage::Format_Mono),
                QBitmap::fromData({width, height}, maskBits.data(), QImage::Format_Mono), xHotSpot,
                yHotSpot);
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
