/*
 * Keeps the single application object, starts the Qt application and passes Qt input to the
 * dialogs' message handling. FrameworkApplication::notify catches key presses and left-button
 * releases aimed at a dialog's widgets. TranslateKey offers each key as system-key actions, then a
 * WM_KEYDOWN, then a WM_CHAR, stopping at the first that consumes it. The key's modifiers are kept
 * so GetKeyState can answer during that handling. AfxWinMain needs the CWinApp to exist already.
 */
#include "framework/win_app.h"

#include "base/exceptions.h"
#include "framework/accessibility.h"
#include "framework/child_window.h"
#include "framework/dialog.h"
#include "framework/dialog_window.h"
#include "framework/focus_shown_style.h"
#include "framework/message_box.h"
#include "framework/resource_module.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <chrono>
#include <filesystem>

namespace {

// Set by the newest CWinApp constructed; AfxGetApp and the other helpers read it.
CWinApp* g_application = nullptr;
CString g_moduleFileNameOverride;
// The modifiers of the key being handled.
Qt::KeyboardModifiers g_keyModifiers;

// The virtual key of a Qt key, for the keys the dialogs look at.
UINT VirtualKeyOf(int key) {
    // Qt's codes for letters and digits equal their ASCII values, so A is 0x41 as a virtual key
    // too.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<UINT>(key);
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_F1:
        return VK_F1;
    default:
        // Any other key keeps its low 16 bits with bit 16 set, which puts it above every 16-bit
        // value: Qt::Key_Left (0x01000012) becomes 0x10012.
        return static_cast<UINT>(key & 0xFFFF) | 0x10000U;
    }
}

// The character a key press types, or 0 for none. Ctrl with a letter types its control code
// (Ctrl+V is 22), as on the keyboard of a terminal.
UINT CharacterOf(const QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        return 0; // the dialog's navigation takes these
    }
    if ((event->modifiers() & Qt::ControlModifier) != 0) {
        // Ctrl+C gives 'C' - 'A' + 1 = 3; Ctrl with any key other than a letter types nothing.
        return key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<UINT>(key - Qt::Key_A + 1) : 0;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        return 0;
    }
    const char16_t unit = text.front().unicode();
    // Only the first UTF-16 unit counts. One beyond Latin-1, such as the euro sign (0x20AC),
    // becomes '?', while é (0xE9) passes.
    return unit <= 0xFF ? unit : static_cast<UINT>('?');
}

struct DialogTarget {
    CDialog* dialog = nullptr;
    CWnd* window = nullptr;
};

// Finds the dialog through the receiver's top-level widget. A receiver that is not a widget, or
// sits outside a dialog with an owner, gives an empty target, which notify passes on untouched.
DialogTarget TargetOf(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr) {
        return {};
    }
    const auto* dialogWidget = dynamic_cast<DialogWidget*>(widget->window());
    if (dialogWidget == nullptr || dialogWidget->owner() == nullptr) {
        return {};
    }
    CDialog* dialog = dialogWidget->owner();
    return {dialog, dialog->FromWidget(widget)};
}

// Opens the dialog's system menu at its top-left corner, as a key asks; false when it has none.
bool OpenSystemMenuFromKey(CDialog* dialog) {
    if (dialog->SystemMenu() == nullptr) {
        return false;
    }
    const QPoint corner = dialog->widget()->mapToGlobal(QPoint(0, 0));
    dialog->SystemMenu()->TrackSystemMenu(dialog, corner.x(), corner.y());
    return true;
}

