/*
 * Gives each window the program creates with CWnd::Create a Qt widget, and turns that widget's
 * paint and pointer events into window messages sent to the owning CWnd. The mouse capture is only
 * a pointer kept in this file. SetCapture and ReleaseCapture set it; mouse moves leave the cursor
 * alone while the owner holds it; leaving the widget sends the holder one last WM_MOUSEMOVE. While
 * a pointer message is being sent, g_pointerWindow names its widget, and AfxPointerWindow reads it
 * from there. Create and DestroyWindow keep the window in its dialog's list of created windows.
 */
#include "framework/child_window.h"

#include "framework/control_holder.h"
#include "framework/gdi_objects.h"
#include "framework/wnd.h"

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>

namespace {

// The window holding the capture, or null. SetCapture returns the previous holder, and
// DestroyWindow releases the capture if the window being destroyed holds it.
CWnd* g_capture = nullptr;
// Non-null only while SendPointerMessage is sending. As a QPointer it reads as null once its
// widget has been deleted.
QPointer<QWidget> g_pointerWindow;
// Global position of the last move reported through AfxNotePointerPosition; leaveEvent starts from
// it.
QPoint g_lastPointer;

// Builds the wParam key flags of a pointer message from the left and right buttons, Shift and
// Control only. For example, a left drag with Shift held gives MK_LBUTTON | MK_SHIFT.
UINT KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    UINT flags = 0;
    if ((buttons & Qt::LeftButton) != 0) {
        flags |= MK_LBUTTON;
    }
    if ((buttons & Qt::RightButton) != 0) {
        flags |= MK_RBUTTON;
    }
    if ((modifiers & Qt::ShiftModifier) != 0) {
        flags |= MK_SHIFT;
    }
    if ((modifiers & Qt::ControlModifier) != 0) {
        flags |= MK_CONTROL;
    }
    return flags;
}

// Null when there is no state or no dialog, or when the dialog gives no list, which ControlHolder
// says happens once the dialog has ended.
std::vector<CWnd*>* CreatedWindowsOf(const WindowState* state) {
    return state != nullptr && state->dialog != nullptr ? state->dialog->CreatedWindows() : nullptr;
}

} // namespace

void AfxNotePointerPosition(const QPoint& global) {
    g_lastPointer = global;
}

QWidget* AfxPointerWindow() {
    return g_pointerWindow;
}

COLORREF AfxColourUnderWindow(const CWnd* window, CPoint point) {
    QWidget* widget = window != nullptr ? window->widget() : nullptr;
    QWidget* parent = widget != nullptr ? widget->parentWidget() : nullptr;
    if (parent == nullptr) {
        return CLR_INVALID;
    }
    // The window's client point in parent coordinates: a child placed at (10,20) and asked about
    // (3,4) samples the parent at (13,24).
    const QPoint at = widget->mapTo(parent, QPoint(point.x, point.y));
    if (!parent->rect().contains(at)) {
        return CLR_INVALID;
    }
    // The parent alone, without its children: what shows through before the window draws.
    QImage sample(1, 1, QImage::Format_ARGB32);
    sample.fill(Qt::transparent);
    parent->render(&sample, QPoint(), QRegion(at.x(), at.y(), 1, 1), QWidget::DrawWindowBackground);
    return ColorRefOf(QColor::fromRgb(sample.pixel(0, 0)));
}

ChildWindowWidget::ChildWindowWidget(QWidget* parent, CWnd* owner)
    : QWidget(parent), m_owner(owner) {
    // Without tracking, moves would arrive only while a button is held, and hovering would send no
    // WM_MOUSEMOVE.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
}

ChildWindowWidget::~ChildWindowWidget() {
    // Keeps the CWnd from holding a widget pointer after Qt deletes this widget along with its
    // parent. This step is skipped once Disown has cleared the owner.
    if (m_owner != nullptr && m_owner->state() != nullptr) {
        m_owner->state()->widget = nullptr;
    }
}

void ChildWindowWidget::paintEvent(QPaintEvent* event) {
    WindowState* state = m_owner != nullptr ? m_owner->state() : nullptr;
    if (state == nullptr) {
        return;
    }
    // A paint the system asks for on its own erases; one the program asked for erases when it
    // asked for the erase.
    state->erasePending = state->erasePending || !state->invalid;
    state->invalid = false;
    state->painting = true;
    const QRect clip = event->rect();
    // Qt's right() and bottom() are inclusive, so the clip is stored with exclusive ends:
    // QRect(0,0,10,5) has right() 9 and becomes {0,0,10,5}.
    state->paintClip = {clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1};
    m_owner->SendMessage(WM_PAINT);
    // The WM_PAINT handler may destroy the window, which disowns this widget and frees the state.
    // The flags are reset only if the owner still has the same state.
    if (m_owner != nullptr && m_owner->state() == state) {
        state->painting = false;
        state->erasePending = false;
    }
}

// Packs the client point into lParam with MAKELPARAM (x low, y high). g_pointerWindow is restored
// afterwards, so a SetCursor call from the handler targets this widget, and a nested send gives
// back the outer send's value.
void ChildWindowWidget::SendPointerMessage(unsigned int message, const QPoint& point,
                                           Qt::MouseButtons buttons,
                                           Qt::KeyboardModifiers modifiers) {
    if (m_owner == nullptr) {
        return;
    }
    const QPointer<QWidget> previous = g_pointerWindow;
    g_pointerWindow = this;
    m_owner->SendMessage(message, KeyStateOf(buttons, modifiers), MAKELPARAM(point.x(), point.y()));
    g_pointerWindow = previous;
}

void ChildWindowWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (m_owner != nullptr && CWnd::GetCapture() != m_owner) {
        // The system chooses the class cursor before every move, unless the window holds the
        // capture.
        setCursor(Qt::ArrowCursor);
    }
    SendPointerMessage(WM_MOUSEMOVE, event->position().toPoint(), event->buttons(),
                       event->modifiers());
}

void ChildWindowWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if ((event->flags() & Qt::MouseEventCreatedDoubleClick) != 0) {
        return; // the second press of a double click arrives as the double click
    }
    const QPoint at = event->position().toPoint();
    // Only left and right presses become messages; middle and extra buttons are accepted and
    // dropped.
    if (event->button() == Qt::LeftButton) {
        SendPointerMessage(WM_LBUTTONDOWN, at, event->buttons(), event->modifiers());
    } else if (event->button() == Qt::RightButton) {
        SendPointerMessage(WM_RBUTTONDOWN, at, event->buttons(), event->modifiers());
    }
}

void ChildWindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    // No button-up message exists here; releases are only kept from reaching the parent.
    event->accept();
}

void ChildWindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    // A right double click yields a single WM_RBUTTONDOWN: its second press carries the
    // double-click flag and is skipped, and no message is sent for the right button here.
    if (event->button() == Qt::LeftButton) {
        SendPointerMessage(WM_LBUTTONDBLCLK, event->position().toPoint(), event->buttons(),
                           event->modifiers());
    }
}

void ChildWindowWidget::leaveEvent(QEvent* /*event*/) {
    if (m_owner != nullptr && CWnd::GetCapture() == m_owner) {
        // The window holding the capture sees the pointer's move out of it. The last move this
        // program saw may still lie inside (a quick move out of the top-level window reports no
        // move at all); the pointer itself, where the system can say, is outside.
        QPoint at = mapFromGlobal(g_lastPointer);
        // The live cursor position replaces the remembered one only when it lies outside. For
        // example, a last move at (5,5) with the cursor now at (-3,5) sends (-3,5).
        if (const QPoint pointer = mapFromGlobal(QCursor::pos()); !rect().contains(pointer)) {
            at = pointer;
        }
        SendPointerMessage(WM_MOUSEMOVE, at, Qt::NoButton, Qt::NoModifier);
    }
}

void ChildWindowWidget::contextMenuEvent(QContextMenuEvent* event) {
    // A right-click on a window of the program's own is that window's; it opens no menu of the
    // dialog's.
    event->accept();
}

// Fails when this CWnd already has a state or the parent has no widget. The state and the dialog's
// list entry exist before OnCreate, so the handler can use them. A result of -1 undoes both, and
// WS_VISIBLE is applied only after success.
BOOL CWnd::Create(const char* /*className*/, const CString& windowName, DWORD style,
                  const CRect& rect, CWnd* parent, UINT id, void* /*context*/) {
    if (m_state != nullptr || parent == nullptr || parent->widget() == nullptr) {
        return FALSE;
    }
    auto* widget = new ChildWindowWidget(parent->widget(), this);
    widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    // StrongFocus takes focus by tab and by click; without WS_TABSTOP the window never takes
    // keyboard focus.
    widget->setFocusPolicy((style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::NoFocus);

    m_createdState = std::make_unique<WindowState>();
    m_createdState->widget = widget;
    m_createdState->id = static_cast<int>(id);
    m_createdState->dialog = parent->state()->dialog;
    m_createdState->handle = this;
    m_createdState->text = windowName;
    m_createdState->created = true;
    m_state = m_createdState.get();
    if (std::vector<CWnd*>* windows = CreatedWindowsOf(m_state)) {
        windows->push_back(this);
    }

    CREATESTRUCT creation{windowName, style, rect, parent, id};
    int created = 0;
    AfxDispatch([&] { created = OnCreate(&creation); });
    if (created == -1) {
        if (std::vector<CWnd*>* windows = CreatedWindowsOf(m_state)) {
            std::erase(*windows, this);
        }
        // The widget is disowned before deletion so that its destructor does not write into the
        // state that is reset next.
        widget->Disown();
        delete widget;
        m_state = nullptr;
        m_createdState.reset();
        return FALSE;
    }
    widget->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

// Only windows made by Create can be destroyed, and a second call returns FALSE. The capture is
// released and WM_DESTROY is sent while the state and widget still exist, before the window leaves
// the dialog's list.
BOOL CWnd::DestroyWindow() {
    if (m_createdState == nullptr) {
        return FALSE;
    }
    if (g_capture == this) {
        ReleaseCapture();
    }
    SendMessage(WM_DESTROY);
    if (std::vector<CWnd*>* windows = CreatedWindowsOf(m_state)) {
        std::erase(*windows, this);
    }
    if (auto* widget = static_cast<ChildWindowWidget*>(m_createdState->widget)) {
        widget->Disown();
        delete widget;
    }
    m_state = nullptr;
    m_createdState.reset();
    return TRUE;
}

// No Qt grab is made. The capture only affects what this file checks: the cursor reset in moves
// and the final move on leaving.
CWnd* CWnd::SetCapture() {
    CWnd* previous = g_capture;
    g_capture = this;
    return previous;
}

CWnd* CWnd::GetCapture() {
    return g_capture;
}

BOOL ReleaseCapture() {
    g_capture = nullptr;
    return TRUE;
}
