/*
 * Drives the main dialog as a user would, with clicks, keys and menus, and checks its widgets
 * together with the members of TestableSolverDlg. MainDialogTest's Run makes the dialog the
 * application's main window and runs it modally, and each body executes while it is up.
 * SolverDialogTest records help requests instead of opening a viewer. DictionaryStartTest points
 * the executable path at a temporary folder, so the word list written there is the one loaded at
 * start. Dialogs that are modal are answered by handlers registered before the action that shows
 * them.
 */
#include "app/solver_app.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_writer.h"
#include "framework/dialog_window.h"
#include "framework/html_help.h"
#include "framework/menu.h"
#include "framework/profile.h"
#include "gui_test_support.h"
#include "lookup/clue_index.h"
#include "main_dialog_test.h"
#include "res/resource.h"
#include "testable_solver_dlg.h"
#include "ui/look_up_dlg.h"
#include "wordnet_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// One call to the help viewer, recorded in place of showing help.
struct HelpRequest {
    CString book;
    CString topic;
};

class SolverDialogTest : public MainDialogTest {
protected:
    void SetUp() override {
        MainDialogTest::SetUp();
        // The hook returns TRUE and only records the book and topic, so no help window opens in
        // these tests.
        SetHelpViewer([this](CWnd*, const CString& book, const CString& topic) {
            m_helpRequests.push_back({book, topic});
            return TRUE;
        });
    }

    void TearDown() override {
        // The default viewer is restored before the base teardown counts the windows left open.
        SetHelpViewer({});
        MainDialogTest::TearDown();
    }

    QString Text(int id) const { return ShownText(m_dialog, id); }
    // The spin control's arrow buttons: index 0 counts up and index 1 counts down, as
    // CountStepsFromThreeToFifteenAndIgnoresTyping shows.
    QToolButton* SpinArrow(int index) const {
        return Item(IDC_LETTER_COUNT_SPIN)->findChildren<QToolButton*>().at(index);
    }

    std::vector<HelpRequest> m_helpRequests;
};