bool TranslateKey(const DialogTarget& target, const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Stored before any handler runs, so GetKeyState inside PreTranslateMessage reports this key's
    // modifiers.
    g_keyModifiers = modifiers;
    if ((modifiers & Qt::AltModifier) != 0) {
        // Alt combinations are system keys: the system menu, Close, and the mnemonics.
        if (event->key() == Qt::Key_Space && OpenSystemMenuFromKey(target.dialog)) {
            return true;
        }
        if (event->key() == Qt::Key_F4) {
            target.dialog->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        }
        // Other Alt combinations are not consumed here and go on through Qt's normal delivery.
        return false;
    }
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        // The context-menu keys: the focused control's own menu where it has one (the results
        // list), else the system menu, as a right-click on the dialog opens.
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && focus->contextMenuPolicy() == Qt::CustomContextMenu) {
            const auto* list = qobject_cast<QAbstractItemView*>(focus);
            const QRect current =
                list != nullptr ? list->visualRect(list->currentIndex()) : QRect();
            // The request is at the centre of a list's current item, or at the widget's origin
            // when it is not a list or has no valid current item.
            emit focus->customContextMenuRequested(current.isValid() ? current.center()
                                                                     : QPoint(0, 0));
            return true;
        }
        if (OpenSystemMenuFromKey(target.dialog)) {
            return true;
        }
    }
    // The key goes to the dialog first as a WM_KEYDOWN, with lParam 0.
    MSG keyDown{target.window, WM_KEYDOWN, VirtualKeyOf(event->key()), 0};
    if (target.dialog->PreTranslateMessage(&keyDown) != FALSE) {
        return true;
    }
    // Reached only when PreTranslateMessage declined F1; Shift+F1 and Ctrl+F1 fall through to the
    // character step.
    if (event->key() == Qt::Key_F1 &&
        (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) == 0) {
        // F1 asks the main window for help.
        CWnd* mainWindow = AfxGetApp() != nullptr ? AfxGetApp()->m_pMainWnd : nullptr;
        (mainWindow != nullptr ? mainWindow : target.dialog)->SendMessage(WM_COMMAND, ID_HELP, 0);
        return true;
    }
    const UINT character = CharacterOf(event);
    if (character == 0) {
        return false;
    }
    // A second message for the same key carries the typed character, after the key-down was
    // declined.
    MSG typed{target.window, WM_CHAR, character, 0};
    return target.dialog->PreTranslateMessage(&typed) != FALSE;
}

} // namespace

CWinApp::CWinApp() {
    g_application = this;
}

CWinApp::~CWinApp() {
    // The global is cleared only if no newer object has replaced this one.
    if (g_application == this) {
        g_application = nullptr;
    }
}

void CWinApp::ProcessWndProcException(const CException& failure) {
    // Exclamation failures get the exclamation icon and every other icon shows as a stop sign; a
    // system-modal failure also adds MB_SYSTEMMODAL.
    UINT type = failure.Icon() == MessageIcon::Exclamation ? MB_ICONEXCLAMATION : MB_ICONSTOP;
    if (failure.IsSystemModal()) {
        type |= MB_SYSTEMMODAL;
    }
    AfxMessageBox(failure.GetErrorMessage(), type);
}

short GetKeyState(int virtualKey) {
    const Qt::KeyboardModifier modifier = virtualKey == VK_SHIFT     ? Qt::ShiftModifier
                                          : virtualKey == VK_CONTROL ? Qt::ControlModifier
                                          : virtualKey == VK_MENU    ? Qt::AltModifier
                                                                     : Qt::NoModifier;
    // 0x8000 sets the sign bit, so a held key reads as -32768; any key other than the three
    // modifiers always reads 0.
    return modifier != Qt::NoModifier && (g_keyModifiers & modifier) != 0
               ? static_cast<short>(0x8000)
               : short{0};
}

CWinApp* AfxGetApp() {
    return g_application;
}

CWnd* AfxGetMainWnd() {
    return g_application != nullptr ? g_application->m_pMainWnd : nullptr;
}

void AfxForgetMainWnd(const CWnd* window) {
    if (g_application != nullptr && g_application->m_pMainWnd == window) {
        g_application->m_pMainWnd = nullptr;
    }
}

void AfxProcessWndProcException(const CException& failure) {
    // With no application object the failure is not shown.
    if (g_application != nullptr) {
        g_application->ProcessWndProcException(failure);
    }
}

CString AfxGetModuleFileName() {
    if (!g_moduleFileNameOverride.empty()) {
        return g_moduleFileNameOverride;
    }
    std::error_code error;
    // On failure the error_code overload returns an empty path, so the result is an empty name and
    // nothing is thrown.
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

void AfxSetModuleFileNameForTesting(const CString& path) {
    g_moduleFileNameOverride = path;
}

CString AfxGetAppName() {
    // The file name without its directory or last extension: /opt/tool/finder.bin gives finder.
    return std::filesystem::path(AfxGetModuleFileName()).stem().string();
}

QString RequestedStyleName(int argc, const char* const* argv, const QString& styleOverride) {
    QString requested = styleOverride;
    // Later arguments win over earlier ones, and any argument wins over the environment value
    // passed in.
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) {
            // Dropping one dash makes --style and -style the same test.
            argument.remove_prefix(1);
        }
        // A trailing -style with no value after it is ignored.
        if (argument == "-style" && i + 1 < argc) {
            requested = QString::fromLocal8Bit(argv[++i]);
        } else if (argument.starts_with("-style=")) {
            // Seven is the length of -style=, so -style=fusion gives fusion.
            requested = QString::fromLocal8Bit(argument.substr(7));
        }
    }
    return requested;
}

