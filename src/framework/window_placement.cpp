/*
 * Computes top-level window rectangles in screen coordinates from frame sizes and work areas.
 * KeptInside is the shared step that pulls a rectangle inside the work area. Callers take a size
 * from FrameSizeOf and an area from WorkAreaOf, and a rectangle from FrameBeside, FrameAt or
 * FrameOver. They apply it with MoveFrameTo, repeated through PlaceAgainWhileFraming.
 */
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
    // QRect's right() is left + width - 1, hence the + 1. The max pins a frame wider than the work
    // area to its left edge. In a work area from 0 to 1919, a 400-wide frame at 1700 moves to
    // 1520.
    placed.moveLeft(std::clamp(placed.left(), workArea.left(),
                               std::max(workArea.left(), workArea.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), workArea.top(),
                              std::max(workArea.top(), workArea.bottom() + 1 - placed.height())));
    return placed;
}

} // namespace

QSize FrameSizeOf(QWidget* window) {
    // Where the platform knows the margins before the window shows, the native window tells them.
    window->winId();
    // winId() above creates the native window so that windowHandle() is not null; margins not yet
    // known come back as zero.
    const QMargins frame =
        window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
    return window->size().grownBy(frame);
}

QRect WorkAreaOf(const QWidget* window) {
    QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect FrameBeside(const QRect& owner, const QSize& frame, const QRect& workArea) {
    // Right, left, below, above: the first that the work area holds whole; where none does, the
    // one that covers least of the owner once kept inside the work area.
    const QRect candidates[] = {
        QRect(QPoint(owner.right() + 1, owner.top()), frame),
        QRect(QPoint(owner.left() - frame.width(), owner.top()), frame),
        QRect(QPoint(owner.left(), owner.bottom() + 1), frame),
        QRect(QPoint(owner.left(), owner.top() - frame.height()), frame),
    };
    for (const QRect& placed : candidates) {
        if (workArea.contains(placed)) {
            return placed;
        }
    }
    QRect best;
    long long leastCovered = -1;
    for (const QRect& placed : candidates) {
        const QRect kept = KeptInside(placed, workArea);
        const QRect covered = kept.intersected(owner);
        const long long area = covered.isEmpty() ? 0LL : 1LL * covered.width() * covered.height();
        // A strict less-than keeps the earlier candidate on a tie, so right beats left, then
        // below, then above; -1 marks that none is chosen yet.
        if (leastCovered < 0 || area < leastCovered) {
            best = kept;
            leastCovered = area;
        }
    }
    return best;
}

QSize FrameFittingBeside(const QRect& owner, const QSize& frame, const QRect& workArea,
                         int minimumWidth) {
    const int right = workArea.right() - owner.right();
    const int left = owner.left() - workArea.left();
    // Room is measured from the owner's edges to the work area's: an owner right at 1500 in an
    // area ending at 1919 leaves 419.
    if (frame.width() <= right || frame.width() <= left) {
        return frame;
    }
    // Take 419 of room on the right, 300 on the left and a 600-wide frame: a minimumWidth of 350
    // gives 419, and one of 500 gives 500. The width never exceeds the frame's.
    return {std::max(std::max(right, left), std::min(minimumWidth, frame.width())), frame.height()};
}

QRect FrameAt(const QPoint& topLeft, const QSize& frame, const QRect& workArea) {
    return KeptInside(QRect(topLeft, frame), workArea);
}

QRect FrameOver(const QRect& over, const QSize& frame, const QRect& workArea) {
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(over.center());
    return KeptInside(placed, workArea);
}

void MoveFrameTo(QWidget* window, const QPoint& topLeft) {
    // Only the difference between the wanted and the actual frame corner is applied to pos(), so
    // it holds whether pos() includes the frame or not.
    const QPoint off = topLeft - window->frameGeometry().topLeft();
    if (!off.isNull()) {
        window->move(window->pos() + off);
    }
}

void PlaceAgainWhileFraming(QWidget* window, const std::function<void()>& place) {
    const QPointer<QWidget> shown = window;
    // Seven tries from 0 to 800 ms. Each is skipped once the window is hidden or destroyed, and
    // the timers are owned by the window.
    for (const int delay : {0, 25, 50, 100, 200, 400, 800}) {
        QTimer::singleShot(delay, window, [shown, place] {
            if (shown && shown->isVisible()) {
                place();
            }
        });
    }
}