TEST_F(SolverDialogTest, StraightAfterStart) {
    Run([&] {
        EXPECT_EQ(m_dialog.widget()->windowTitle(), "Letterloom");
        EXPECT_EQ(Text(IDC_LETTER_COUNT), "3");
        EXPECT_TRUE(qobject_cast<QRadioButton*>(Item(IDC_MODE_WORD_FINDER))->isChecked());
        EXPECT_FALSE(qobject_cast<QRadioButton*>(Item(IDC_MODE_ANAGRAM))->isChecked());
        for (const int id : {IDC_PROMPT, IDC_SPINNER, IDC_FOUND_COUNT}) {
            EXPECT_EQ(Text(id), "") << id;
        }
        for (int id = IDC_LETTER1; id <= IDC_LETTER15; ++id) {
            EXPECT_FALSE(Item(id)->isEnabled()) << id;
            EXPECT_EQ(Text(id), "") << id;
        }
        for (const int id :
             {IDC_PROMPT, IDC_LIST_WORDS, IDC_CANCEL_SEARCH, IDC_FOUND_LABEL, IDC_FOUND_COUNT}) {
            EXPECT_FALSE(Item(id)->isEnabled()) << id;
        }
        for (const int id : {IDC_MODE_WORD_FINDER, IDC_SHOW_LETTERS, IDOK, ID_HELP, IDC_ABOUT}) {
            EXPECT_TRUE(Item(id)->isEnabled()) << id;
        }
        EXPECT_FALSE(Item(IDC_WARNING)->isVisible());
        EXPECT_FALSE(Item(IDC_THESAURUS_LINK)->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Item(IDC_LETTER_COUNT));
        EXPECT_FALSE(m_dialog.widget()->windowIcon().isNull());

        // The module path points at the bin directory, so the default dictionary there is loaded,
        // and the count must match the stored list.
        EXPECT_GT(m_dialog.m_wordCount, 100'000U);
        EXPECT_EQ(m_dialog.m_wordCount, m_dialog.m_words.size());
        EXPECT_EQ(m_dialog.m_spinnerPhase, 0U);
        // The letter font is twice the dialog font's pixel size, and both the letter boxes and the
        // spinner use it.
        EXPECT_EQ(m_dialog.m_letterFont.qfont().pixelSize(),
                  2 * m_dialog.DialogFontObject()->qfont().pixelSize());
        EXPECT_EQ(Item(IDC_LETTER1)->font().pixelSize(), m_dialog.m_letterFont.qfont().pixelSize());
        EXPECT_EQ(Item(IDC_SPINNER)->font().pixelSize(), m_dialog.m_letterFont.qfont().pixelSize());
        // Each letter box takes a single character; the seventh stands for all of them.
        EXPECT_EQ(qobject_cast<QLineEdit*>(Item(IDC_LETTER1 + 6))->maxLength(), 1);

        const CMenu* menu = m_dialog.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        const int items = menu->GetMenuItemCount();
        ASSERT_GE(items, 3);
        // A separator goes just before the last system-menu item, which opens the about box.
        EXPECT_EQ(menu->GetMenuState(static_cast<UINT>(items - 2), 0x400) & MF_SEPARATOR,
                  MF_SEPARATOR);
        EXPECT_EQ(menu->GetMenuString(items - 1), "&About Letterloom...");
        EXPECT_EQ(menu->GetMenuItemID(items - 1), static_cast<UINT>(IDM_ABOUTBOX));
    });
}

// The word length, the mode and the window's place are kept for the next run; the first run
// starts as the template does.
TEST_F(SolverDialogTest, TheNextRunStartsWithTheLengthModeAndPlaceOfTheLast) {
    QPoint place;
    Run([&] {
        EXPECT_EQ(Text(IDC_LETTER_COUNT), "3");
        EXPECT_EQ(m_dialog.m_mode, 0);
        for (int i = 0; i < 4; ++i) {
            // Four clicks up take the count from 3 to 7, which the next run must show.
            QTest::mouseClick(SpinArrow(0), Qt::LeftButton);
        }
        Click(IDC_MODE_ANAGRAM);
        // The dialog is moved by (-7, 9) and its frame's top-left is recorded, so the next run can
        // be checked for the same place.
        m_dialog.widget()->move(m_dialog.widget()->pos() + QPoint(-7, 9));
        place = m_dialog.widget()->frameGeometry().topLeft();
    });
    // A second dialog object, made the main window as Run would, starts from whatever the first
    // one stored.
    TestableSolverDlg next;
    theApp.m_pMainWnd = &next;
    RunDialog(next, [&] {
        EXPECT_EQ(ShownText(next, IDC_LETTER_COUNT), "7");
        EXPECT_TRUE(qobject_cast<QRadioButton*>(ItemWidget(next, IDC_MODE_ANAGRAM))->isChecked());
        EXPECT_EQ(next.m_mode, 1);
        EXPECT_TRUE(ItemWidget(next, IDC_WARNING)->isVisible());
        EXPECT_EQ(next.widget()->frameGeometry().topLeft(), place);
    });
}

TEST_F(SolverDialogTest, ModeRadiosSwitchPromptAndWarning) {
    const QString wordFinderPrompt = "Now type in any letters you have. Use the mouse to select a "
                                     "box to fill, or type a space to skip a box.";
    const QString anagramPrompt = "Now type in all the letters. You must fill all boxes.";
    struct Step {
        int radio;
        bool warningShown;
        QString prompt;
        int mode;
    };
    // Clicking the radio that is already checked is included too: the state must stay the same,
    // not toggle.
    const Step steps[] = {
        {IDC_MODE_ANAGRAM, true, anagramPrompt, 1},
        {IDC_MODE_ANAGRAM, true, anagramPrompt, 1},
        {IDC_MODE_WORD_FINDER, false, wordFinderPrompt, 0},
        {IDC_MODE_WORD_FINDER, false, wordFinderPrompt, 0},
        {IDC_MODE_ANAGRAM, true, anagramPrompt, 1},
    };
    // The same from the keyboard: Ctrl+1 and Ctrl+2, or the window menu.
    const auto choose = [this](int radio, int how) {
        // how picks the route: 0 clicks the radio, 1 presses Ctrl+1 or Ctrl+2, and 2 opens the
        // system menu with Alt+Space and chooses the item by its caption.
        const bool anagram = radio == IDC_MODE_ANAGRAM;
        if (how == 0) {
            Click(radio);
        } else if (how == 1) {
            QTest::keyClick(Item(IDC_LETTER_COUNT), anagram ? Qt::Key_2 : Qt::Key_1,
                            Qt::ControlModifier);
        } else {
            auto menu = ChooseFromNextPopupMenu(anagram ? "Anagram Search" : "Word Finder");
            QTest::keyClick(Item(IDC_LETTER_COUNT), Qt::Key_Space, Qt::AltModifier);
            // The popup runs its own loop, so the test waits until the handler has chosen the
            // item.
            ASSERT_TRUE(WaitFor([&] { return menu->has_value(); }));
        }
    };
    Run([&] {
        for (int how = 0; how < 3; ++how) {
            for (const Step& step : steps) {
                choose(step.radio, how);
                EXPECT_TRUE(qobject_cast<QRadioButton*>(Item(step.radio))->isChecked()) << how;
                EXPECT_EQ(Item(IDC_WARNING)->isVisible(), step.warningShown) << how;
                EXPECT_EQ(Text(IDC_PROMPT), step.prompt) << how;
                EXPECT_EQ(m_dialog.m_mode, step.mode) << how;
            }
        }
        // Clicks alone change the mode; the prompt stays disabled and the List caption keeps its
        // text.
        for (const Step& step : steps) {
            Click(step.radio);
            EXPECT_EQ(Item(IDC_WARNING)->isVisible(), step.warningShown) << step.radio;
            EXPECT_EQ(Text(IDC_PROMPT), step.prompt) << step.radio;
            EXPECT_FALSE(Item(IDC_PROMPT)->isEnabled())
                << "the prompt stays grayed until Show Letters";
            EXPECT_EQ(m_dialog.m_mode, step.mode);
            EXPECT_EQ(Text(IDC_LIST_WORDS), "&List Words")
                << "the List caption follows Show Letters only";
        }
    });
}

TEST_F(SolverDialogTest, CountStepsFromThreeToFifteenAndIgnoresTyping) {
    Run([&] {
        // The count is already at its minimum of 3, so a click down leaves it there. Twenty clicks
        // up then stop at 15.
        QTest::mouseClick(SpinArrow(1), Qt::LeftButton);
        EXPECT_EQ(Text(IDC_LETTER_COUNT), "3");
        for (int i = 0; i < 20; ++i) {
            QTest::mouseClick(SpinArrow(0), Qt::LeftButton);
        }
        EXPECT_EQ(Text(IDC_LETTER_COUNT), "15");
        QTest::keyClick(Item(IDC_LETTER_COUNT), Qt::Key_Down);
        QTest::keyClick(Item(IDC_LETTER_COUNT), Qt::Key_Down);
        EXPECT_EQ(Text(IDC_LETTER_COUNT), "13");
        // Typed text, including "7a" and a Backspace, leaves 13 as it was; only the arrows change
        // the count.
        QTest::keyClicks(Item(IDC_LETTER_COUNT), "7a");
        QTest::keyClick(Item(IDC_LETTER_COUNT), Qt::Key_Backspace);
        EXPECT_EQ(Text(IDC_LETTER_COUNT), "13");
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(Item(IDC_LETTER_COUNT), Qt::Key_Down);
        }
        EXPECT_EQ(Text(IDC_LETTER_COUNT), "3");
        // The exchange reads 3 back into the member.
        EXPECT_EQ(m_dialog.UpdateData(TRUE), TRUE);
        EXPECT_EQ(m_dialog.m_letterCount, 3);
    });
}

