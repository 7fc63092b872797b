#pragma once

// Drawing objects as the dialogs and controls make them: the common base, pens and brushes, the
// stock objects, and the screen colour a COLORREF stands for. An object is made at the moment of
// use and deleted by whoever made it; the stock objects live for the whole process.

#include "base/afx_types.h"

#include <QColor>

class CGdiObject {
public:
    enum class Kind { Pen, Brush, Font, Bitmap };

    explicit CGdiObject(Kind kind) : m_kind(kind) {}
    virtual ~CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    [[nodiscard]] Kind GetKind() const { return m_kind; }
    [[nodiscard]] bool IsNull() const { return !m_valid; }

protected:
    bool m_valid = false;

private:
    Kind m_kind;
};

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;

class CPen final : public CGdiObject {
public:
    CPen() : CGdiObject(Kind::Pen) {}
    BOOL CreatePen(int style, int width, COLORREF colour);
    BOOL DeleteObject();

    // Framework use. A hollow pen draws no outline.
    [[nodiscard]] bool IsHollow() const { return m_style == PS_NULL; }
    [[nodiscard]] COLORREF Colour() const { return m_colour; }

private:
    int m_style = PS_NULL;
    COLORREF m_colour = 0;
};

class CBrush final : public CGdiObject {
public:
    CBrush() : CGdiObject(Kind::Brush) {}
    BOOL CreateSolidBrush(COLORREF colour);
    BOOL DeleteObject();

    // Framework use. A hollow brush fills nothing.
    [[nodiscard]] bool IsHollow() const { return m_hollow; }
    [[nodiscard]] COLORREF Colour() const { return m_colour; }
    void MakeHollow();

private:
    bool m_hollow = true;
    COLORREF m_colour = 0;
};

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_VAR_FONT = 12;

// The stock object with that index: the pens, brushes and font above; null for any other.
CGdiObject* GetStockObject(int index);

// The screen colour of a COLORREF; a palette-relative colour is its red, green and blue.
QColor ColorOf(COLORREF colour);
COLORREF ColorRefOf(const QColor& colour);
