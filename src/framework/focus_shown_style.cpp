#include "framework/focus_shown_style.h"

#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Draws with the option marked as focused by the keyboard while it has the focus. The option is
// the caller's; its state is put back before returning.
template <typename Option, typename Draw> void WithFocusShown(const Option* option, Draw draw) {
    auto* shown = const_cast<Option*>(option);
    const QStyle::State state = shown->state;
    if ((state & QStyle::State_HasFocus) != 0) {
        shown->state |= QStyle::State_KeyboardFocusChange;
    }
    draw(shown);
    shown->state = state;
}

} // namespace

FocusShownStyle::FocusShownStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
}

void FocusShownStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    WithFocusShown(option, [&](const QStyleOption* shown) {
        QProxyStyle::drawPrimitive(element, shown, painter, widget);
    });
}

void FocusShownStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    WithFocusShown(option, [&](const QStyleOption* shown) {
        QProxyStyle::drawControl(element, shown, painter, widget);
    });
}

void FocusShownStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    WithFocusShown(option, [&](const QStyleOptionComplex* shown) {
        QProxyStyle::drawComplexControl(control, shown, painter, widget);
    });
}