TEST_F(SolverDialogTest, CountValidationMessages) {
    struct Case {
        const char* text;
        const char* message;
        int storedCount;
    };
    const Case cases[] = {
        {"300", "Please enter an integer between 0 and 255.", 3},
        {"x", "Please enter an integer between 0 and 255.", 3},
        {"20", "Please enter an integer between 3 and 15.", 20},
        {"0", "Please enter an integer between 3 and 15.", 0},
    };
    Run([&] {
        for (const Case& c : cases) {
            // The member is set to 3 before every case, so a stored count of 3 shows that the case
            // left it unchanged.
            m_dialog.m_letterCount = 3;
            m_dialog.GetDlgItem(IDC_LETTER_COUNT)->SetWindowText(c.text);
            // Registered before UpdateData, because the message box is modal and shows during the
            // exchange.
            auto seen = AnswerNextMessageBox();
            EXPECT_EQ(m_dialog.UpdateData(TRUE), FALSE) << c.text;
            ASSERT_TRUE(seen->has_value()) << c.text;
            EXPECT_EQ((*seen)->text, c.message);
            EXPECT_EQ((*seen)->title, "Letterloom");
            EXPECT_EQ((*seen)->icon, QMessageBox::Warning);
            EXPECT_EQ(m_dialog.m_letterCount, c.storedCount) << c.text;
            EXPECT_TRUE(WaitFor([&] {
                return QApplication::focusWidget() == Item(IDC_LETTER_COUNT);
            })) << c.text;
            // After the message, the focus returns to the count with the whole bad text selected.
            EXPECT_EQ(qobject_cast<QLineEdit*>(Item(IDC_LETTER_COUNT))->selectedText(), c.text);
        }
        // A valid count is put back before the dialog ends.
        m_dialog.GetDlgItem(IDC_LETTER_COUNT)->SetWindowText("3");
    });
}

