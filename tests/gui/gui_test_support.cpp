#include "gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

INT_PTR RunDialog(CDialog& dialog, const std::function<void()>& body) {
    auto* poll = new QTimer;
    poll->setInterval(2);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, [&dialog, body, poll, clock] {
        QWidget* widget = dialog.widget();
        if (clock.elapsed() > 10000) {
            poll->deleteLater();
            ADD_FAILURE() << "the dialog never became the active modal window";
            if (widget != nullptr) {
                dialog.EndDialog(-2);
            }
            return;
        }
        if (widget == nullptr || !widget->isVisible() ||
            QApplication::activeModalWidget() != widget) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        // A window that opens is made active, as a window manager does.
        widget->activateWindow();
        if (!QTest::qWaitForWindowActive(widget)) {
            ADD_FAILURE() << "the dialog never became active";
        }
        body();
        if (dialog.widget() != nullptr && dialog.widget()->isVisible()) {
            dialog.EndDialog(-2);
        }
    });
    poll->start();
    return dialog.DoModal();
}

std::shared_ptr<std::optional<SeenMessageBox>> AnswerNextMessageBox() {
    auto seen = std::make_shared<std::optional<SeenMessageBox>>();
    auto* poll = new QTimer;
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, [seen, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        *seen = SeenMessageBox{box->windowTitle(), box->text(), box->icon()};
        box->button(QMessageBox::Ok)->click();
    });
    poll->start();
    return seen;
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QWidget* ItemWidget(const CDialog& dialog, int id) {
    CWnd* item = dialog.FindItem(id);
    return item != nullptr ? item->widget() : nullptr;
}

int VisibleTopLevelWindows() {
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            ++count;
        }
    }
    return count;
}

std::shared_ptr<std::optional<QStringList>> ChooseFromNextPopupMenu(const QString& item) {
    auto seen = std::make_shared<std::optional<QStringList>>();
    auto* poll = new QTimer;
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, [seen, poll, item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        QStringList texts;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            QString text = action->text().remove('&');
            text = text.section('\t', 0, 0);
            if (action->isSeparator()) {
                continue;
            }
            texts << text;
            if (text == item && action->isEnabled()) {
                chosen = action;
            }
        }
        *seen = texts;
        if (chosen != nullptr) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    poll->start();
    return seen;
}
