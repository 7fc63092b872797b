#pragma once

// Bitmaps: loading one from the application's resources or from a file at its own size, as
// LoadImage does, and the CBitmap object that owns it while it is drawn.

#include "framework/gdi_objects.h"

#include <QImage>

struct BitmapHandle {
    QImage image;
};
using HBITMAP = BitmapHandle*;
using HINSTANCE = void*;

struct BITMAP {
    int bmWidth = 0;
    int bmHeight = 0;
};

class CBitmap final : public CGdiObject {
public:
    CBitmap() : CGdiObject(Kind::Bitmap) {}
    ~CBitmap() override;

    // Takes ownership of a loaded bitmap.
    BOOL Attach(HBITMAP bitmap);
    BOOL DeleteObject();
    int GetBitmap(BITMAP* description) const;

    // Framework use.
    [[nodiscard]] const QImage& image() const;

private:
    HBITMAP m_bitmap = nullptr;
};

// A resource name: a number, or text (with LR_LOADFROMFILE, a file's path).
struct ResourceName {
    UINT number = 0;
    CString text;
};
inline ResourceName MAKEINTRESOURCE(UINT number) {
    return {number, {}};
}

inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT LR_DEFAULTCOLOR = 0x0000;
inline constexpr UINT LR_LOADFROMFILE = 0x0010;
inline constexpr UINT LR_LOADTRANSPARENT = 0x0020;
inline constexpr UINT LR_LOADMAP3DCOLORS = 0x1000;

HINSTANCE AfxGetInstanceHandle();

// A bitmap at its own size (cx and cy 0), or null when the resource or file is missing or is no
// bitmap. For a bitmap with a colour table, LR_LOADTRANSPARENT shows the colour of the top-left
// pixel as the window colour, or with LR_LOADMAP3DCOLORS as the dialog face colour; the latter
// also maps the three greys of 3-D drawing to the system's shadow, face and light colours.
HBITMAP LoadImage(HINSTANCE instance, const ResourceName& name, UINT type, int cx, int cy,
                  UINT flags);
