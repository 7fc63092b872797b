#include "framework/html_help.h"

#include "framework/wnd.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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
        auto* toolBar = new QToolBar(this);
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
    }

    void Show(const QString& page) {
        m_browser->setSource(QUrl::fromLocalFile(page));
        const bool opening = !isVisible();
        if (opening) {
            Place();
        }
        show();
        raise();
        activateWindow();
        if (opening) {
            // The frame's margins are known once the window manager has framed the window.
            for (const int delay : {0, 50, 200, 500}) {
                QTimer::singleShot(delay, this, [this] { Place(); });
            }
        }
    }

private:
    // Beside the window that asked for help, or over it, inside the work area of its screen, and
    // no larger than that work area.
    void Place() {
        const QWidget* caller = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
        QScreen* screen = caller != nullptr ? caller->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        const QRect workArea = screen->availableGeometry();
        const QMargins frame =
            windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
        const QSize most = workArea.size().shrunkBy(frame);
        resize(std::min(width(), most.width()), std::min(height(), most.height()));
        QRect placed(QPoint(0, 0), size().grownBy(frame));
        if (caller != nullptr) {
            const QRect owner = caller->frameGeometry();
            placed.moveTopLeft({owner.right() + 1, owner.top()});
            if (placed.right() > workArea.right()) {
                placed.moveRight(owner.left() - 1);
            }
        }
        placed.moveLeft(
            std::clamp(placed.left(), workArea.left(),
                       std::max(workArea.left(), workArea.right() - placed.width() + 1)));
        placed.moveTop(
            std::clamp(placed.top(), workArea.top(),
                       std::max(workArea.top(), workArea.bottom() - placed.height() + 1)));
        if (pos() != placed.topLeft()) {
            move(placed.topLeft());
        }
    }

    QTextBrowser* m_browser;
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
