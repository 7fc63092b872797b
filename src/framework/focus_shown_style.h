#pragma once

// The program's widget style: Fusion or the style the user chose, with the focused control always
// marked. Fusion draws the focus only once the keyboard has moved it, so a button given the focus
// by the program (List Words after the last letter) or by a click would look like any other, and
// Space would press a button the user cannot see is chosen. Read-only text in a frame marks its
// frame too.

#include <QProxyStyle>

class FocusShownStyle final : public QProxyStyle {
public:
    // Over the named style, or Fusion when the name is empty or names no style there is.
    explicit FocusShownStyle(const QString& baseStyle = {});

    // Text in a frame marks its frame while it has the focus, as a one-line edit does.
    void polish(QWidget* widget) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};
