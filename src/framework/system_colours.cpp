/*
 * Maps the dialog-face, text-box-background and text indices to palette roles and returns that
 * palette colour as a COLORREF; any other index gets the window role.
 */
#include "framework/system_colours.h"

#include <QApplication>
#include <QPalette>

COLORREF GetSysColor(int index) {
    QPalette::ColorRole role = QPalette::Window;
    if (index == COLOR_WINDOW) {
        role = QPalette::Base;
    } else if (index == COLOR_WINDOWTEXT) {
        role = QPalette::Text;
    }
    const QColor colour = QApplication::palette().color(role);
    return RGB(static_cast<BYTE>(colour.red()), static_cast<BYTE>(colour.green()),
               static_cast<BYTE>(colour.blue()));
}
