#pragma once

// CWnd: a window of a dialog, the dialog itself or one of its controls, addressed the way the
// dialogs are written: by control id, with text, enabled and visible states, fonts, focus,
// window order and messages. Each CWnd is a handle on a window the dialog owns; several handles
// (GetDlgItem's and a bound member) may share one window.

#include "base/afx_types.h"
#include "framework/dialog_template.h"

#include <memory>
#include <string_view>
#include <typeinfo>

class QWidget;
class CDC;
class CDialog;
class ControlHolder;
class CFont;
class CMenu;
struct WindowState;
struct IconHandle;

inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr WPARAM SIZE_RESTORED = 0;

// What a window's creation is given.
struct CREATESTRUCT {
    CString name;
    DWORD style = 0;
    CRect rect;
    CWnd* parent = nullptr;
    UINT id = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Throws std::logic_error: the dialog has no control of that id and class.
[[noreturn]] void AfxFailControlLookUp(int id, const char* className);

class CWnd {
public:
    CWnd() = default;
    // Destroys a window that Create made, if it still exists.
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Creates a child window of the framework's default class over rect (client coordinates of
    // parent): the arrow as class cursor, no background brush, double clicks reported as such.
    // WM_CREATE reaches the window before Create returns; -1 from it fails the creation.
    BOOL Create(const char* className, const CString& windowName, DWORD style, const CRect& rect,
                CWnd* parent, UINT id, void* context = nullptr);
    // Destroys a window that Create made, after sending it WM_DESTROY.
    BOOL DestroyWindow();

    [[nodiscard]] int GetDlgCtrlID() const;
    [[nodiscard]] CWnd* GetDlgItem(int id) const;
    // The control with that id as the class its template gives it; a template without such a
    // control fails loudly, naming the id, instead of handing out a handle of another kind.
    template <typename Control> [[nodiscard]] Control& GetDlgItem(int id) const {
        auto* control = dynamic_cast<Control*>(GetDlgItem(id));
        if (control == nullptr) {
            AfxFailControlLookUp(id, typeid(Control).name());
        }
        return *control;
    }
    // The window after this one in its dialog's window order, or null after the last.
    [[nodiscard]] CWnd* GetNextWindow() const;
    [[nodiscard]] CWnd* GetParent() const;

    BOOL EnableWindow(BOOL enable = TRUE);
    [[nodiscard]] BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    // Brings the window's top-level window forward and gives it the keyboard.
    BOOL SetForegroundWindow();

    // Writing the text a window already shows costs a comparison and repaints nothing.
    void SetWindowText(const CString& text);
    [[nodiscard]] CString GetWindowText() const;
    // The text without a copy, valid until the text next changes.
    [[nodiscard]] std::string_view GetWindowTextView() const;

    void SetFont(CFont* font, BOOL redraw = TRUE);
    [[nodiscard]] CFont* GetFont() const;

    CWnd* SetFocus();
    static CWnd* GetFocus();

