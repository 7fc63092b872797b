#pragma once

// The widget behind a window that the program creates itself (CWnd::Create): it hands its paint
// and pointer events to its CWnd as window messages, the erase first in every paint, and stands
// in for the mouse capture by turning the pointer's leaving into a last move.

#include <QWidget>

class CWnd;

class ChildWindowWidget final : public QWidget {
public:
    ChildWindowWidget(QWidget* parent, CWnd* owner);
    ~ChildWindowWidget() override;
    void Disown() { m_owner = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SendPointerMessage(unsigned int message, const QPoint& point, Qt::MouseButtons buttons,
                            Qt::KeyboardModifiers modifiers);

    CWnd* m_owner;
};

// The framework hears of every pointer move, so that a window holding the capture can be told
// where the pointer went when it left.
void AfxNotePointerPosition(const QPoint& global);