// StyleRequest is the first base, so this runs before QApplication's constructor removes the
// options it recognises from argv.
StyleRequest::StyleRequest(int argc, const char* const* argv)
    : name(RequestedStyleName(argc, argv, qEnvironmentVariable("QT_STYLE_OVERRIDE"))) {
}

FrameworkApplication::FrameworkApplication(int& argc, char** argv)
    : StyleRequest(argc, argv), QApplication(argc, argv) {
    // One look on every display unless the user chose another, so that the dialogs' layout holds
    // wherever they run.
    setStyle(new FocusShownStyle(name));
    // The description is handed to the accessibility layer as UTF-8.
    const std::string_view description = ApplicationDescription();
    accessibility::Install(
        QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())));
}

bool FrameworkApplication::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        // Every mouse move records the pointer position, whichever object receives it.
        AfxNotePointerPosition(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    }
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonRelease) {
        const DialogTarget target = TargetOf(receiver);
        if (target.dialog != nullptr) {
            bool consumed = false;
            AfxDispatch([&] {
                if (type == QEvent::KeyPress) {
                    consumed = TranslateKey(target, static_cast<QKeyEvent*>(event));
                } else if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    // Only a left-button release becomes a message, with no flags or coordinates;
                    // other buttons go on to Qt.
                    MSG release{target.window, WM_LBUTTONUP, 0, 0};
                    consumed = target.dialog->PreTranslateMessage(&release) != FALSE;
                }
            });
            // A consumed event never reaches the widget; everything else takes Qt's normal path.
            if (consumed) {
                return true;
            }
        }
    }
    return QApplication::notify(receiver, event);
}

int AfxWinMain(int argc, char** argv) {
    FrameworkApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(AfxGetAppName()));
    const std::string_view desktopFile = DesktopFileName();
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(desktopFile.data(), static_cast<qsizetype>(desktopFile.size())));
    // Every window starts with the large icon images; each adds its own small ones.
    QIcon icon;
    // Images that do not load as PNG data are skipped, and the icon is left without them.
    for (const ImageFileResource& image : WindowIconImages()) {
        QPixmap pixmap;
        if (pixmap.loadFromData(reinterpret_cast<const uchar*>(image.bytes.data()),
                                static_cast<uint>(image.bytes.size()), "PNG")) {
            icon.addPixmap(pixmap);
        }
    }
    QApplication::setWindowIcon(icon);
    CWinApp* app = AfxGetApp();
    // No application object was constructed, so the exit code is 1 and nothing runs.
    if (app == nullptr) {
        return 1;
    }
    // Returns 0 once InitInstance returns, whatever its result.
    AfxDispatch([&] { app->InitInstance(); });
    return 0;
}

BOOL CWinApp::PumpMessage() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return TRUE;
}

BOOL PeekMessage(MSG* /*msg*/, CWnd* /*window*/, UINT /*filterMin*/, UINT /*filterMax*/,
                 UINT /*removeMessage*/) {
    constexpr int kCallsBetweenClockReads = 64;
    constexpr std::chrono::microseconds kQueueInterval(1000);
    // The user-interface thread's own: calls left before the clock is read again, and when the
    // queue was last looked at.
    static int peeksUntilClockRead = 0;
    static auto lastLook = std::chrono::steady_clock::time_point();
    // The counter starts at 0, so the first call reads the clock and compares it with the clock's
    // epoch. After that, 63 calls in a row return FALSE without reading the clock, and the 64th
    // reads it.
    if (--peeksUntilClockRead > 0) {
        return FALSE;
    }
    peeksUntilClockRead = kCallsBetweenClockReads;
    const auto now = std::chrono::steady_clock::now();
    // Less than 1000 microseconds since the last TRUE also gives FALSE. The counter is reset
    // either way, so TRUE comes at most once a millisecond.
    if (now - lastLook < kQueueInterval) {
        return FALSE;
    }
    lastLook = now;
    // TRUE only says a message may be waiting; no message is read or removed, and msg is not
    // touched.
    return TRUE;
}
