/*
 * Implements the CWnd wrapper over a shared WindowState that holds the Qt widget, its id, text,
 * font and paint flags. It also paces how static text and progress are shown. Most members do
 * nothing, or give null, 0 or FALSE, when the window has no state. SendMessage runs WindowProc,
 * which fans out to the On handlers, and their defaults end in Default. Deferred values are shown
 * at most once per 16 ms frame: AfxShowWhenDue either shows them at once or schedules a single
 * timer that shows the latest pending value.
 */
#include "framework/wnd.h"

#include "base/exceptions.h"
#include "framework/application_seam.h"
#include "framework/control_holder.h"
#include "framework/font.h"
#include "framework/icon.h"
#include "framework/menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>
#include <QTimer>
#include <array>
#include <chrono>
#include <stdexcept>

namespace {

// One display frame, 16 ms expressed in nanoseconds.
constexpr std::int64_t kFrameNs = 16'000'000;

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void AfxShowWhenDue(WindowState* state) {
    // The timer already scheduled shows whatever is pending when it fires, so further changes in
    // that frame only set pending.
    if (state->showScheduled) {
        // Already due at the end of this frame: nothing to look up, not even the time.
        state->pending = true;
        return;
    }
    // A change 20 ms after the last show is shown at once; one 5 ms after waits for the timer.
    if (AfxFrameDue(state)) {
        AfxShowPending(state);
        return;
    }
    state->pending = true;
    state->showScheduled = true;
    // The widget is the timer's context, so the timer never fires after the widget is destroyed.
    QTimer::singleShot(std::chrono::milliseconds(16), state->widget, [state] {
        state->showScheduled = false;
        if (state->pending) {
            AfxShowPending(state);
            state->widget->repaint();
        }
    });
}

bool AfxFrameDue(const WindowState* state) {
    return NowNs() - state->lastShownNs >= kFrameNs;
}

void AfxShowPending(WindowState* state) {
    // Only static text and progress bars have deferred values; for any other kind this only clears
    // pending and restamps the time.
    if (state->kind == ControlKind::StaticText) {
        static_cast<QLabel*>(state->widget)->setText(QString::fromLatin1(state->text));
    } else if (state->kind == ControlKind::ProgressBar) {
        static_cast<QProgressBar*>(state->widget)->setValue(state->position);
    }
    state->pending = false;
    state->lastShownNs = NowNs();
}

namespace {

// Any other failure (a file system error, say), reported by its own text.
class CUnforeseenException : public CException {
public:
    explicit CUnforeseenException(std::string text) : m_text(std::move(text)) {}
    [[nodiscard]] std::string GetErrorMessage() const override { return m_text; }

private:
    std::string m_text;
};

} // namespace

bool AfxReportException() {
    // Rethrows the exception being handled, so this must be called from inside a catch block; with
    // none active, std::terminate follows.
    try {
        throw;
    } catch (const CException& failure) {
        AfxProcessWndProcException(failure);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so it is caught first to report it as a memory
        // failure.
        AfxProcessWndProcException(CMemoryException());
    } catch (const std::exception& failure) {
        // Anything derived from neither std::exception nor CException leaves this function.
        AfxProcessWndProcException(CUnforeseenException(failure.what()));
    }
    return false;
}

CWnd::~CWnd() {
    DestroyWindow();
}

QWidget* CWnd::widget() const {
    return m_state != nullptr ? m_state->widget : nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return m_state != nullptr ? m_state->id : 0;
}

CWnd* CWnd::GetDlgItem(int id) const {
    // Only a dialog looks up items; asking a control for one gives null.
    return m_state != nullptr && m_state->isDialog ? m_state->dialog->FindItem(id) : nullptr;
}

CWnd* CWnd::GetNextWindow() const {
    // Siblings and the parent work the other way round: only controls have them, and a dialog
    // gives null.
    return m_state != nullptr && !m_state->isDialog ? m_state->dialog->ItemAfter(m_state) : nullptr;
}

CWnd* CWnd::GetParent() const {
    return m_state != nullptr && !m_state->isDialog ? m_state->dialog->HolderWindow() : nullptr;
}

BOOL CWnd::EnableWindow(BOOL enable) {
    // The result is the old state, TRUE when the window was disabled; a window without a state
    // counts as disabled.
    const BOOL wasDisabled = IsWindowEnabled() ? FALSE : TRUE;
    if (m_state != nullptr) {
        m_state->widget->setEnabled(enable != FALSE);
    }
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_state != nullptr && !m_state->widget->testAttribute(Qt::WA_Disabled) ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int command) {
    // Any command but SW_HIDE shows the window; the result is TRUE when it was not hidden before.
    const BOOL wasVisible = m_state != nullptr && !m_state->widget->isHidden() ? TRUE : FALSE;
    if (m_state != nullptr) {
        m_state->widget->setVisible(command != SW_HIDE);
    }
    return wasVisible;
}

BOOL CWnd::SetForegroundWindow() {
    if (m_state == nullptr) {
        return FALSE;
    }
    QWidget* window = m_state->widget->window();
    window->raise();
    window->activateWindow();
    return TRUE;
}

void CWnd::SetWindowText(const CString& text) {
    // A created window's text goes through WM_SETTEXT, so its WindowProc sees the change; the base
    // Default stores it.
    if (m_state != nullptr && m_state->created) {
        SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        return;
    }
    // An unchanged text does no further work.
    if (m_state == nullptr || SameText(m_state->text, text)) {
        return;
    }
    m_state->text = text;
    if (m_state->isDialog) {
        // Text is read as Latin-1, one byte per character, here and for the controls below.
        m_state->widget->setWindowTitle(QString::fromLatin1(text));
        return;
    }
    switch (m_state->kind) {
    case ControlKind::StaticText:
        // The label takes the text just stored, at most once a frame.
        AfxShowWhenDue(m_state);
        break;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::RadioButton:
        static_cast<QAbstractButton*>(m_state->widget)->setText(QString::fromLatin1(text));
        break;
    case ControlKind::Edit:
        if (auto* lines = qobject_cast<QTextEdit*>(m_state->widget)) {
            lines->setPlainText(QString::fromLatin1(text));
        } else {
            // The edit's change notification brings the text it accepted back into the state.
            static_cast<QLineEdit*>(m_state->widget)->setText(QString::fromLatin1(text));
        }
        break;
    default:
        break;
    }
}

CString CWnd::GetWindowText() const {
    return m_state != nullptr ? m_state->text : CString{};
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    if (m_state == nullptr) {
        return;
    }
    m_state->font = font;
    const CFont* dialogFont = m_state->dialog->DialogFontObject();
    // A null or empty font falls back to the dialog's font, though the given pointer is still
    // stored.
    m_state->widget->setFont(font != nullptr && !font->IsNull() ? font->qfont()
                                                                : dialogFont->qfont());
    if (redraw != FALSE) {
        m_state->widget->update();
    }
}

CFont* CWnd::GetFont() const {
    if (m_state == nullptr) {
        return nullptr;
    }
    return m_state->font != nullptr ? m_state->font : m_state->dialog->DialogFontObject();
}

CWnd* CWnd::SetFocus() {
    // The previous focus is taken before the move, and is returned even when this window has no
    // state.
    CWnd* previous = GetFocus();
    if (m_state != nullptr) {
        // A focus change made by the program selects nothing in an edit.
        m_state->widget->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

CWnd* CWnd::GetFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return nullptr;
    }
    const ControlHolder* holder = HolderOfWidget(focus);
    return holder != nullptr ? holder->FromWidget(focus) : nullptr;
}

void CWnd::GetWindowRect(CRect* rect) const {
    if (m_state == nullptr) {
        return;
    }
    const QWidget* w = m_state->widget;
    // Screen coordinates with exclusive right and bottom: a 100 by 20 widget at 10,10 gives
    // 10,10,110,30.
    const QPoint topLeft = w->mapToGlobal(QPoint(0, 0));
    *rect = {topLeft.x(), topLeft.y(), topLeft.x() + w->width(), topLeft.y() + w->height()};
}

void CWnd::GetClientRect(CRect* rect) const {
    if (m_state != nullptr) {
        *rect = {0, 0, m_state->widget->width(), m_state->widget->height()};
    }
}

void CWnd::ScreenToClient(CRect* rect) const {
    if (m_state == nullptr) {
        return;
    }
    // Only the top-left corner is mapped; the width and height are kept.
    const QPoint topLeft = m_state->widget->mapFromGlobal(QPoint(rect->left, rect->top));
    *rect = {topLeft.x(), topLeft.y(), topLeft.x() + rect->Width(), topLeft.y() + rect->Height()};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    if (m_state == nullptr) {
        return;
    }
    m_state->widget->setGeometry(x, y, width, height);
    if (repaint != FALSE) {
        m_state->widget->update();
    }
}

void CWnd::InvalidateRect(const CRect* rect, BOOL erase) {
    if (m_state == nullptr) {
        return;
    }
    m_state->invalid = true;
    // Erase requests add up: once one call asks for it, a later call without erase does not clear
    // it here.
    m_state->erasePending = m_state->erasePending || erase != FALSE;
    if (rect != nullptr) {
        m_state->widget->update(rect->left, rect->top, rect->Width(), rect->Height());
    } else {
        m_state->widget->update();
    }
}

void CWnd::RepaintNow() {
    // A created window repaints only when InvalidateRect has marked it. Other windows flush a
    // pending deferred value instead, unless the frame timer will.
    if (m_state->created) {
        // A window asked to repaint while it paints is painted again after, not inside.
        if (m_state->invalid && !m_state->painting) {
            m_state->widget->repaint();
        }
        return;
    }
    // At most once a display frame; what is left waits for the end of the frame.
    if (m_state->pending && !m_state->showScheduled) {
        AfxShowPending(m_state);
        m_state->widget->repaint();
    }
}

void AfxFailControlLookUp(int id, const char* className) {
    // For example: "the dialog has no control 1001 of class CEdit".
    throw std::logic_error("the dialog has no control " + std::to_string(id) + " of class " +
                           className);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    AfxDispatch([&] { result = WindowProc(message, wParam, lParam); });
    return result;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_state == nullptr) {
        return FALSE;
    }
    WindowState* target = m_state;
    // The message is delivered later from the event loop as a SendMessage on the state's handle.
    // It is dropped if the widget is destroyed first, and the state must live until it runs.
    QMetaObject::invokeMethod(
        m_state->widget,
        [target, message, wParam, lParam] { target->handle->SendMessage(message, wParam, lParam); },
        Qt::QueuedConnection);
    return TRUE;
}

