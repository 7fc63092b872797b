/*
 * Tests the words-found dialog through real Qt widgets and real input events. Each test fills a
 * CWordsFoundDlg before RunDialog shows it, through AddWord and optionally MarkStopped or
 * SetLookUpSources. It then checks, inside the callback while the dialog is up, what the list,
 * heading, count label and buttons show and how keys, clicks and the context menu act on them.
 * WordsFoundTest reads the rows back through the dialog's CListBox item, and its TearDown requires
 * that no top-level window is left visible. LookUpTest adds a small WordNet written to a
 * per-process temporary directory, which SetUp creates and TearDown removes before running the
 * base check.
 */
#include "app/solver_app.h"
#include "gui_test_support.h"
#include "res/resource.h"
#include "ui/look_up_dlg.h"
#include "ui/words_found_dlg.h"
#include "wordnet_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class WordsFoundTest : public testing::Test {
protected:
    // Runs after every test, LookUpTest's included since its TearDown calls this one; a dialog or
    // Look Up window still visible fails the test that left it open.
    void TearDown() override { EXPECT_EQ(VisibleTopLevelWindows(), 0); }

    static CStringArray Shown(const CWordsFoundDlg& dialog) {
        auto* list = &dialog.GetDlgItem<CListBox>(IDC_WORD_LIST);
        // Sized from the list's count first, then filled slot by slot with GetText, so the result
        // holds the rows in shown order and is empty when the list has no rows.
        CStringArray shown(static_cast<std::size_t>(list->GetCount()));
        for (int i = 0; i < list->GetCount(); ++i) {
            list->GetText(i, shown[static_cast<std::size_t>(i)]);
        }
        return shown;
    }
    static QString Heading(const CWordsFoundDlg& dialog) {
        return ShownText(dialog, IDC_FOUND_HEADING);
    }
};

TEST_F(WordsFoundTest, NoResultsSaysSo) {
    CWordsFoundDlg dialog;
    RunDialog(dialog, [&] {
        EXPECT_EQ(dialog.widget()->windowTitle(), "Words Found");
        EXPECT_EQ(Heading(dialog), "No matches found!");
        EXPECT_TRUE(Shown(dialog).empty());
        // With no rows to act on, OK takes the focus, so Enter ends the dialog at once.
        EXPECT_EQ(QApplication::focusWidget(), ItemWidget(dialog, IDOK));
    });
}

TEST_F(WordsFoundTest, ResultsAreListedSortedWithDuplicates) {
    CWordsFoundDlg dialog;
    // The expected order compares without case first ("A I " before "AB " since a space sorts
    // before a letter; "AB " before "ABC "), and only among entries equal but for case puts
    // capitals first: "AB ", "AB ", "Ab ", "ab ". Duplicates stay as separate rows.
    for (const char* word : {"ZEBRA ", "AB ", "ABC ", "ab ", "AB ", "Ab ", "A I ", "AI "}) {
        dialog.AddWord(word);
    }
    RunDialog(dialog, [&] {
        EXPECT_EQ(Heading(dialog), "The following words were found:");
        EXPECT_EQ(Shown(dialog),
                  (CStringArray{"A I ", "AB ", "AB ", "Ab ", "ab ", "ABC ", "AI ", "ZEBRA "}));
    });
}

