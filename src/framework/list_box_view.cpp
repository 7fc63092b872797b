/*
 * Makes a QListView keep the caret's row selected after keyboard navigation and when it gains
 * focus from the keyboard, as a list box does. Both handlers let the base class run first and then
 * correct the selection.
 */
#include "framework/list_box_view.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace {

bool MovesTheCaret(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // With Shift or Ctrl held, these keys are left to Qt's own behaviour. The keypad modifier
        // alone counts as no modifier, so the numeric-pad keys also select.
        return event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier;
    default:
        return false;
    }
}

} // namespace

void ListBoxView::keyPressEvent(QKeyEvent* event) {
    QListView::keyPressEvent(event);
    if (!MovesTheCaret(*event)) {
        return;
    }
    // Qt moves the selection only when the caret moves; a list box selects the caret's row.
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current)) {
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    }
}

void ListBoxView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // Mouse focus is skipped because the click makes its own selection. An empty list, or one that
    // already has a selection, needs nothing.
    if (event->reason() == Qt::MouseFocusReason || model() == nullptr || model()->rowCount() == 0 ||
        selectionModel()->hasSelection()) {
        return;
    }
    const QModelIndex current = currentIndex().isValid() ? currentIndex() : model()->index(0, 0);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
}
