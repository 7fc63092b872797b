/*
 * Turns icon resources, stored as rows of palette characters, into pixmaps. IconPixmap picks the
 * image whose size is nearest the size asked for, renders it, and scales it when the sizes differ.
 * AfxLoadIcon caches one handle per id at the system icon size for the whole process.
 * AfxLoadIconImage registers each new handle in the handle table, so that DestroyIcon can free it
 * and refuse a handle it never gave out.
 */
#include "framework/icon.h"

#include "framework/handle_table.h"
#include "framework/icon_image.h"
#include "framework/system_metrics.h"

#include <QImage>
#include <map>
#include <memory>

namespace {

// Kept past the application object, as the system keeps what its handles name; what the program
// destroys is freed at once.
HandleTable<IconHandle>& Icons() {
    static auto* table = new HandleTable<IconHandle>;
    return *table;
}

// A character that is not in the palette leaves its pixel transparent. A row that ends before
// image.size leaves the rest of that row transparent too. The alpha byte is forced opaque, so a
// palette entry gives only the colour.
QPixmap Render(const IconImage& image) {
    QImage picture(image.size, image.size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < image.size; ++y) {
        const char* row = image.rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < image.size && row[x] != '\0'; ++x) {
            for (const IconPaletteEntry& entry : IconPalette()) {
                if (entry.key == row[x]) {
                    picture.setPixel(x, y, 0xFF000000U | entry.rgb);
                }
            }
        }
    }
    return QPixmap::fromImage(picture);
}

} // namespace

QPixmap IconPixmap(int id, int size) {
    const IconImage* best = nullptr;
    for (const IconImage& image : FindIconImages(id)) {
        // A tie keeps the image listed first: asked for 24 with images of 32 and 16, both differ
        // by 8, so 32 is kept and scaled down.
        if (best == nullptr || std::abs(image.size - size) < std::abs(best->size - size)) {
            best = &image;
        }
    }
    if (best == nullptr) {
        return {};
    }
    const QPixmap pixmap = Render(*best);
    return best->size == size
               ? pixmap
               : pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

HICON AfxLoadIcon(int id) {
    // Shared icons live as long as the process, past the application object.
    static auto* shared = new std::map<int, std::unique_ptr<IconHandle>>;
    // For a new id, operator[] inserts an empty pointer, which the check below fills. An id with
    // no images still gets a cached handle, holding a null pixmap.
    auto& icon = (*shared)[id];
    if (icon == nullptr) {
        icon =
            std::make_unique<IconHandle>(IconHandle{IconPixmap(id, GetSystemMetrics(SM_CXICON))});
    }
    return icon.get();
}

HICON AfxLoadIconImage(int id, int size) {
    return Icons().Add(std::make_unique<IconHandle>(IconHandle{IconPixmap(id, size)}));
}

BOOL DestroyIcon(HICON icon) {
    return icon != nullptr && Icons().Remove(icon) ? TRUE : FALSE;
}
