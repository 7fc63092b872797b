#pragma once

// The program's widget style: Fusion, with the focused control always marked. Fusion draws the
// focus only once the keyboard has moved it, so a button given the focus by the program (List
// Words after the last letter) or by a click would look like any other, and Space would press a
// button the user cannot see is chosen.

#include <QProxyStyle>

class FocusShownStyle final : public QProxyStyle {
public:
    FocusShownStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};
