/*
 * Tests the main dialog's letter boxes through real key, mouse, clipboard and accessibility
 * events. Each test hands its steps to the fixture's Run, so they execute while the dialog is
 * modal. The helpers show a chosen number of boxes in either search mode and type into whatever
 * has the focus. Key and click handlers post follow-up work, so tests call Settle before checking
 * where the focus went or what a box shows. The typing table runs every row against the same
 * dialog, so each row first re-shows the boxes and empties box 1.
 */
#include "app/solver_app.h"
#include "framework/clipboard.h"
#include "framework/dialog_window.h"
#include "gui_test_support.h"
#include "main_dialog_test.h"
#include "res/resource.h"
#include "testable_solver_dlg.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class LetterBoxTest : public MainDialogTest {
protected:
    // Box numbers start at 1 and the ids run on from IDC_LETTER1, so Box(3) is the control
    // IDC_LETTER1 + 2; a control that is not a QLineEdit gives null.
    QLineEdit* Box(int n) const { return qobject_cast<QLineEdit*>(Item(IDC_LETTER1 + n - 1)); }
    // Settles the posted messages a key or click leaves behind.
    static void Settle() { QApplication::processEvents(); }

    // Mode 0 picks the word finder and any other value picks the anagram search; the count is
    // written as text before Show Letters is clicked, and Settle lets the posted work finish.
    void ShowLetters(int count, int mode) {
        Click(mode == 0 ? IDC_MODE_WORD_FINDER : IDC_MODE_ANAGRAM);
        m_dialog.GetDlgItem(IDC_LETTER_COUNT)->SetWindowText(std::to_string(count));
        Click(IDC_SHOW_LETTERS);
        Settle();
    }

    // Each key goes to the current focus widget, because an accepted letter moves the focus to the
    // next box; target is used only when nothing has the focus.
    void Type(QWidget* target, const QString& letters) {
        for (const QChar letter : letters) {
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                   : target,
                            letter.toLatin1());
        }
        Settle();
    }
};

// One row of the typing table: a key sent to an empty, focused box 1 in the given mode, and what
// should follow.
struct KeyCase {
    const char* name;
    int mode;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    const char* boxText; // what box 1 shows afterwards
    int focusBox;        // the box that has the focus afterwards
};

// An accepted key moves the focus to box 2, and a refused one leaves box 1 empty and focused. For
// example, a lower-case c in the word finder shows C and moves on. A space is kept as a blank in
// the word finder but is refused in the anagram search.
const KeyCase kKeys[] = {
    {"LowerLetterWordFinder", 0, Qt::Key_C, "c", Qt::NoModifier, "C", 2},
    {"UpperLetterAnagram", 1, Qt::Key_C, "C", Qt::ShiftModifier, "C", 2},
    {"SpaceWordFinderSkips", 0, Qt::Key_Space, " ", Qt::NoModifier, " ", 2},
    {"SpaceAnagramRefused", 1, Qt::Key_Space, " ", Qt::NoModifier, "", 1},
    {"DigitRefused", 0, Qt::Key_7, "7", Qt::NoModifier, "", 1},
    {"DigitRefusedAnagram", 1, Qt::Key_7, "7", Qt::NoModifier, "", 1},
    {"HyphenRefused", 0, Qt::Key_Minus, "-", Qt::NoModifier, "", 1},
    {"AccentedLetterRefused", 0, Qt::Key_Eacute, "\u00e9", Qt::NoModifier, "", 1},
    {"HighCodeRefused", 1, Qt::Key_unknown, "\u00bf", Qt::NoModifier, "", 1},
    // Ctrl+V pastes the clipboard's letter, Q, as the box's.
    {"PasteFills", 0, Qt::Key_V, "v", Qt::ControlModifier, "Q", 2},
    {"CopyRefused", 1, Qt::Key_C, "c", Qt::ControlModifier, "", 1},
    {"UndoRefused", 0, Qt::Key_Z, "z", Qt::ControlModifier, "", 1},
    {"EnterDoesNothing", 0, Qt::Key_Return, "\r", Qt::NoModifier, "", 1},
    {"EscapeDoesNothingIdle", 1, Qt::Key_Escape, "\x1b", Qt::NoModifier, "", 1},
};

