#include "framework/html_help.h"

#include "framework/accessibility.h"
#include "framework/window_placement.h"
#include "framework/wnd.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace {

HelpViewer& ReplacedViewer() {
    static HelpViewer viewer;
    return viewer;
}

// One help window, reused by every call; a child window of its caller so that the caller's
// modal loop does not block it.
class HelpWindow final : public QWidget {
public:
    explicit HelpWindow(QWidget* parent)
        : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
        setWindowTitle(QStringLiteral("Letterloom Help"));
        setAttribute(Qt::WA_DeleteOnClose);
        accessibility::SetRole(this, QAccessible::Window);
        m_browser->setAccessibleName(QStringLiteral("Help page"));
        auto* toolBar = new QToolBar(this);
        toolBar->setAccessibleName(QStringLiteral("Navigation"));
        QAction* back =
            toolBar->addAction(QStringLiteral("Back"), m_browser, &QTextBrowser::backward);
        QAction* forward =
            toolBar->addAction(QStringLiteral("Forward"), m_browser, &QTextBrowser::forward);
        back->setEnabled(false);
        forward->setEnabled(false);
        connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
        connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
        m_browser->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(toolBar);
        layout->addWidget(m_browser);
        resize(640, 520);
        // Escape and Ctrl+W close it, as they close a reader's window.
        auto* close = new QAction(this);
        close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
        close->setShortcutContext(Qt::WindowShortcut);
        connect(close, &QAction::triggered, this, &QWidget::close);
        addAction(close);
    }

    void Show(const QString& page) {
        m_browser->setSource(QUrl::fromLocalFile(page));
        const bool opening = !isVisible();
        if (opening) {
            m_wanted = size();
            Place();
        }
        show();
        raise();
        activateWindow();
        if (opening) {
            PlaceAgainWhileFraming(this, [this] { Place(); });
        }
    }

private:
    // Beside the window that asked for help, narrowed to stand beside it where it fits neither
    // side at its size, or else over it; inside the work area of its screen and no larger than
    // it. Placed again while the frame settles, from the size it opened at, so that the frame's
    // margins, once known, count.
    void Place() {
        const QWidget* caller = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        const QRect workArea = WorkAreaOf(caller);
        const QSize margins = FrameSizeOf(this) - size();
        QSize frame = (m_wanted + margins).boundedTo(workArea.size());
        if (caller != nullptr) {
            frame = FrameFittingBeside(caller->frameGeometry(), frame, workArea, kNarrowestWidth);
        }
        resize(frame - margins);
        // Without a caller it stays where it is, inside the work area.
        MoveFrameTo(this, (caller != nullptr ? FrameBeside(caller->frameGeometry(), frame, workArea)
                                             : FrameOver(frameGeometry(), frame, workArea))
                              .topLeft());
    }

    static constexpr int kNarrowestWidth = 300;
    QTextBrowser* m_browser;
    QSize m_wanted; // the size it opened at, before any narrowing
};

} // namespace

BOOL HtmlHelp(CWnd* caller, const CString& bookPath, UINT command, const CString& topic) {
    if (command != HH_DISPLAY_TOPIC) {
        return FALSE;
    }
    if (ReplacedViewer()) {
        return ReplacedViewer()(caller, bookPath, topic);
    }
    const QString page =
        QString::fromStdString(bookPath) + QLatin1Char('/') + QString::fromStdString(topic);
    if (!QFileInfo(page).isFile()) {
        return FALSE;
    }
    static QPointer<HelpWindow> window;
    if (window == nullptr) {
        window = new HelpWindow(caller != nullptr ? caller->widget() : nullptr);
    }
    window->Show(page);
    return TRUE;
}

void SetHelpViewer(HelpViewer viewer) {
    ReplacedViewer() = std::move(viewer);
}