// Towards the controls, an exchange writes every member whose control does not show it, whether
// the member changed or the control did.
TEST_F(SolverDialogTest, ExchangeTowardsTheControlsRestoresEveryMember) {
    Run([&] {
        CWnd* prompt = m_dialog.GetDlgItem(IDC_PROMPT);
        CWnd* count = m_dialog.GetDlgItem(IDC_LETTER_COUNT);
        m_dialog.m_promptText = "first";
        m_dialog.UpdateData(FALSE);
        EXPECT_EQ(prompt->GetWindowText(), "first");

        // Edits made on screen are overwritten by the next exchange towards the controls, even
        // though the members did not change.
        prompt->SetWindowText("changed on screen");
        count->SetWindowText("9");
        m_dialog.UpdateData(FALSE);
        EXPECT_EQ(prompt->GetWindowText(), "first");
        EXPECT_EQ(count->GetWindowText(), "3");

        m_dialog.m_mode = 1;
        m_dialog.m_letterCount = 12;
        m_dialog.m_foundText = "42";
        m_dialog.UpdateData(FALSE);
        EXPECT_TRUE(qobject_cast<QRadioButton*>(Item(IDC_MODE_ANAGRAM))->isChecked());
        EXPECT_FALSE(qobject_cast<QRadioButton*>(Item(IDC_MODE_WORD_FINDER))->isChecked());
        EXPECT_EQ(count->GetWindowText(), "12");
        EXPECT_EQ(Text(IDC_FOUND_COUNT), "42");

        m_dialog.GetDlgItem<CButton>(IDC_MODE_ANAGRAM).SetCheck(0);
        m_dialog.GetDlgItem<CButton>(IDC_MODE_WORD_FINDER).SetCheck(1);
        // The radio checks set by hand are undone: the exchange checks the radio that m_mode
        // names.
        m_dialog.UpdateData(FALSE);
        EXPECT_TRUE(qobject_cast<QRadioButton*>(Item(IDC_MODE_ANAGRAM))->isChecked())
            << "the member decides";
        // Mode and count go back to their starting values before the dialog closes.
        m_dialog.m_mode = 0;
        m_dialog.m_letterCount = 3;
        m_dialog.UpdateData(FALSE);
    });
}

TEST_F(SolverDialogTest, ExitAndCloseBoxEndTheDialog) {
    // The OK button ends with IDOK; closing the window and Alt+F4 both end with IDCANCEL.
    EXPECT_EQ(Run([&] { Click(IDOK); }), IDOK);
    EXPECT_EQ(Run([&] { m_dialog.widget()->close(); }), IDCANCEL);
    EXPECT_EQ(Run([&] { QTest::keyClick(Item(IDC_SHOW_LETTERS), Qt::Key_F4, Qt::AltModifier); }),
              IDCANCEL);
}

TEST_F(SolverDialogTest, GrayedCloseItemKeepsTheDialogOpen) {
    EXPECT_EQ(Run([&] {
                  // While Close is grayed in the system menu, closing the window is refused. After
                  // it is enabled again, the same close ends the dialog.
                  m_dialog.GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_GRAYED);
                  m_dialog.widget()->close();
                  EXPECT_TRUE(m_dialog.widget()->isVisible());
                  m_dialog.GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_ENABLED);
                  m_dialog.widget()->close();
              }),
              IDCANCEL);
}

TEST_F(SolverDialogTest, HelpButtonAndF1OpenTheBookAtItsIndex) {
    Run([&] {
        // There are three presses but only two requests are expected: the Help button and F1.
        // Shift+F1 makes no request.
        Click(ID_HELP);
        QTest::keyClick(Item(IDC_LETTER_COUNT), Qt::Key_F1);
        QTest::keyClick(Item(IDC_LETTER_COUNT), Qt::Key_F1, Qt::ShiftModifier);
    });
    ASSERT_EQ(m_helpRequests.size(), 2U);
    for (const HelpRequest& request : m_helpRequests) {
        EXPECT_EQ(request.book, LETTERLOOM_BIN_DIR "/Help");
        EXPECT_EQ(request.topic, "index.htm");
    }
}

TEST_F(SolverDialogTest, HelpWindowShowsTheBookAndAMissingBookSaysNothing) {
    // The real viewer is used here, so a help window opens over the dialog.
    SetHelpViewer({});
    EXPECT_TRUE(std::filesystem::exists(LETTERLOOM_BIN_DIR "/Help/index.htm"));
    Run([&] {
        Click(ID_HELP);
        EXPECT_TRUE(WaitFor([] { return VisibleTopLevelWindows() == 2; }));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != m_dialog.widget()) {
                EXPECT_EQ(window->windowTitle(), "Letterloom Help");
                window->close();
            }
        }
        // A book that does not exist returns FALSE and opens no window, and the dialog stays the
        // active modal one.
        EXPECT_EQ(HtmlHelp(&m_dialog, "/nonexistent/Help", HH_DISPLAY_TOPIC, "index.htm"), FALSE);
        EXPECT_EQ(QApplication::activeModalWidget(), m_dialog.widget());
    });
}