TEST_F(LetterBoxTest, TypingTable) {
    // The clipboard is filled before the run for the PasteFills row, which expects its Q in box 1.
    AfxSetClipboardText("Q");
    Run([&] {
        for (const KeyCase& key : kKeys) {
            // Every row re-shows five boxes in its own mode and empties box 1, so no row depends
            // on the one before it.
            ShowLetters(5, key.mode);
            m_dialog.GetDlgItem(IDC_LETTER1)->SetWindowText("");
            Box(1)->setFocus();
            // The key's text is sent with its code explicitly, because rows such as the
            // Key_unknown one carry their character only as text.
            QTest::sendKeyEvent(QTest::Click, Box(1), key.key, QString::fromUtf8(key.text),
                                key.modifiers);
            Settle();
            EXPECT_EQ(Box(1)->text(), key.boxText) << key.name;
            EXPECT_EQ(QApplication::focusWidget(), Box(key.focusBox)) << key.name;
            // These checks catch keys like Enter or Escape that could close the dialog or request
            // a cancel instead of being refused.
            EXPECT_TRUE(m_dialog.widget()->isVisible()) << key.name;
            EXPECT_FALSE(m_dialog.m_cancelRequested) << key.name;
        }
    });
}

TEST_F(LetterBoxTest, BackspaceEmptiesTheBoxAndStays) {
    Run([&] {
        ShowLetters(4, 0);
        Type(Box(1), "ab");
        Box(2)->setFocus();
        QTest::keyClick(Box(2), Qt::Key_End);
        // With the caret after the letter, the first Backspace empties box 2 and the focus stays
        // there.
        QTest::keyClick(Box(2), Qt::Key_Backspace);
        Settle();
        EXPECT_EQ(Box(2)->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), Box(2));
        // A second Backspace in the now-empty box neither moves back nor clears box 1, which still
        // holds A.
        QTest::keyClick(Box(2), Qt::Key_Backspace);
        Settle();
        EXPECT_EQ(Box(1)->text(), "A");
        EXPECT_EQ(QApplication::focusWidget(), Box(2));
    });
}

TEST_F(LetterBoxTest, ShowLettersOpensTheWordAndClosesTheRest) {
    Run([&] {
        // Eight word-finder boxes are shown and filled; typing into the last box sends the focus
        // to List Words rather than wrapping around.
        ShowLetters(8, 0);
        EXPECT_EQ(Item(IDC_PROMPT)->isEnabled(), true);
        EXPECT_EQ(qobject_cast<QPushButton*>(Item(IDC_LIST_WORDS))->text(), "&List Words");
        EXPECT_EQ(QApplication::focusWidget(), Box(1));
        Type(Box(1), "abcdefgh");
        EXPECT_EQ(QApplication::focusWidget(), Item(IDC_LIST_WORDS))
            << "the last box moves on to List";

        // Going down to four anagram boxes keeps the first four letters, ABCD, and disables and
        // empties boxes 5 to 15.
        ShowLetters(4, 1);
        EXPECT_EQ(qobject_cast<QPushButton*>(Item(IDC_LIST_WORDS))->text(), "&List Combinations");
        const char* kept = "ABCD";
        for (int n = 1; n <= 15; ++n) {
            EXPECT_EQ(Box(n)->isEnabled(), n <= 4) << n;
            EXPECT_EQ(Box(n)->text(), n <= 4 ? QString(kept[n - 1]) : QString()) << n;
        }
        // Going back up to six enables boxes 5 and 6 again but leaves them empty. Cancel stays
        // disabled because no search is running.
        ShowLetters(6, 1);
        for (int n = 1; n <= 15; ++n) {
            EXPECT_EQ(Box(n)->isEnabled(), n <= 6) << n;
        }
        EXPECT_EQ(Box(5)->text(), "");
        EXPECT_EQ(Box(6)->text(), "");
        for (const int id : {IDC_LIST_WORDS, IDC_FOUND_LABEL, IDC_FOUND_COUNT}) {
            EXPECT_TRUE(Item(id)->isEnabled()) << id;
        }
        EXPECT_FALSE(Item(IDC_CANCEL_SEARCH)->isEnabled());
    });
}

TEST_F(LetterBoxTest, BoxesAreSizedFromTheLetterFontAndNeverMove) {
    Run([&] {
        // The corners are taken before any Show Letters, so the check proves the boxes never move
        // from where the dialog placed them.
        std::vector<QPoint> corners;
        for (int n = 1; n <= 15; ++n) {
            corners.push_back(Box(n)->pos());
        }
        ShowLetters(5, 0);
        const QFontMetrics metrics(m_dialog.m_letterFont.qfont());
        // The expected size is the letter font's width of W and its line height, each plus 2 and
        // 8.
        const QSize expected(metrics.horizontalAdvance('W') + 2 + 8, metrics.height() + 2 + 8);
        // Both passes check all fifteen boxes, first after five word-finder boxes and then after
        // nine anagram boxes.
        for (int pass = 0; pass < 2; ++pass) {
            for (int n = 1; n <= 15; ++n) {
                EXPECT_EQ(Box(n)->size(), expected) << n;
                EXPECT_EQ(Box(n)->pos(), corners[static_cast<std::size_t>(n - 1)]) << n;
            }
            ShowLetters(9, 1);
        }
    });
}

