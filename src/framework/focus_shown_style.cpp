/*
 * Wraps a base style so that whatever has the focus is drawn as though the keyboard had moved it
 * there. Each of the three draw overrides passes its option through WithFocusShown, which adds the
 * keyboard-focus flag only for that one call and then restores the state. Text edits get this
 * style as an event filter when polished, so they repaint on focus in and out. While one has the
 * focus, its plain frame is drawn as a line edit's frame.
 */
#include "framework/focus_shown_style.h"

#include <QEvent>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextEdit>

namespace {

// Draws with the option marked as focused by the keyboard while it has the focus. The option is
// the caller's; its state is put back before returning.
template <typename Option, typename Draw> void WithFocusShown(const Option* option, Draw draw) {
    // The flag goes onto the caller's object in place because the option usually points to a
    // derived option such as a button's, and a copy of the base type would lose those fields. The
    // state is restored afterwards, so the caller never sees the change.
    auto* shown = const_cast<Option*>(option);
    const QStyle::State state = shown->state;
    if ((state & QStyle::State_HasFocus) != 0) {
        shown->state |= QStyle::State_KeyboardFocusChange;
    }
    draw(shown);
    shown->state = state;
}

QStyle* BaseStyle(const QString& name) {
    QStyle* style = name.isEmpty() ? nullptr : QStyleFactory::create(name);
    // QStyleFactory::create returns null for an unknown key, so both an empty name and an unknown
    // one end at Fusion.
    return style != nullptr ? style : QStyleFactory::create(QStringLiteral("Fusion"));
}

} // namespace

FocusShownStyle::FocusShownStyle(const QString& baseStyle) : QProxyStyle(BaseStyle(baseStyle)) {
}

void FocusShownStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // qobject_cast also matches subclasses of QTextEdit, and no other widget gets the filter.
    if (qobject_cast<QTextEdit*>(widget) != nullptr) {
        widget->installEventFilter(this);
    }
}

bool FocusShownStyle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // Only text edits get this filter, so the watched object is a widget. Without the update,
        // the frame keeps its old look until something else repaints it.
        static_cast<QWidget*>(watched)->update(); // the frame shows the change
    }
    // The event is passed on, not consumed, so the edit still handles its own focus change.
    return QProxyStyle::eventFilter(watched, event);
}

void FocusShownStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element == PE_Frame && (option->state & State_HasFocus) != 0 &&
        qobject_cast<const QTextEdit*>(widget) != nullptr) {
        // Swapping the element borrows the focused look that a one-line edit's frame has.
        element = PE_FrameLineEdit;
    }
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