CMenu* CWnd::GetSystemMenu(BOOL /*revert*/) const {
    return m_state != nullptr && m_state->isDialog ? m_state->dialog->SystemMenu() : nullptr;
}

BOOL CWnd::IsIconic() const {
    return m_state != nullptr && m_state->widget->isMinimized() ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    return m_state != nullptr && m_state->widget->isVisible() ? TRUE : FALSE;
}

void CWnd::SetIcon(IconHandle* icon, BOOL /*big*/) {
    if (m_state == nullptr || icon == nullptr) {
        return;
    }
    // Each call adds a pixmap to the window's existing icon, so small and large images gather in
    // one icon; big is not looked at.
    QIcon icons = m_state->widget->windowIcon();
    icons.addPixmap(icon->pixmap);
    m_state->widget->setWindowIcon(icons);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_SYSCOMMAND:
        OnSysCommand(static_cast<UINT>(wParam), lParam);
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_SIZE:
        // lParam packs the width in its low word and the height in its high word: 0x00C80140 is
        // 320 by 200.
        OnSize(static_cast<UINT>(wParam), static_cast<int>(LOWORD(static_cast<WPARAM>(lParam))),
               static_cast<int>(HIWORD(static_cast<WPARAM>(lParam))));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), PointFromLParam(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), PointFromLParam(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(static_cast<UINT>(wParam), PointFromLParam(lParam));
        return 0;
    default:
        return Default(message, wParam, lParam);
    }
}

