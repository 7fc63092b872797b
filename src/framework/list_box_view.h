#pragma once

// A dialog's list box: one selected row at most, and the selection goes where the keys move the
// caret. Home, End, the arrows and the page keys select the row they reach even when it is
// already the current one, so that Home then Ctrl+C copies the first row. A list that takes the
// focus from the keyboard with nothing selected selects its current row (the first), so that
// Ctrl+C copies it at once and Down goes to the second.

#include <QListView>

class ListBoxView : public QListView {
public:
    using QListView::QListView;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
