#pragma once

// Helpers for driving the real dialogs: run a test body inside a dialog's modal loop, answer the
// message boxes it opens, and find controls by id.

#include "framework/dialog.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs body as soon as the dialog is shown and is the active modal window, then closes the
// dialog if body left it open. Returns what DoModal returned.
INT_PTR RunDialog(CDialog& dialog, const std::function<void()>& body);

// Watches for the next message box, records it and presses OK. The result fills in once it has
// been seen.
std::shared_ptr<std::optional<SeenMessageBox>> AnswerNextMessageBox();

// Spins the event loop until condition holds or the time runs out.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000);

QWidget* ItemWidget(const CDialog& dialog, int id);

// Top-level windows still shown: none must be left after a test.
int VisibleTopLevelWindows();

// Watches for the next popup menu and chooses the item with that text (mnemonics removed).
std::shared_ptr<std::optional<QStringList>> ChooseFromNextPopupMenu(const QString& item);

// What the control shows on screen, once the value last written to it has been displayed (the
// framework brings statics up to date at most once a display frame).
QString ShownText(const CDialog& dialog, int id);

struct SeenResults {
    QString heading;
    QStringList items; // in the order shown
    QString count;     // beside OK
};

// Watches for the next dialog with that caption and runs body on it once it is the active modal
// window; body ends the dialog. The flag turns true once body has run.
std::shared_ptr<bool> OnNextDialog(const QString& caption,
                                   const std::function<void(CDialog&)>& body);

struct OpenedLink {
    CString verb;
    CString file;
    bool operator==(const OpenedLink&) const = default;
};
// What the links asked the desktop to open, in order; the tests' opener records instead.
std::vector<OpenedLink>& OpenedLinks();

// Watches for the next results dialog, records its heading and list, and closes it with OK.
std::shared_ptr<std::optional<SeenResults>> AnswerNextResultsDialog();

// The pinned word list kept with the tests, for searches whose results are counted exactly:
// unlike the default dictionary, it does not change when Debian's word lists do.
const CStringArray& PinnedWords();

// Runs action once, at the first turn of the event loop at which ready() holds: a search's
// message pump included, so that a test acts on what the run shows, not after a guessed time.
void DoOnceWhen(std::function<bool()> ready, std::function<void()> action);
