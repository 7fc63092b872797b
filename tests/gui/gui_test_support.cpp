/*
 * Implements the helpers that let a test act from inside the real dialogs' modal loops. Most
 * helpers start a heap QTimer that ticks every 2 ms, or at every turn of the loop in DoOnceWhen.
 * On each tick it checks the active modal or popup widget. Once the widget is the right one, the
 * timer stops, schedules its own deletion with deleteLater and acts once. The timer fires from
 * whatever event loop is running, so the action runs inside DoModal, a message box's exec or a
 * search's pump, which the test's own code is blocked in. The watchers return a shared_ptr that
 * the tick fills in, so after the modal call returns the caller can tell whether the window ever
 * appeared.
 */
#include "gui_test_support.h"

#include "dictionary/word_list_text.h"
#include "framework/controls.h"
#include "framework/dialog_window.h"
#include "res/resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

// The timer is armed before DoModal because DoModal does not return until the dialog ends, so body
// can only run from a tick inside the modal loop.
INT_PTR RunDialog(CDialog& dialog, const std::function<void()>& body) {
    auto* poll = new QTimer;
    poll->setInterval(2);
    QElapsedTimer clock;
    clock.start();
    // clock is copied into the lambda, and a copied QElapsedTimer keeps its start time, so
    // elapsed() counts from before DoModal began.
    QObject::connect(poll, &QTimer::timeout, [&dialog, body, poll, clock] {
        QWidget* widget = dialog.widget();
        // After 10 s of waiting, the watcher gives up and ends the dialog with -2, so the test
        // fails instead of hanging in DoModal.
        if (clock.elapsed() > 10000) {
            poll->deleteLater();
            ADD_FAILURE() << "the dialog never became the active modal window";
            if (widget != nullptr) {
                dialog.EndDialog(-2);
            }
            return;
        }
        // Ticks wait while the widget is not yet built or shown, or while it is not the top of the
        // modal stack, such as when a nested box covers it.
        if (widget == nullptr || !widget->isVisible() ||
            QApplication::activeModalWidget() != widget) {
            return;
        }
        // The timer is stopped before body runs, because body may spin the event loop through
        // WaitFor or nested dialogs, and a live timer would run body again.
        poll->stop();
        poll->deleteLater();
        // A window that opens is made active, as a window manager does.
        widget->activateWindow();
        if (!QTest::qWaitForWindowActive(widget)) {
            ADD_FAILURE() << "the dialog never became active";
        }
        body();
        // body may already have ended the dialog itself; only a dialog still shown is closed here
        // with -2.
        if (dialog.widget() != nullptr && dialog.widget()->isVisible()) {
            dialog.EndDialog(-2);
        }
    });
    poll->start();
    return dialog.DoModal();
}

// The optional stays empty until a box is seen, which tells a box that never opened apart from one
// with empty text; modal dialogs that are not a QMessageBox leave the timer ticking.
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

// The condition is tested before any events are pumped, so a condition that already holds returns
// at once; each pump lasts at most 5 ms, so the deadline can be passed by about that much.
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

// Each item's text has its & mnemonics removed and everything from its first tab cut off, so
// "&Copy\tCtrl+C" matches "Copy"; separators are left out of the recorded list.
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
            // When several items match, the last enabled one wins; if none is enabled the menu is
            // closed unchosen, and the recorded texts still show what was offered.
            if (text == item && action->isEnabled()) {
                chosen = action;
            }
        }
        *seen = texts;
        if (chosen != nullptr) {
            // The active action is set and Return is pressed, so the action triggers as it would
            // for a keyboard user and the menu closes.
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    poll->start();
    return seen;
}

QString ShownText(const CDialog& dialog, int id) {
    CWnd* control = dialog.FindItem(id);
    if (control == nullptr) {
        ADD_FAILURE() << "no control " << id;
        return {};
    }
    // A value written to a control reaches its widget later, so the helper waits up to 1 s for the
    // pending flag to clear before reading the text.
    EXPECT_TRUE(WaitFor([control] { return !control->state()->pending; }, 1000))
        << "control " << id;
    QWidget* widget = control->widget();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    // Widgets other than labels, line edits and buttons give an empty string.
    return {};
}

// The results dialog is recognised only by its "Words Found" caption. ShownText pumps events,
// which is why the timer stops before the dialog is read.
std::shared_ptr<std::optional<SeenResults>> AnswerNextResultsDialog() {
    auto seen = std::make_shared<std::optional<SeenResults>>();
    auto* poll = new QTimer;
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, [seen, poll] {
        auto* widget = dynamic_cast<DialogWidget*>(QApplication::activeModalWidget());
        if (widget == nullptr || !widget->isVisible() || widget->windowTitle() != "Words Found") {
            return;
        }
        poll->stop();
        poll->deleteLater();
        CDialog* dialog = widget->owner();
        SeenResults results{
            ShownText(*dialog, IDC_FOUND_HEADING), {}, ShownText(*dialog, IDC_RESULT_COUNT)};
        auto* list = &dialog->GetDlgItem<CListBox>(IDC_WORD_LIST);
        CString item;
        for (int i = 0; i < list->GetCount(); ++i) {
            list->GetText(i, item);
            // List items come through the framework's list box and are read as Latin-1.
            results.items << QString::fromLatin1(item);
        }
        *seen = results;
        // OK is clicked with the mouse, so the dialog's own OK handling ends it.
        QTest::mouseClick(ItemWidget(*dialog, IDOK), Qt::LeftButton);
    });
    poll->start();
    return seen;
}

const CStringArray& PinnedWords() {
    static const CStringArray words = [] {
        // The file is read once, on the first call; binary mode avoids newline translation before
        // AppendWordListLines splits the text.
        std::ifstream in(LETTERLOOM_PINNED_WORDS, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        CStringArray lines;
        AppendWordListLines(text, lines);
        return lines;
    }();
    return words;
}

// An interval of 0 fires on every pass of any event loop. ready and action are moved into the
// lambda, so they live as long as the timer does.
void DoOnceWhen(std::function<bool()> ready, std::function<void()> action) {
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout,
                     [poll, ready = std::move(ready), action = std::move(action)] {
                         if (!ready()) {
                             return;
                         }
                         poll->stop();
                         poll->deleteLater();
                         action();
                     });
    poll->start();
}

// A function-local static shared by the whole run; tests clear it before the press they check.
std::vector<OpenedLink>& OpenedLinks() {
    static std::vector<OpenedLink> opened;
    return opened;
}

// Unlike RunDialog, this helper does not open the dialog; it waits for one that the code under
// test opens, matched by caption, and sets the flag only after body returns.
std::shared_ptr<bool> OnNextDialog(const QString& caption,
                                   const std::function<void(CDialog&)>& body) {
    auto ran = std::make_shared<bool>(false);
    auto* poll = new QTimer;
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, [ran, poll, caption, body] {
        auto* widget = dynamic_cast<DialogWidget*>(QApplication::activeModalWidget());
        if (widget == nullptr || !widget->isVisible() || widget->windowTitle() != caption) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        widget->activateWindow();
        if (!QTest::qWaitForWindowActive(widget)) {
            ADD_FAILURE() << caption.toStdString() << " never became active";
        }
        body(*widget->owner());
        *ran = true;
    });
    poll->start();
    return ran;
}
