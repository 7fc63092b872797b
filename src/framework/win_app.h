#pragma once

// CWinApp: the application object, its start-up and the reporting of failures that escape a
// message handler. FrameworkApplication is the Qt application underneath: its notify is where
// the pre-translation hook sees every key and mouse event before the control does.

#include "base/afx_types.h"
#include "framework/application_seam.h"

#include <QApplication>

class CWnd;
class CException;

class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return FALSE; }
    // Takes what is waiting in the event queue and dispatches it through the pre-translation
    // hook.
    virtual BOOL PumpMessage();
    // Shows a failure that left a message handler in a message box.
    virtual void ProcessWndProcException(const CException& failure);

    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();

inline constexpr UINT PM_NOREMOVE = 0x0000;

// Whether a message may be waiting in the queue. The queue itself is consulted at most about
// once a millisecond; in between the answer is "nothing waiting", from a clock read every few
// calls, so that a search can ask before every word.
BOOL PeekMessage(MSG* msg, CWnd* window, UINT filterMin, UINT filterMax, UINT removeMessage);

// The full path of the running executable (the stand-in of the module file name).
// Whether Shift, Ctrl or Alt (VK_SHIFT, VK_CONTROL, VK_MENU) was held for the key being
// handled: negative when held, else 0.
short GetKeyState(int virtualKey);

CString AfxGetModuleFileName();
// Tests point the module path elsewhere; an empty path restores the real one.
void AfxSetModuleFileNameForTesting(const CString& path);

// The widget style the user asked for on the command line (-style NAME, -style=NAME, with one dash
// or two) or else in QT_STYLE_OVERRIDE; empty when none was.
QString RequestedStyleName(int argc, const char* const* argv, const QString& styleOverride);

// The style the user asked for, read before QApplication takes its options from the arguments.
struct StyleRequest {
    StyleRequest(int argc, const char* const* argv);
    QString name;
};

// The program's look is Fusion unless the user asked for another style, with the focused control
// always marked.
class FrameworkApplication final : private StyleRequest, public QApplication {
public:
    FrameworkApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Creates the Qt application and runs the application object's InitInstance.
int AfxWinMain(int argc, char** argv);