// The dialog starts at its template's size and can only grow: the list grows with it, OK and the
// count keep to its bottom; the count is grouped by thousands.
TEST_F(WordsFoundTest, GrowsWithItsListAndCountsTheResults) {
    CWordsFoundDlg dialog;
    for (int i = 0; i < 1234; ++i) {
        dialog.AddWord("WORD" + std::to_string(i) + " ");
    }
    RunDialog(dialog, [&] {
        QWidget* window = dialog.widget();
        QWidget* list = ItemWidget(dialog, IDC_WORD_LIST);
        QWidget* ok = ItemWidget(dialog, IDOK);
        // 1234 results are shown grouped by thousands as "1,234 found".
        EXPECT_EQ(ShownText(dialog, IDC_RESULT_COUNT), "1,234 found");
        EXPECT_EQ(ItemWidget(dialog, IDC_WORD_LIST)->accessibleName(), "Results");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(ItemWidget(dialog, IDC_RESULT_COUNT))
                      ->text(QAccessible::Name),
                  "1,234 found");
        // The minimum size equals the starting size, so the window can grow but never shrink below
        // its template.
        EXPECT_EQ(window->minimumSize(), window->size());
        const QSize start = window->size();
        const QRect listBefore = list->geometry();
        const QRect okBefore = ok->geometry();
        const QRect countBefore = ItemWidget(dialog, IDC_RESULT_COUNT)->geometry();
        // Grown by 120 x 90, the list stretches both ways, OK moves by both as it keeps to the
        // bottom-right corner, and the count moves down 90 and widens by 120 from its fixed left
        // edge.
        window->resize(start + QSize(120, 90));
        EXPECT_EQ(list->geometry(), listBefore.adjusted(0, 0, 120, 90));
        EXPECT_EQ(ok->geometry(), okBefore.translated(120, 90));
        EXPECT_EQ(ItemWidget(dialog, IDC_RESULT_COUNT)->geometry(),
                  countBefore.translated(0, 90).adjusted(0, 0, 120, 0));
        EXPECT_FALSE(countBefore.intersects(okBefore));
    });
    CWordsFoundDlg none;
    // A dialog with no results that was never stopped leaves the count label empty.
    RunDialog(none, [&] { EXPECT_EQ(ShownText(none, IDC_RESULT_COUNT), ""); });
    // A search stopped by Cancel says so, even with nothing found, and the dialog starts wide
    // enough to show all of it.
    for (const int words : {0, 1234567}) {
        CWordsFoundDlg stopped;
        // Steps of 1000 from 0 to 1234566 add the words at 0, 1000, ..., 1234000, which is 1235
        // words, hence "Stopped after 1,235"; with words at 0 the loop adds none.
        for (int i = 0; i < words; i += 1000) {
            stopped.AddWord("W" + std::to_string(i) + " ");
        }
        stopped.MarkStopped();
        RunDialog(stopped, [&] {
            const QString expected = words == 0 ? "Stopped after 0" : "Stopped after 1,235";
            EXPECT_EQ(ShownText(stopped, IDC_RESULT_COUNT), expected);
            const QWidget* count = ItemWidget(stopped, IDC_RESULT_COUNT);
            // The label must be at least as wide as its text's advance, so the longest message is
            // not cut off.
            EXPECT_GE(count->width(), count->fontMetrics().horizontalAdvance(expected));
            EXPECT_FALSE(count->geometry().intersects(ItemWidget(stopped, IDOK)->geometry()));
        });
    }
}

TEST_F(WordsFoundTest, OkEnterEscapeAndTheCloseBoxEndIt) {
    // Pairs each way of ending the dialog with the value RunDialog must return: OK and Enter give
    // IDOK, Escape and the close box IDCANCEL.
    struct Ending {
        const char* name;
        std::function<void(CWordsFoundDlg&)> end;
        INT_PTR result;
    };
    const Ending endings[] = {
        {"OK", [](CWordsFoundDlg& d) { QTest::mouseClick(ItemWidget(d, IDOK), Qt::LeftButton); },
         IDOK},
        {"Enter",
         [](CWordsFoundDlg& d) { QTest::keyClick(ItemWidget(d, IDC_WORD_LIST), Qt::Key_Return); },
         IDOK},
        {"Escape",
         [](CWordsFoundDlg& d) { QTest::keyClick(ItemWidget(d, IDC_WORD_LIST), Qt::Key_Escape); },
         IDCANCEL},
        {"CloseBox", [](CWordsFoundDlg& d) { d.widget()->close(); }, IDCANCEL},
    };
    for (const Ending& ending : endings) {
        // Each ending runs on its own new dialog holding one row; the failure message names the
        // ending.
        CWordsFoundDlg dialog;
        dialog.AddWord("LOOM");
        EXPECT_EQ(RunDialog(dialog, [&] { ending.end(dialog); }), ending.result) << ending.name;
    }
}

TEST_F(WordsFoundTest, CtrlCCopiesTheSelectionAndTheMenuCopiesAll) {
    CWordsFoundDlg dialog;
    for (const char* word : {"TOTE ", "OTTER ", "TOT E "}) {
        dialog.AddWord(word);
    }
    RunDialog(dialog, [&] {
        auto* view = qobject_cast<QListView*>(ItemWidget(dialog, IDC_WORD_LIST));
        // Rows are shown sorted (OTTER, TOT E, TOTE), so index 1 is "TOT E"; Ctrl+C copies it
        // without its trailing space.
        view->setCurrentIndex(view->model()->index(1, 0));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "TOT E");

        // Armed before the event that opens the menu; WaitFor then polls until the menu's entries
        // are recorded and "Copy All" has been chosen.
        auto menu = ChooseFromNextPopupMenu("Copy All");
        const QRect row = view->visualRect(view->model()->index(0, 0));
        QContextMenuEvent event(QContextMenuEvent::Mouse, row.center(),
                                view->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(view->viewport(), &event);
        ASSERT_TRUE(WaitFor([&] { return menu->has_value(); }));
        EXPECT_EQ(**menu, (QStringList{"Copy", "Copy All", "Look Up"}));
        // Copy All copies every row in shown order, each ending in a newline, whatever row is
        // selected.
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "OTTER\nTOT E\nTOTE\n");
        // Copying from the menu leaves the dialog open.
        EXPECT_TRUE(dialog.widget()->isVisible());
    });
}

