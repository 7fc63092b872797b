/*
 * Implements pens and brushes as plain records of style and colour that the drawing code reads.
 * Creating one sets its fields and marks it valid, while deleting one only clears the validity and
 * reports whether it was valid. Stock objects are function-local statics that are created again on
 * every request.
 */
#include "framework/gdi_objects.h"

#include "framework/font.h"

#include <QApplication>

BOOL CPen::CreatePen(int style, int /*width*/, COLORREF colour) {
    // Every pen drawn here is one pixel wide.
    m_style = style;
    m_colour = colour;
    m_valid = true;
    return TRUE;
}

BOOL CPen::DeleteObject() {
    // A second delete of the same object returns FALSE.
    const BOOL had = m_valid ? TRUE : FALSE;
    m_valid = false;
    return had;
}

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
    m_hollow = false;
    m_colour = colour;
    m_valid = true;
    return TRUE;
}

BOOL CBrush::DeleteObject() {
    const BOOL had = m_valid ? TRUE : FALSE;
    m_valid = false;
    return had;
}

void CBrush::MakeHollow() {
    m_hollow = true;
    m_valid = true;
}

CGdiObject* GetStockObject(int index) {
    switch (index) {
    case WHITE_BRUSH: {
        static CBrush white;
        // Because it is created again on each call, a caller's DeleteObject on a stock object is
        // undone by the next request.
        white.CreateSolidBrush(RGB(255, 255, 255));
        return &white;
    }
    case NULL_BRUSH: {
        static CBrush hollow;
        hollow.MakeHollow();
        return &hollow;
    }
    case BLACK_PEN: {
        static CPen black;
        black.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        return &black;
    }
    case NULL_PEN: {
        static CPen hollow;
        hollow.CreatePen(PS_NULL, 0, 0);
        return &hollow;
    }
    case ANSI_VAR_FONT: {
        // The desktop's proportional font stands for the system's variable-width font.
        static CFont variableWidth;
        // The application font is read again on each request, so a later change to it is picked
        // up.
        variableWidth.SetQFont(QApplication::font());
        return &variableWidth;
    }
    default:
        // Callers must expect null for any index not listed here.
        return nullptr;
    }
}

QColor ColorOf(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

COLORREF ColorRefOf(const QColor& colour) {
    // QColor's channels lie in 0..255, so the casts lose nothing, and the alpha channel is
    // dropped.
    return RGB(static_cast<BYTE>(colour.red()), static_cast<BYTE>(colour.green()),
               static_cast<BYTE>(colour.blue()));
}
