#pragma once

// Where a top-level window goes: its frame beside or over another window's frame, inside the
// work area of a screen. A window manager frames a window only once it is shown, so the frame's
// margins are known only then: a window is placed again a few times while its frame settles,
// and moved only by how far its frame is from where it should be.

#include <QRect>
#include <functional>

class QWidget;

// The window's frame: its size with the margins the platform knows of so far.
QSize FrameSizeOf(QWidget* window);
// The work area of the screen that window is on, or of the primary screen.
QRect WorkAreaOf(const QWidget* window);
// A frame of that size right of owner where the work area has room, else left of it, top edges
// level; else below or above it, left edges level; where it fits none of those, inside the work
// area covering as little of owner as it can.
QRect FrameBeside(const QRect& owner, const QSize& frame, const QRect& workArea);
// The frame's size, narrowed where it fits on neither side of owner, to the room on the roomier
// side, but never below minimumWidth: a window that can be narrower than it likes stands beside
// its owner rather than over it.
QSize FrameFittingBeside(const QRect& owner, const QSize& frame, const QRect& workArea,
                         int minimumWidth);
// A frame of that size at topLeft, moved inside the work area as far as it must.
QRect FrameAt(const QPoint& topLeft, const QSize& frame, const QRect& workArea);
// A frame of that size centred over over, inside the work area.
QRect FrameOver(const QRect& over, const QSize& frame, const QRect& workArea);
// Moves window so that its frame's top-left corner is at topLeft, whether or not the platform
// counts a top-level window's position with its frame yet.
void MoveFrameTo(QWidget* window, const QPoint& topLeft);
// Calls place again at moments after the window shows, while it is shown.
void PlaceAgainWhileFraming(QWidget* window, const std::function<void()>& place);