// The selection follows the caret: Home selects the current row though the caret stays where it
// is; a list tabbed into selects its first row, so that Ctrl+C copies it and Down goes on.
TEST_F(WordsFoundTest, KeysSelectTheRowTheyReachEvenTheCurrentOne) {
    CWordsFoundDlg dialog;
    for (const char* word : {"TOTE ", "OTTER ", "TOT E "}) {
        dialog.AddWord(word);
    }
    RunDialog(dialog, [&] {
        auto* view = qobject_cast<QListView*>(ItemWidget(dialog, IDC_WORD_LIST));
        const auto& list = dialog.GetDlgItem<CListBox>(IDC_WORD_LIST);
        // Each case puts the caret on a row with nothing selected, presses a key, and expects that
        // row selected and copied: Home and Up from row 0 stay on row 0 yet still select it, End
        // from row 2 selects it, and Up from row 2 moves to row 1.
        const struct {
            int current; // the caret's row, none selected
            Qt::Key key;
            int selected;
            const char* copied;
        } cases[] = {{0, Qt::Key_Home, 0, "OTTER"},
                     {2, Qt::Key_End, 2, "TOTE"},
                     {0, Qt::Key_Up, 0, "OTTER"},
                     {2, Qt::Key_Up, 1, "TOT E"}};
        for (const auto& c : cases) {
            // Moving the caret with Clear leaves no row selected, which the next line checks, so
            // any selection afterwards comes from the key alone.
            view->selectionModel()->setCurrentIndex(view->model()->index(c.current, 0),
                                                    QItemSelectionModel::Clear);
            ASSERT_EQ(list.GetCurSel(), -1);
            QTest::keyClick(view, c.key);
            EXPECT_EQ(list.GetCurSel(), c.selected) << "from row " << c.current;
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.copied);
        }
        view->selectionModel()->clear();
        view->clearFocus();
        ASSERT_EQ(list.GetCurSel(), -1);
        // The focus reason matters: only focus gained by Tab selects the first row when none is
        // selected.
        view->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(list.GetCurSel(), 0);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "OTTER");
        // Down goes on from the row the Tab focus selected, to row 1.
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(list.GetCurSel(), 1);
    });
}

// The Look Up window, opened from the list's context menu with real events, over a small WordNet.
class LookUpTest : public WordsFoundTest {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at once out of each other's
        // directory.
        m_directory = std::filesystem::temp_directory_path() /
                      ("letterloom-wordnet-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_directory);
        WriteSmallWordNet(m_directory);
        m_sources.SetDataDirectory(m_directory);
    }
    void TearDown() override {
        // Removed before the base check, so a failed window check still cleans up the directory.
        std::filesystem::remove_all(m_directory);
        WordsFoundTest::TearDown();
    }

    // Right-clicks the row of the result, chooses Look Up, and returns what the window shows.
    static QString LookUpRow(CWordsFoundDlg& dialog, int row) {
        auto* view = qobject_cast<QListView*>(ItemWidget(dialog, IDC_WORD_LIST));
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        // The left click selects the row first, so the menu's Look Up acts on that row.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        auto menu = ChooseFromNextPopupMenu("Look Up");
        QContextMenuEvent event(QContextMenuEvent::Mouse, rect.center(),
                                view->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(view->viewport(), &event);
        if (!WaitFor([&] { return menu->has_value(); })) {
            // Failures come back as text, so the caller's EXPECT_EQ shows them beside the expected
            // definitions.
            return "no menu";
        }
        QTextEdit* text = nullptr;
        // The return value is not used; a null text after polling turns into "no Look Up window"
        // below. If several visible windows match, the last one in the list is used.
        WaitFor([&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->windowTitle().startsWith("Look Up: ")) {
                    text = window->findChild<QTextEdit*>();
                }
            }
            return text != nullptr;
        });
        return text != nullptr ? text->toPlainText() : QString("no Look Up window");
    }
    static std::string LookUpRowText(CWordsFoundDlg& dialog, int row) {
        return LookUpRow(dialog, row).toStdString();
    }

    std::filesystem::path m_directory;
    LookUpSources m_sources;
};

