#pragma once

// Tests of the main dialog, run the way the program runs it: the executable beside the default
// dictionary and help book, the dialog the application's main window. After each test no
// window is left open.

#include "app/solver_app.h"
#include "gui_test_support.h"
#include "res/resource.h"
#include "testable_solver_dlg.h"

#include <QTest>
#include <gtest/gtest.h>

class MainDialogTest : public testing::Test {
protected:
    void SetUp() override {
        AfxSetModuleFileNameForTesting(LETTERLOOM_BIN_DIR "/Letterloom");
        OpenedLinks().clear();
    }
    void TearDown() override {
        AfxSetModuleFileNameForTesting({});
        theApp.m_pMainWnd = nullptr;
        EXPECT_EQ(VisibleTopLevelWindows(), 0);
    }

    INT_PTR Run(const std::function<void()>& body) {
        theApp.m_pMainWnd = &m_dialog;
        return RunDialog(m_dialog, body);
    }

    // Replaces the dictionary's words, as a load would have set them.
    void UseWords(CStringArray words) {
        m_dialog.m_words = std::move(words);
        m_dialog.m_wordCount = static_cast<UINT>(m_dialog.m_words.size());
    }

    QWidget* Item(int id) const { return ItemWidget(m_dialog, id); }
    void Click(int id) const { QTest::mouseClick(Item(id), Qt::LeftButton); }

    // Presses List and returns what the results dialog showed, once it has been closed.
    SeenResults List() {
        auto seen = AnswerNextResultsDialog();
        Click(IDC_LIST_WORDS);
        EXPECT_TRUE(seen->has_value()) << "no results dialog";
        return seen->value_or(SeenResults{});
    }

    TestableSolverDlg m_dialog;
};