// Each process gets its own folder, and the executable's path is set inside it, so the word list
// is read from there.
class DictionaryStartTest : public SolverDialogTest {
protected:
    void SetUp() override {
        SolverDialogTest::SetUp();
        m_directory = std::filesystem::temp_directory_path() /
                      ("letterloom-start-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_directory);
        AfxSetModuleFileNameForTesting((m_directory / "Letterloom").string());
    }
    void TearDown() override {
        // The folder is removed before the base teardown checks the windows.
        std::filesystem::remove_all(m_directory);
        SolverDialogTest::TearDown();
    }
    void WriteDictionary(const std::string& bytes) const {
        // Writes raw bytes, so each test controls the file's exact content.
        std::ofstream(m_directory / "LETRLOOM.BDC", std::ios::binary) << bytes;
    }

    std::filesystem::path m_directory;
};

TEST_F(DictionaryStartTest, DamagedFileIsReportedAndTheDialogStillOpens) {
    // The string constructor with an explicit length of 10 keeps the embedded zero byte, which
    // would otherwise end the literal.
    WriteDictionary(std::string("\x03\x00\x03"
                                "CAT\x03"
                                "DOG",
                                10));
    // Registered before Run, because the error is shown while the dialog starts.
    auto seen = AnswerNextMessageBox();
    Run([&] {
        ASSERT_TRUE(seen->has_value());
        EXPECT_EQ((*seen)->text, "An attempt was made to access an unnamed file past its end.");
        EXPECT_EQ((*seen)->title, "Letterloom");
        EXPECT_EQ((*seen)->icon, QMessageBox::Critical);
        // The words CAT and DOG are kept, and the dialog opens without a thesaurus link but with
        // working controls.
        EXPECT_EQ(m_dialog.m_words, (CStringArray{"CAT", "DOG"}));
        EXPECT_EQ(m_dialog.m_wordCount, 2U);
        EXPECT_TRUE(m_dialog.window()->createdWindows.empty()) << "no thesaurus link";
        EXPECT_FALSE(Item(IDC_THESAURUS_LINK)->isVisible());
        EXPECT_TRUE(Item(IDC_SHOW_LETTERS)->isEnabled());
        Click(IDC_MODE_ANAGRAM);
        EXPECT_TRUE(Item(IDC_WARNING)->isVisible());
    });
}

// A word list that gives no words is said aloud once the dialog is up, naming the file and why;
// the dialog then goes on with an empty list, and a search's bar stays still.
TEST_F(DictionaryStartTest, AListThatGivesNoWordsIsToldOnce) {
    const std::string path = (m_directory / "LETRLOOM.BDC").string();
    // Opens the file exclusively and holds it for the last case, and it must be released before
    // the file can be removed.
    std::unique_ptr<DictionaryFile> held; // another program's hold on the file
    const struct {
        const char* why;
        std::function<void()> prepare;
    } cases[] = {
        {"is missing", [] {}},
        {"is not a file", [&] { std::filesystem::create_directory(path); }},
        {"holds no words", [&] { WriteDictionary(EncodeWordList({})); }},
        {"is in use by another program",
         [&] {
             WriteDictionary(EncodeWordList({"CAT"}));
             held = DictionaryFile::Open(path, DictionaryAccess::Exclusive);
         }},
    };
    for (const auto& c : cases) {
        // The hold is released first, so the file from the previous case can be deleted.
        held.reset();
        // remove_all clears a file and a directory alike, since the "is not a file" case leaves a
        // directory at the path.
        std::filesystem::remove_all(path);
        c.prepare();
        auto seen = AnswerNextMessageBox();
        Run([&] {
            // The warning comes once the dialog is up, not during the start, so the test waits for
            // it.
            ASSERT_TRUE(WaitFor([&] { return seen->has_value(); })) << c.why;
            EXPECT_EQ((*seen)->text,
                      QString::fromStdString("The word list " + path + " " + c.why +
                                             ", so every search will find nothing."));
            EXPECT_EQ((*seen)->icon, QMessageBox::Warning);
            EXPECT_EQ(m_dialog.m_wordCount, 0U);
            EXPECT_TRUE(m_dialog.m_words.empty());
            EXPECT_TRUE(
                WaitFor([&] { return QApplication::activeModalWidget() == m_dialog.widget(); }));
            auto* bar = qobject_cast<QProgressBar*>(Item(IDC_PROGRESS));
            // A minimum below the maximum is a ranged bar. Qt shows its busy indicator only when
            // the two are equal.
            EXPECT_LT(bar->minimum(), bar->maximum()) << "a busy bar";
        });
    }
}

TEST_F(DictionaryStartTest, NameIsFoundWhateverItsCase) {
    // The lowercase name is written, and the program's uppercase name must still find it.
    std::ofstream(m_directory / "letrloom.bdc", std::ios::binary) << EncodeWordList({"LOOM"});
    Run([&] { EXPECT_EQ(m_dialog.m_words, CStringArray{"LOOM"}); });
}

} // namespace

