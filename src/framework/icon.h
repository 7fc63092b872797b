#pragma once

// Icons loaded from the resources: a shared one at the standard size, or an image of a given
// size that its loader destroys.

#include "base/afx_types.h"

#include <QPixmap>

struct IconHandle {
    QPixmap pixmap;
};
using HICON = IconHandle*;

// The shared icon at the system's standard size; never destroyed.
HICON AfxLoadIcon(int id);
// A new icon image of size x size pixels, to be released with DestroyIcon.
HICON AfxLoadIconImage(int id, int size);
BOOL DestroyIcon(HICON icon);
// The icon's picture nearest to size, scaled to it when there is no exact one.
QPixmap IconPixmap(int id, int size);