TEST_F(LookUpTest, ShowsDefinitionsAndRelatedWordsBesideTheResults) {
    CWordsFoundDlg dialog;
    dialog.SetLookUpSources(m_sources);
    // "FELINE XYZZY" is one result of two words, each looked up separately in the second check
    // below.
    for (const char* result : {"CATS", "FELINE XYZZY"}) {
        dialog.AddWord(result);
    }
    RunDialog(dialog, [&] {
        EXPECT_EQ(LookUpRowText(dialog, 0),
                  "CATS\n  1. (noun) feline mammal\n      \"the cat purred\"\n"
                  "Related words: TRUE CAT, FELINE, FELID\n");
        QWidget* lookUp = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle().startsWith("Look Up: ")) {
                lookUp = window;
            }
        }
        ASSERT_NE(lookUp, nullptr);
        EXPECT_EQ(lookUp->windowTitle(), "Look Up: CATS");
        EXPECT_EQ(lookUp->findChild<QTextEdit*>()->accessibleName(),
                  "Definitions and related words");
        // It can be made larger, the text growing with it, and smaller, down to a size that
        // still shows a clue, some answers and some lines of text.
        auto* text = lookUp->findChild<QTextEdit*>();
        const QSize textBefore = text->size();
        EXPECT_LT(lookUp->minimumWidth(), lookUp->width());
        EXPECT_LT(lookUp->minimumHeight(), lookUp->height());
        // The window opens less than twice its minimum height, so the minimum still shows a good
        // part of the text.
        EXPECT_GT(lookUp->minimumHeight(), lookUp->height() / 2);
        lookUp->resize(lookUp->size() + QSize(80, 60));
        // The text takes all of the 80 x 60 the window grows by.
        EXPECT_EQ(text->size(), textBefore + QSize(80, 60));
        lookUp->resize(lookUp->minimumSize());
        EXPECT_GT(text->height(), 3 * text->fontMetrics().height());
        // The word looked up stands out; a definition's wrapped lines stand right of its number.
        const QTextBlock headword = text->document()->begin();
        EXPECT_EQ(headword.begin().fragment().charFormat().fontWeight(), QFont::Bold);
        const QTextBlockFormat definition = headword.next().blockFormat();
        EXPECT_GT(definition.leftMargin(), 0);
        // A negative first-line indent equal to the left margin gives a hanging indent: the number
        // starts at the edge and wrapped lines line up at the margin.
        EXPECT_EQ(definition.textIndent(), -definition.leftMargin());
        EXPECT_EQ(headword.next().begin().fragment().charFormat().fontWeight(), QFont::Normal);
        // The frame shows when the text has the focus.
        const auto frame = [&](bool focused) {
            QStyleOptionFrame option;
            option.initFrom(text);
            option.rect = QRect(0, 0, 60, 40);
            option.state.setFlag(QStyle::State_HasFocus, focused);
            QImage image(60, 40, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            text->style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, text);
            return image;
        };
        EXPECT_NE(frame(true), frame(false)) << "the focused text's frame looks as without focus";
        text->setFocus();
        // The keys move about the text: Ctrl+End to its end, Ctrl+Home back.
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        EXPECT_TRUE(text->textCursor().atEnd());
        QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_TRUE(text->textCursor().atStart());
        const QRect results = dialog.widget()->frameGeometry();
        // Placement is only checked when the screen has room for the window to the right of the
        // results.
        if (results.right() + lookUp->frameGeometry().width() <
            lookUp->screen()->availableGeometry().right()) {
            EXPECT_GT(lookUp->frameGeometry().left(), results.right())
                << "beside the results, not over them";
        }
        // Each word of a combination, and a word without an entry said plainly; the same window.
        EXPECT_EQ(LookUpRowText(dialog, 1), "FELINE\n  1. (noun) lithe-bodied mammals\n"
                                            "Related words: FELID, CAT, TRUE CAT, CARNIVORE\n\n"
                                            "XYZZY: not in the dictionary of definitions.\n");
        EXPECT_TRUE(dialog.widget()->isVisible());
    });
}

TEST_F(LookUpTest, UnreadableDefinitionsAreSaidInTheWindow) {
    // Pointed at a missing subdirectory before the dialog takes the sources, so the message names
    // that directory's index.noun along with the system's reason.
    m_sources.SetDataDirectory(m_directory / "absent");
    CWordsFoundDlg dialog;
    dialog.SetLookUpSources(m_sources);
    dialog.AddWord("CAT");
    RunDialog(dialog, [&] {
        EXPECT_EQ(LookUpRow(dialog, 0),
                  QString::fromStdString("The definitions cannot be read: cannot read " +
                                         (m_directory / "absent/index.noun").string() +
                                         ": No such file or directory. They come with the "
                                         "wordnet-base package."));
    });
}

} // namespace
