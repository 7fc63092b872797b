#pragma once

// The up-down control: two arrow buttons attached to a buddy edit. Each step reads the buddy's
// number, moves it by one within the range and writes it back; the arrow keys in the buddy step
// it too.

#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDownWidget final : public QWidget {
public:
    UpDownWidget(QWidget* parent, QLineEdit* buddy);

    void SetRange(int lower, int upper);
    void SetPosition(int position);
    [[nodiscard]] int Position() const { return m_position; }
    void Step(int delta);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
};