BOOL CWnd::OnCommand(WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return FALSE;
}

void CWnd::OnSysCommand(UINT id, LPARAM lParam) {
    // The base handler leaves system commands to Default, which carries out Close.
    Default(WM_SYSCOMMAND, id, lParam);
}

int CWnd::OnCreate(LPCREATESTRUCT /*createStruct*/) {
    return 0;
}

void CWnd::OnDestroy() {
}

void CWnd::OnPaint() {
}

BOOL CWnd::OnEraseBkgnd(CDC* /*dc*/) {
    // The default class has no background brush: the pixels under the window stay.
    return FALSE;
}

BOOL CWnd::SendEraseBackground(CDC* dc) {
    BOOL erased = FALSE;
    // The erase and context-menu handlers run under AfxDispatch, as messages sent through
    // SendMessage do.
    AfxDispatch([&] { erased = OnEraseBkgnd(dc); });
    return erased;
}

void CWnd::SendContextMenu(CWnd* clicked, CPoint at) {
    AfxDispatch([&] { OnContextMenu(clicked, at); });
}

void CWnd::OnMouseMove(UINT flags, CPoint point) {
    Default(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
}

void CWnd::OnLButtonDown(UINT flags, CPoint point) {
    Default(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CWnd::OnRButtonDown(UINT flags, CPoint point) {
    Default(WM_RBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

LRESULT CWnd::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) {
        // The window keeps its text; reading it returns it whole.
        if (m_state != nullptr && lParam != 0) {
            // The characters are copied up to the terminating zero; a zero lParam leaves the text
            // as it was.
            m_state->text =
                reinterpret_cast<const char*>(lParam); // NOLINT(performance-no-int-to-ptr)
        }
        return TRUE;
    }
    // The low four bits of a system command are masked off before it is compared with SC_CLOSE.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        const CMenu* menu = GetSystemMenu(FALSE);
        // Close goes ahead when there is no system menu or its Close item is enabled; otherwise
        // nothing happens and 0 is returned.
        if (menu == nullptr || menu->IsCommandEnabled(SC_CLOSE)) {
            return SendMessage(WM_CLOSE);
        }
    }
    return 0;
}
