#include "framework/window_placement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

QRect KeptInside(QRect placed, const QRect& workArea) {
    placed.moveLeft(std::clamp(placed.left(), workArea.left(),
                               std::max(workArea.left(), workArea.right() - placed.width())));
    placed.moveTop(std::clamp(placed.top(), workArea.top(),
                              std::max(workArea.top(), workArea.bottom() - placed.height())));
    return placed;
}

} // namespace

QSize FrameSizeOf(QWidget* window) {
    // Where the platform knows the margins before the window shows, the native window tells them.
    window->winId();
    const QMargins frame =
        window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
    return window->size().grownBy(frame);
}

QRect WorkAreaOf(const QWidget* window) {
    QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect FrameBeside(const QRect& owner, const QSize& frame, const QRect& workArea) {
    QRect placed(QPoint(owner.right() + 1, owner.top()), frame);
    if (placed.right() > workArea.right()) {
        placed.moveRight(owner.left() - 1);
    }
    return KeptInside(placed, workArea);
}

QSize FrameFittingBeside(const QRect& owner, const QSize& frame, const QRect& workArea,
                         int minimumWidth) {
    const int right = workArea.right() - owner.right();
    const int left = owner.left() - workArea.left();
    if (frame.width() <= right || frame.width() <= left) {
        return frame;
    }
    return {std::max(std::max(right, left), std::min(minimumWidth, frame.width())), frame.height()};
}

QRect FrameOver(const QRect& over, const QSize& frame, const QRect& workArea) {
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(over.center());
    return KeptInside(placed, workArea);
}

void MoveFrameTo(QWidget* window, const QPoint& topLeft) {
    const QPoint off = topLeft - window->frameGeometry().topLeft();
    if (!off.isNull()) {
        window->move(window->pos() + off);
    }
}

void PlaceAgainWhileFraming(QWidget* window, const std::function<void()>& place) {
    const QPointer<QWidget> shown = window;
    for (const int delay : {0, 25, 50, 100, 200, 400, 800}) {
        QTimer::singleShot(delay, window, [shown, place] {
            if (shown && shown->isVisible()) {
                place();
            }
        });
    }
}