namespace {

TEST_F(SolverDialogTest, SystemMenuOpensByAltSpaceAndRightClickAndCloses) {
    Run([&] {
        // The "none" caption chooses nothing, so the menu closes and only its captions are
        // recorded.
        auto altSpace = ChooseFromNextPopupMenu("none");
        QTest::keyClick(Item(IDC_LETTER_COUNT), Qt::Key_Space, Qt::AltModifier);
        ASSERT_TRUE(WaitFor([&] { return altSpace->has_value(); }));
        EXPECT_EQ(**altSpace,
                  (QStringList{"Close", "Word Finder", "Anagram Search", "Solve a Clue...",
                               "Open the Thesaurus Link", "About Letterloom..."}));

        // The thesaurus link, followed from the menu.
        auto link = ChooseFromNextPopupMenu("Open the Thesaurus Link");
        QTest::keyClick(Item(IDC_LETTER_COUNT), Qt::Key_Space, Qt::AltModifier);
        ASSERT_TRUE(WaitFor([&] { return link->has_value(); }));
        // The link item opens one link, with the verb "open".
        ASSERT_EQ(OpenedLinks().size(), 1U);
        EXPECT_EQ(OpenedLinks()[0].verb, "open");
        OpenedLinks().clear();

        auto rightClick = ChooseFromNextPopupMenu("Close");
        // A point 5 pixels inside the dialog's bottom-right corner, where no control sits, so the
        // event reaches the dialog itself.
        const QPoint background(m_dialog.widget()->width() - 5, m_dialog.widget()->height() - 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, background,
                                m_dialog.widget()->mapToGlobal(background));
        QApplication::sendEvent(m_dialog.widget(), &event);
        // sendEvent delivers the event at once, so the menu has already been answered when it
        // returns.
        ASSERT_TRUE(rightClick->has_value());
        // Close ends the dialog; the widget is checked for null before isVisible is called.
        EXPECT_FALSE(m_dialog.widget() != nullptr && m_dialog.widget()->isVisible());
    });
}

} // namespace

namespace {

// The rows an answers list shows.
QStringList Rows(const QListView* view) {
    QStringList rows;
    // Reads the displayed model, so the order is the order on screen.
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        rows << view->model()->index(row, 0).data().toString();
    }
    return rows;
}

// The Look Up window found for Ctrl+L, once it shows.
QWidget* OpenLookUp(QWidget* letterCount) {
    QTest::keyClick(letterCount, Qt::Key_L, Qt::ControlModifier);
    QWidget* lookUp = nullptr;
    // Polls the top-level windows until one titled Look Up is visible. It returns nullptr if none
    // appears, and callers assert on that.
    WaitFor([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == "Look Up") {
                lookUp = window;
            }
        }
        return lookUp != nullptr;
    });
    return lookUp;
}

// A clue index that cannot be read (here a symbolic link to itself) is said in the answers list,
// and the program goes on.
TEST_F(SolverDialogTest, AClueIndexThatCannotBeReadIsSaidInThePaneNotAsAnAnswer) {
    const std::filesystem::path wordnet =
        std::filesystem::temp_directory_path() / ("letterloom-loop-" + std::to_string(::getpid()));
    std::filesystem::create_directories(wordnet);
    WriteSmallWordNet(wordnet);
    // A symbolic link to itself can never be opened: the system reports too many levels of
    // symbolic links.
    std::filesystem::create_symlink(wordnet / "clues.sqlite", wordnet / "clues.sqlite");
    m_dialog.m_lookUpSources.SetDataDirectory(wordnet);
    m_dialog.m_lookUpSources.SetClueIndex(wordnet / "clues.sqlite");
    Run([&] {
        QWidget* lookUp = OpenLookUp(Item(IDC_LETTER_COUNT));
        ASSERT_NE(lookUp, nullptr);
        auto* clue = lookUp->findChild<QLineEdit*>();
        auto* answers = lookUp->findChild<QListView*>();
        auto* pane = lookUp->findChild<QTextEdit*>();
        ASSERT_NE(clue, nullptr);
        ASSERT_NE(pane, nullptr);
        QTest::keyClicks(clue, "feline");
        // Rows is taken twice, once for the check and once for its message.
        EXPECT_TRUE(Rows(answers).isEmpty()) << Rows(answers).join(",").toStdString();
        const QString said = pane->toPlainText();
        EXPECT_TRUE(said.startsWith("The answers cannot be found: ")) << said.toStdString();
        EXPECT_TRUE(said.contains("Too many levels of symbolic links")) << said.toStdString();
        clue->clear();
        QTest::keyClicks(clue, "cat");
        EXPECT_TRUE(Rows(answers).isEmpty());
        // Another clue leaves the same message in the pane, so the program goes on without showing
        // a new answer.
        EXPECT_EQ(pane->toPlainText(), said);
    });
    // Removed only after the dialog ends, so it is not touched while the Look Up window is open.
    std::filesystem::remove_all(wordnet);
}

