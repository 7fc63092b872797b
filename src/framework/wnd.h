#pragma once

// CWnd: a window of a dialog, the dialog itself or one of its controls, addressed the way the
// dialogs are written: by control id, with text, enabled and visible states, fonts, focus,
// window order and messages. Each CWnd is a handle on a window the dialog owns; several handles
// (GetDlgItem's and a bound member) may share one window.

#include "framework/afx_types.h"
#include "framework/dialog_template.h"

#include <string_view>

class QWidget;
class CDialog;
class CFont;
class CMenu;
struct WindowState;
struct IconHandle;

inline constexpr UINT WM_PAINT = 0x000F;

inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;
int GetSystemMetrics(int index);

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    [[nodiscard]] int GetDlgCtrlID() const;
    [[nodiscard]] CWnd* GetDlgItem(int id) const;
    // The window after this one in its dialog's window order, or null after the last.
    [[nodiscard]] CWnd* GetNextWindow() const;
    [[nodiscard]] CWnd* GetParent() const;

    BOOL EnableWindow(BOOL enable = TRUE);
    [[nodiscard]] BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    [[nodiscard]] BOOL IsWindowVisible() const;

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
    void Invalidate();
    void UpdateWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues the message; it runs after the event being handled now.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    [[nodiscard]] CMenu* GetSystemMenu(BOOL revert) const;
    [[nodiscard]] BOOL IsIconic() const;
    // The big icon shows in the task switcher, the small one in the caption.
    void SetIcon(IconHandle* icon, BOOL big);

    // Framework use: the window this handle stands for.
    [[nodiscard]] QWidget* widget() const;
    [[nodiscard]] WindowState* state() const { return m_state; }
    void Attach(WindowState* state) { m_state = state; }
    void Detach() { m_state = nullptr; }
    [[nodiscard]] bool IsAttached() const { return m_state != nullptr; }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void OnSysCommand(UINT id, LPARAM lParam);
    virtual void OnDestroy() {}
    virtual void OnPaint() {}
    virtual void OnContextMenu(CWnd* /*window*/, CPoint /*point*/) {}
    // The handling a message gets when the window does nothing special with it.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    WindowState* m_state = nullptr;
};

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
    CDialog* dialog = nullptr;
    CWnd* handle = nullptr; // the handle GetDlgItem gives out
    CString text;
    CFont* font = nullptr;
    bool isDialog = false;
    std::size_t index = 0;       // place in window order
    WindowState* next = nullptr; // the next window in window order
    bool checked = false;        // buttons: checked or not

    // A value set but not yet on screen, and when the window was last brought up to date.
    bool pending = false;
    bool showScheduled = false;
    std::int64_t lastShownNs = 0;
    // Progress bars: range, position and the pixel the bar's end stands at.
    int rangeLow = 0;
    int rangeHigh = 100;
    int position = 0;
    int shownPixel = 0;
    long long pixelFirst = 0; // the positions that end the bar at shownPixel
    long long pixelEnd = 1;
};

// Brings a window's new value on screen now when a display frame has passed since it was last
// brought up to date, otherwise at the end of the frame.
void AfxShowWhenDue(WindowState* state);
// Brings a window's pending value on screen now.
void AfxShowPending(WindowState* state);
// Whether a display frame has passed since the window was last brought up to date.
bool AfxFrameDue(const WindowState* state);

inline std::string_view CWnd::GetWindowTextView() const {
    return m_state != nullptr ? std::string_view(m_state->text) : std::string_view();
}

// Whether two texts are the same, without a library call for the short texts a search writes at
// every word.
inline bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    if (a.size() > 16) {
        return a == b;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}