    void GetWindowRect(CRect* rect) const; // screen coordinates
    void GetClientRect(CRect* rect) const;
    void ScreenToClient(CRect* rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    // The whole client area when rect is null.
    void InvalidateRect(const CRect* rect, BOOL erase = TRUE);
    // Repaints what is invalid now: a window of the program's own at once, with its erase; a
    // static or progress bar's new value at most once a display frame.
    void UpdateWindow();
    // UpdateWindow when there is something to repaint.
    void RepaintNow();

    // While a window holds the capture it hears of the pointer leaving it, as a move to where
    // the pointer went, and no cursor is chosen for it by the system.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues the message; it runs after the event being handled now.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    [[nodiscard]] CMenu* GetSystemMenu(BOOL revert) const;
    [[nodiscard]] BOOL IsIconic() const;
    // Whether the window and every window it lies in are shown; FALSE before it is created.
    [[nodiscard]] BOOL IsWindowVisible() const;
    // The big icon shows in the task switcher, the small one in the caption.
    void SetIcon(IconHandle* icon, BOOL big);

    // Framework use: the window this handle stands for.
    [[nodiscard]] QWidget* widget() const;
    [[nodiscard]] WindowState* state() const { return m_state; }
    void Attach(WindowState* state) { m_state = state; }
    void Detach() { m_state = nullptr; }
    [[nodiscard]] bool IsAttached() const { return m_state != nullptr; }
    // Framework use: the messages whose arguments are pointers reach their handlers as typed
    // calls, with the failures of a dispatched message caught and reported the same way.
    BOOL SendEraseBackground(CDC* dc);
    void SendContextMenu(CWnd* clicked, CPoint at);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void OnSysCommand(UINT id, LPARAM lParam);
    virtual int OnCreate(LPCREATESTRUCT createStruct);
    virtual void OnDestroy();
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnContextMenu(CWnd* /*window*/, CPoint /*point*/) {}
    // The client area's new width and height.
    virtual void OnSize(UINT /*type*/, int /*cx*/, int /*cy*/) {}
    // The handling a message gets when the window does nothing special with it.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    WindowState* m_state = nullptr;
    // The window Create made; a template's windows belong to their dialog.
    std::unique_ptr<WindowState> m_createdState;
};

// Releases the capture, whichever window holds it; harmless when none does.
BOOL ReleaseCapture();

// Runs a message handler the way the framework dispatches it: a framework exception that leaves
// the handler is reported to the user and the program goes on. Returns false after a failure.
template <typename Handler> bool AfxDispatch(Handler&& handler);
bool AfxReportException(); // called inside a catch block; reports the current exception

template <typename Handler> bool AfxDispatch(Handler&& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        return AfxReportException();
    }
}

// What the framework knows of each window: its widget, id, kind, style and the text it shows.
// Statics and progress bars take new values at once but bring them on screen at most once a
// display frame, so that a search writing them at every word costs a comparison.
struct WindowState {
    QWidget* widget = nullptr;
    int id = 0;
    ControlKind kind = ControlKind::StaticText;
    std::uint32_t style = 0;
    ControlHolder* dialog = nullptr; // the dialog the window is or lies in
    CWnd* handle = nullptr;          // the handle GetDlgItem gives out
    CString text;
    CFont* font = nullptr;
    bool isDialog = false;
    std::size_t index = 0;       // place in window order
    WindowState* next = nullptr; // the next window in window order
    bool checked = false;        // buttons: checked or not
    bool created = false;        // made by CWnd::Create, owned by its CWnd

    // Windows of the program's own: what waits to be painted, and the paint under way.
    bool invalid = false;
    bool erasePending = false;
    bool painting = false;
    CRect paintClip;

    // A value set but not yet on screen, and when the window was last brought up to date.
    bool pending = false;
    bool showScheduled = false;
    std::int64_t lastShownNs = 0;
    // Progress bars: range, position and the pixel column the bar's end stands at.
    int rangeLow = 0;
    int rangeHigh = 100;
    int position = 0;
    int shownPixel = 0;
};

// The window the pointer message being handled is for, or null.
QWidget* AfxPointerWindow();
// The colour that a window's parent shows at a point of the window, or CLR_INVALID.
COLORREF AfxColourUnderWindow(const CWnd* window, CPoint point);

// Brings a window's new value on screen now when a display frame has passed since it was last
// brought up to date, otherwise at the end of the frame.
void AfxShowWhenDue(WindowState* state);
// Brings a window's pending value on screen now.
void AfxShowPending(WindowState* state);
// Whether a display frame has passed since the window was last brought up to date.
bool AfxFrameDue(const WindowState* state);

inline void CWnd::UpdateWindow() {
    // A value already due at the end of the display frame waits for it.
    if (m_state != nullptr && (m_state->created || (m_state->pending && !m_state->showScheduled))) {
        RepaintNow();
    }
}

inline std::string_view CWnd::GetWindowTextView() const {
    return m_state != nullptr ? std::string_view(m_state->text) : std::string_view();
}