TEST_F(LetterBoxTest, ClickSelectsTheLetterSoTheNextKeyReplacesIt) {
    Run([&] {
        ShowLetters(5, 0);
        // After q and b the focus has moved on to box 3, and the click goes back to box 1.
        Type(Box(1), "qb");
        EXPECT_EQ(QApplication::focusWidget(), Box(3));
        QTest::mouseClick(Box(1), Qt::LeftButton);
        Settle();
        EXPECT_EQ(Box(1)->selectedText(), "Q");
        Type(Box(1), "r");
        EXPECT_EQ(Box(1)->text(), "R");
        EXPECT_EQ(QApplication::focusWidget(), Box(2)) << "the replaced letter moves on";
        EXPECT_EQ(Box(2)->selectedText(), "") << "a move made by the program selects nothing";
        // The focus moved to box 2 by the program selects nothing, so x is refused and B stays.
        Type(Box(2), "x");
        EXPECT_EQ(Box(2)->text(), "B") << "an unselected letter is not replaced";
    });
}

TEST_F(LetterBoxTest, EscapeCancelsOnlyWhileCancelIsEnabled) {
    Run([&] {
        ShowLetters(3, 0);
        // While Cancel is disabled, Escape requests nothing.
        QTest::keyClick(Box(1), Qt::Key_Escape);
        Settle();
        EXPECT_FALSE(m_dialog.m_cancelRequested);
        m_dialog.GetDlgItem(IDC_CANCEL_SEARCH)->EnableWindow(TRUE);
        QTest::keyClick(Box(1), Qt::Key_Escape);
        EXPECT_FALSE(m_dialog.m_cancelRequested) << "the Cancel command is posted, not run at once";
        Settle();
        EXPECT_TRUE(m_dialog.m_cancelRequested);
        EXPECT_TRUE(m_dialog.widget()->isVisible());
        m_dialog.GetDlgItem(IDC_CANCEL_SEARCH)->EnableWindow(FALSE);
        // With Cancel disabled again, Return on the focused Exit button leaves the dialog open.
        QTest::keyClick(Item(IDOK), Qt::Key_Return);
        EXPECT_TRUE(m_dialog.widget()->isVisible()) << "Enter on Exit does not press it";
    });
}

// Ctrl+V fills the boxes from the focused one with the clipboard's letters; the other ways text
// reaches a Qt line edit (Shift+Insert, the middle button's primary selection, a drop, an input
// method's commit) never get round the key filter, and the focus stays where it was.
TEST_F(LetterBoxTest, PasteFillsTheBoxesAndOtherTextNeverReachesThem) {
    // The first part tries the four other routes for text to reach a box, with "1x" in the
    // clipboard and the selection, and box 1 stays empty and focused.
    Run([&] {
        ShowLetters(5, 0);
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("1x"));
        if (clipboard->supportsSelection()) {
            clipboard->setText(QStringLiteral("1x"), QClipboard::Selection);
        }
        QLineEdit* box = Box(1);
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, box->rect().center());
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("1x"));
        QApplication::sendEvent(box, &commit);
        QMimeData dropped;
        dropped.setText(QStringLiteral("1x"));
        QDropEvent drop(QPointF(box->rect().center()), Qt::CopyAction, &dropped, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), box);

        // A letter fills a box, a space leaves one blank, a hyphen is passed over, and what
        // does not fit is left out; the focus moves on as typing would.
        clipboard->setText(QStringLiteral("c-a tsx"));
        Box(2)->setFocus();
        // Pasting "c-a tsx" from box 2 gives C in box 2 and skips the hyphen. A goes in box 3, the
        // space leaves box 4 blank and T fills box 5. s and x do not fit, and the count stays 5.
        QTest::keyClick(Box(2), Qt::Key_V, Qt::ControlModifier);
        Settle();
        QStringList boxes;
        for (int n = 1; n <= 5; ++n) {
            boxes << Box(n)->text();
        }
        EXPECT_EQ(boxes, (QStringList{"", "C", "A", "", "T"}));
        EXPECT_EQ(QApplication::focusWidget(), Item(IDC_LIST_WORDS));
        EXPECT_EQ(m_dialog.GetDlgItem(IDC_LETTER_COUNT)->GetWindowText(), "5");
        // The anagram search's boxes take letters alone.
        ShowLetters(3, 1);
        for (int n = 1; n <= 3; ++n) {
            Box(n)->clear();
        }
        // In the anagram search the space is dropped rather than kept as a blank, so A and B fill
        // boxes 1 and 2 and the focus waits on box 3.
        clipboard->setText(QStringLiteral("a b"));
        QTest::keyClick(Box(1), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Box(1)->text() + Box(2)->text() + Box(3)->text(), "AB");
        EXPECT_EQ(QApplication::focusWidget(), Box(3));
    });
}

