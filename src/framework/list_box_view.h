#pragma once

// A dialog's list box: one selected row at most, and the selection goes where the keys move the
// caret. Home, End, the arrows and the page keys select the row they reach even when it is
// already the current one (a list tabbed into shows its first row current but unselected), so
// that Home then Ctrl+C copies the first row.

#include <QListView>

class ListBoxView : public QListView {
public:
    using QListView::QListView;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