// Ctrl+L opens the Look Up window for a clue: as the clue is typed its answers are listed, of any
// length while no letter box is open; once boxes are open, every word of the list that fits them,
// the clue's answers first, and the list follows the boxes, the count and the mode without the
// clue typed again. An answer goes into the boxes from a double click or Enter.
TEST_F(DictionaryStartTest, CtrlLSolvesAClueToFitTheLetterBoxesAndFillsThem) {
    WriteDictionary(EncodeWordList({"ACT", "CAT", "COT", "CUT", "DOG", "TOGA"}));
    const std::filesystem::path wordnet = m_directory / "wordnet";
    std::filesystem::create_directories(wordnet);
    WriteSmallWordNet(wordnet);
    // Builds the clue index from the small WordNet, so the clues give real answers.
    ClueIndex::Build(wordnet, wordnet / "clues.sqlite");
    m_dialog.m_lookUpSources.SetDataDirectory(wordnet);
    m_dialog.m_lookUpSources.SetClueIndex(wordnet / "clues.sqlite");
    // Each key to the next box, as typing moves the focus on.
    const auto typeInBoxes = [this](const char* letters) {
        // Character i goes to box i, and a space leaves a box unfilled.
        for (int i = 0; letters[i] != 0; ++i) {
            QTest::keyClick(Item(IDC_LETTER1 + i), letters[i]);
        }
    };
    Run([&] {
        QWidget* lookUp = OpenLookUp(Item(IDC_LETTER_COUNT));
        ASSERT_NE(lookUp, nullptr);
        auto* clue = lookUp->findChild<QLineEdit*>();
        auto* answers = lookUp->findChild<QListView*>();
        ASSERT_NE(clue, nullptr);
        ASSERT_NE(answers, nullptr);
        // The focus may arrive after the window shows, so the test waits for it.
        EXPECT_TRUE(clue->hasFocus() || WaitFor([&] { return clue->hasFocus(); }));
        QTest::keyClicks(clue, "feline");
        const QStringList any = Rows(answers);
        EXPECT_TRUE(any.contains("CAT")) << any.join(",").toStdString();
        // With no box open, answers of any length are listed, so the nine-letter CARNIVORE
        // appears.
        const auto carnivore = any.indexOf("CARNIVORE");
        ASSERT_GE(carnivore, 0) << any.join(",").toStdString();

        // Each field is labelled without a stray &, for the eye and for a screen reader (the
        // edits through their labels, the list by its name), and a label's key reaches its
        // field; the list's label counts its answers.
        QStringList labels;
        for (QLabel* label : lookUp->findChildren<QLabel*>()) {
            ASSERT_NE(label->buddy(), nullptr) << label->text().toStdString();
            if (label->buddy() == answers) {
                // The label for the answers list counts the rows, for example "Answers (5):" when
                // five answers are listed.
                const QString counted = "Answers (" + QString::number(any.size()) + "):";
                EXPECT_TRUE(WaitFor([&] {
                    return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name) ==
                           counted;
                })) << label->text().toStdString();
                EXPECT_EQ(QAccessible::queryAccessibleInterface(answers)->text(QAccessible::Name),
                          "Answers");
                continue;
            }
            labels << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(label->buddy());
            // Each edit must have exactly one label relation to the label that names it.
            EXPECT_EQ(field->relations(QAccessible::Label).size(), 1)
                << labels.back().toStdString();
        }
        EXPECT_EQ(labels, (QStringList{"Clue:", "Definitions and related words:"}));
        // Alt+L, the clue label's key, moves the focus from the list to the clue field.
        QTest::keyClick(answers, Qt::Key_L, Qt::AltModifier);
        EXPECT_TRUE(clue->hasFocus());
        // The selected answer's definitions.
        QTest::mouseClick(
            answers->viewport(), Qt::LeftButton, {},
            answers->visualRect(answers->model()->index(any.indexOf("CAT"), 0)).center());
        auto* definitions = lookUp->findChild<QTextEdit*>();
        ASSERT_NE(definitions, nullptr);
        EXPECT_TRUE(definitions->toPlainText().contains("feline mammal"))
            << definitions->toPlainText().toStdString();

        // A double click on an answer opens as many boxes as it has letters and fills them; the
        // list follows the boxes.
        answers->scrollTo(answers->model()->index(carnivore, 0));
        const QPoint row = answers->visualRect(answers->model()->index(carnivore, 0)).center();
        // As a desktop sends one: a click, then the double click.
        QTest::mouseClick(answers->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(answers->viewport(), Qt::LeftButton, {}, row);
        // CARNIVORE has nine letters, so nine boxes open and the count shows 9.
        EXPECT_EQ(Text(IDC_LETTER_COUNT), "9");
        QString boxes;
        for (int id = IDC_LETTER1; id <= IDC_LETTER15; ++id) {
            boxes += Text(id);
        }
        EXPECT_EQ(boxes, "CARNIVORE");
        EXPECT_EQ(Rows(answers), QStringList{"CARNIVORE"});
        // Six clicks down take the count from 9 to 3, and the three boxes that remain are cleared.
        for (int i = 0; i < 6; ++i) {
            QTest::mouseClick(SpinArrow(1), Qt::LeftButton);
        }
        for (int id = IDC_LETTER1; id <= IDC_LETTER1 + 2; ++id) {
            qobject_cast<QLineEdit*>(Item(id))->clear();
        }

        // Three boxes open: the list follows, the clue's answer first, then every word of three
        // letters (the rest alike in commonness, in order).
        QTest::mouseClick(Item(IDC_SHOW_LETTERS), Qt::LeftButton);
        // CAT comes first as the clue's answer, then the other three-letter words in list order.
        // TOGA has four letters and is left out.
        EXPECT_EQ(Rows(answers), (QStringList{"CAT", "ACT", "COT", "CUT", "DOG"}));
        // C and T in the first and last.
        typeInBoxes("c t");
        EXPECT_EQ(Rows(answers), (QStringList{"CAT", "COT", "CUT"}));
        // A clue that reaches nothing still lists what fits.
        clue->clear();
        QTest::keyClicks(clue, "xyzzy");
        EXPECT_EQ(Rows(answers), (QStringList{"CAT", "COT", "CUT"}));

        // The anagram search: the words the boxes' letters spell, the clue's answer first.
        clue->clear();
        QTest::keyClicks(clue, "feline");
        Click(IDC_MODE_ANAGRAM);
        for (int id = IDC_LETTER1; id <= IDC_LETTER1 + 2; ++id) {
            qobject_cast<QLineEdit*>(Item(id))->clear();
        }
        // In anagram mode, the letters T, C and A spell only CAT and ACT, and CAT comes first as
        // the clue's answer.
        QTest::mouseClick(Item(IDC_SHOW_LETTERS), Qt::LeftButton);
        typeInBoxes("tca");
        EXPECT_EQ(Rows(answers), (QStringList{"CAT", "ACT"}));

        // Enter on an answer puts it in the boxes; back in the word finder the list follows.
        answers->setFocus();
        // Row 1 is ACT, which Enter then copies into the three boxes.
        QTest::mouseClick(answers->viewport(), Qt::LeftButton, {},
                          answers->visualRect(answers->model()->index(1, 0)).center());
        QTest::keyClick(answers, Qt::Key_Return);
        EXPECT_TRUE(lookUp->isVisible()) << "Enter on an answer keeps the window open";
        EXPECT_EQ(Text(IDC_LETTER1) + Text(IDC_LETTER1 + 1) + Text(IDC_LETTER1 + 2), "ACT");
        Click(IDC_MODE_WORD_FINDER);
        // With ACT in the boxes, the word finder lists only ACT.
        EXPECT_EQ(Rows(answers), QStringList{"ACT"});

        // A listed answer is copied with Ctrl+C.
        QTest::mouseClick(answers->viewport(), Qt::LeftButton, {},
                          answers->visualRect(answers->model()->index(0, 0)).center());
        QTest::keyClick(answers, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "ACT");

        // Closing the window keeps the clue among those offered as one is typed next time.
        clue->clear();
        QTest::keyClicks(clue, "Wading bird");
        // The window's first push button closes it and stores the clue; the most recent clue is
        // kept first.
        QTest::mouseClick(lookUp->findChild<QPushButton*>(), Qt::LeftButton);
        EXPECT_FALSE(lookUp->isVisible());
        EXPECT_EQ(AfxGetProfileStrings("Clues", "Recent"),
                  (std::vector<CString>{"Wading bird", "feline"}));
        QWidget* again = OpenLookUp(Item(IDC_LETTER_COUNT));
        ASSERT_NE(again, nullptr);
        auto* field = again->findChild<QLineEdit*>();
        field->clear();
        QTest::keyClicks(field, "wad");
        ASSERT_NE(field->completer(), nullptr);
        // The lowercase "wad" still brings up the stored "Wading bird" as the completion.
        EXPECT_EQ(field->completer()->currentCompletion(), "Wading bird");
        QTest::mouseClick(again->findChild<QPushButton*>(), Qt::LeftButton);
    });
}

} // namespace