// What a screen reader is told: a name for each box and for the controls whose labels do not
// say it plainly, and the thesaurus link as a link with its address, which it can follow.
TEST_F(LetterBoxTest, ScreenReadersHearNamesAndCanFollowTheLink) {
    Run([&] {
        ShowLetters(5, 0);
        const auto accessible = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget);
        };
        // A box within the shown count is named with the count ("of 5"), and a box beyond it with
        // its number alone.
        EXPECT_EQ(accessible(Box(2))->text(QAccessible::Name), "Letter 2 of 5");
        EXPECT_EQ(accessible(Box(7))->text(QAccessible::Name), "Letter 7");
        EXPECT_EQ(accessible(Item(IDC_LETTER_COUNT))->text(QAccessible::Name), "Number of letters");
        EXPECT_EQ(accessible(Item(IDC_LETTER_COUNT_SPIN))->text(QAccessible::Name),
                  "Change the number of letters");
        EXPECT_EQ(accessible(Item(IDC_PROGRESS))->text(QAccessible::Name), "Search progress");

        // The count is a spin button with its value and range, which its actions step.
        QAccessibleInterface* count = accessible(Item(IDC_LETTER_COUNT));
        EXPECT_EQ(count->role(), QAccessible::SpinBox);
        ASSERT_NE(count->valueInterface(), nullptr);
        EXPECT_EQ(count->valueInterface()->currentValue().toInt(), 5);
        EXPECT_EQ(count->valueInterface()->minimumValue().toInt(), 3);
        EXPECT_EQ(count->valueInterface()->maximumValue().toInt(), 15);
        // The increase action steps the count from 5 to 6 through the same field the dialog reads.
        count->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        EXPECT_EQ(m_dialog.GetDlgItem(IDC_LETTER_COUNT)->GetWindowText(), "6");
        QAccessibleInterface* arrows = accessible(Item(IDC_LETTER_COUNT_SPIN));
        ASSERT_EQ(arrows->childCount(), 2);
        EXPECT_EQ(arrows->child(0)->text(QAccessible::Name), "Increase");
        EXPECT_EQ(arrows->child(1)->text(QAccessible::Name), "Decrease");

        // Decorations and the link's placeholder are not read; the rest of the dialog is.
        QAccessibleInterface* dialog = accessible(m_dialog.widget());
        std::vector<QWidget*> read;
        for (int i = 0; i < dialog->childCount(); ++i) {
            read.push_back(qobject_cast<QWidget*>(dialog->child(i)->object()));
            // Each child's index must round-trip through indexOfChild, so a screen reader's
            // navigation by index stays consistent.
            EXPECT_EQ(dialog->indexOfChild(dialog->child(i)), i);
        }
        for (const int hidden : {IDC_SPINNER, IDC_THESAURUS_LINK}) {
            EXPECT_EQ(std::ranges::count(read, Item(hidden)), 0) << "control " << hidden;
        }
        for (const int shown : {IDC_LETTER_COUNT, IDC_PROGRESS, IDC_LIST_WORDS}) {
            EXPECT_EQ(std::ranges::count(read, Item(shown)), 1) << "control " << shown;
        }
        EXPECT_EQ(QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Description),
                  "Find the words that fit a crossword clue's letters, and every anagram of a "
                  "phrase");

        // The link is the first window the dialog created at run time, not a template control; its
        // placeholder is the hidden IDC_THESAURUS_LINK.
        ASSERT_FALSE(m_dialog.window()->createdWindows.empty());
        QAccessibleInterface* link =
            accessible(m_dialog.window()->createdWindows.front()->widget());
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->text(QAccessible::Name), "https://www.thesaurus.com");
        EXPECT_EQ(link->text(QAccessible::Value), "https://www.thesaurus.com");
        ASSERT_NE(link->actionInterface(), nullptr);
        // The list is cleared first so that only this press is compared; the tests' opener records
        // the request instead of starting a browser.
        OpenedLinks().clear();
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(OpenedLinks(), (std::vector<OpenedLink>{{"open", "https://www.thesaurus.com"}}));
    });
}

} // namespace
