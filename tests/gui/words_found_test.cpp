#include "app/solver_app.h"
#include "framework/clipboard.h"
#include "gui_test_support.h"
#include "res/resource.h"
#include "ui/words_found_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WordsFoundTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(VisibleTopLevelWindows(), 0); }

    static CStringArray Shown(const CWordsFoundDlg& dialog) {
        auto* list = &dialog.GetDlgItem<CListBox>(IDC_WORD_LIST);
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
        EXPECT_EQ(QApplication::focusWidget(), ItemWidget(dialog, IDOK));
    });
}

TEST_F(WordsFoundTest, ResultsAreListedSortedWithDuplicates) {
    CWordsFoundDlg dialog;
    for (const char* word : {"ZEBRA ", "AB ", "ABC ", "ab ", "AB ", "Ab ", "A I ", "AI "}) {
        dialog.AddWord(word);
    }
    RunDialog(dialog, [&] {
        EXPECT_EQ(Heading(dialog), "The following words were found:");
        EXPECT_EQ(Shown(dialog),
                  (CStringArray{"A I ", "AB ", "AB ", "Ab ", "ab ", "ABC ", "AI ", "ZEBRA "}));
    });
}

TEST_F(WordsFoundTest, OkEnterEscapeAndTheCloseBoxEndIt) {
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
        dialog.GetDlgItem<CListBox>(IDC_WORD_LIST).SetCurSel(1);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(AfxGetClipboardText(), "TOT E ");

        auto menu = ChooseFromNextPopupMenu("Copy All");
        const QRect row = view->visualRect(view->model()->index(0, 0));
        QContextMenuEvent event(QContextMenuEvent::Mouse, row.center(),
                                view->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(view->viewport(), &event);
        ASSERT_TRUE(WaitFor([&] { return menu->has_value(); }));
        EXPECT_EQ(**menu, (QStringList{"Copy", "Copy All"}));
        EXPECT_EQ(AfxGetClipboardText(), "OTTER \nTOT E \nTOTE \n");
        EXPECT_TRUE(dialog.widget()->isVisible());
    });
}

} // namespace
