/*
 * Keeps loaded bitmaps in a process-wide handle table. LoadImage decodes a BMP from a file or from
 * the resources, adjusts its colour table to the system palette as the flags ask, and adds it to
 * the table. A CBitmap that has attached the handle removes it from the table when deleted or
 * destroyed.
 */
#include "framework/bitmap.h"

#include "framework/handle_table.h"
#include "framework/resource_module.h"

#include <QApplication>
#include <QPalette>

namespace {

// Kept past the application object, as the system keeps what its handles name; what the program
// destroys is freed at once.
HandleTable<BitmapHandle>& Bitmaps() {
    static auto* table = new HandleTable<BitmapHandle>;
    return *table;
}

// The system colours a loaded bitmap may take on.
QRgb SystemColour(QPalette::ColorRole role) {
    return QApplication::palette().color(role).rgb();
}

// Only images with a colour table are changed, and only the table, so every pixel of a mapped
// index changes. Alpha is ignored when matching: an entry 0xFFC0C0C0 becomes the palette's Window
// colour.
void MapColourTable(QImage& image, UINT flags) {
    if (image.colorCount() == 0 || (flags & (LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS)) == 0) {
        return;
    }
    QList<QRgb> table = image.colorTable();
    if ((flags & LR_LOADMAP3DCOLORS) != 0) {
        for (QRgb& entry : table) {
            switch (entry & 0xFFFFFF) {
            case 0x808080:
                entry = SystemColour(QPalette::Dark);
                break;
            case 0xC0C0C0:
                entry = SystemColour(QPalette::Window);
                break;
            case 0xDFDFDF:
                entry = SystemColour(QPalette::Midlight);
                break;
            default:
                break;
            }
        }
    }
    // Runs after the grey mapping, so the top-left pixel's entry gets its colour even when it was
    // one of the greys.
    if ((flags & LR_LOADTRANSPARENT) != 0 && image.width() > 0 && image.height() > 0) {
        const int corner = image.pixelIndex(0, 0);
        table[corner] =
            SystemColour((flags & LR_LOADMAP3DCOLORS) != 0 ? QPalette::Window : QPalette::Base);
    }
    image.setColorTable(table);
}

} // namespace

CBitmap::~CBitmap() {
    DeleteObject();
}

BOOL CBitmap::Attach(HBITMAP bitmap) {
    if (bitmap == nullptr) {
        return FALSE;
    }
    // A bitmap already held is released before the new one is taken.
    DeleteObject();
    m_bitmap = bitmap;
    m_valid = true;
    return TRUE;
}

BOOL CBitmap::DeleteObject() {
    // TRUE only when the table still held the handle.
    const BOOL had = m_bitmap != nullptr && Bitmaps().Remove(m_bitmap) ? TRUE : FALSE;
    m_bitmap = nullptr;
    m_valid = false;
    return had;
}

int CBitmap::GetBitmap(BITMAP* description) const {
    if (m_bitmap == nullptr || description == nullptr) {
        return 0;
    }
    description->bmWidth = m_bitmap->image.width();
    description->bmHeight = m_bitmap->image.height();
    return static_cast<int>(sizeof(BITMAP));
}

const QImage& CBitmap::image() const {
    static const QImage none;
    return m_bitmap != nullptr ? m_bitmap->image : none;
}

HINSTANCE AfxGetInstanceHandle() {
    // The address of a static gives a handle that is non-null and the same on every call.
    static int instance = 0;
    return &instance;
}

HBITMAP LoadImage(HINSTANCE /*instance*/, const ResourceName& name, UINT type, int /*cx*/,
                  int /*cy*/, UINT flags) {
    if (type != IMAGE_BITMAP) {
        return nullptr;
    }
    QImage image;
    if ((flags & LR_LOADFROMFILE) != 0) {
        image.load(QString::fromStdString(name.text), "BMP");
    } else {
        // Only the low 16 bits of the number name the resource.
        const std::string_view data = FindBitmapResource(static_cast<int>(name.number & 0xFFFF));
        image.loadFromData(reinterpret_cast<const uchar*>(data.data()),
                           static_cast<int>(data.size()), "BMP");
    }
    if (image.isNull()) {
        return nullptr;
    }
    MapColourTable(image, flags);
    return Bitmaps().Add(std::make_unique<BitmapHandle>(BitmapHandle{std::move(image)}));
}
