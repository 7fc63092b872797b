#pragma once

// The main dialog driven the way a user drives it, for the stress checks: letters typed into the
// boxes of either mode, List pressed, the results dialog read and closed.

#include "base/list_box_order.h"
#include "dictionary/word_list.h"
#include "framework/menu.h"
#include "main_dialog_test.h"
#include "res/resource.h"

#include <QApplication>
#include <QStringList>
#include <algorithm>

class StressTest : public MainDialogTest {
protected:
    // Show Letters for the letters in that mode (0 word finder, 1 anagram), then types them:
    // a space leaves a box blank.
    void TypeInto(int mode, const std::string& letters) {
        Click(mode == 0 ? IDC_MODE_WORD_FINDER : IDC_MODE_ANAGRAM);
        for (int id = IDC_LETTER1; id <= IDC_LETTER15; ++id) {
            m_dialog.GetDlgItem(id)->SetWindowText("");
        }
        m_dialog.GetDlgItem(IDC_LETTER_COUNT)->SetWindowText(std::to_string(letters.size()));
        Click(IDC_SHOW_LETTERS);
        for (const char letter : letters) {
            QTest::keyClick(Focused(), letter);
        }
        QApplication::processEvents();
    }

    // The dialog's focused control, where a key reaches it when the window is active. After a
    // modal dialog closes the application may have no active window for a moment, and so no
    // focus widget of its own.
    [[nodiscard]] QWidget* Focused() const {
        QWidget* focused = m_dialog.widget()->focusWidget();
        return focused != nullptr ? focused : m_dialog.widget();
    }

    [[nodiscard]] bool Running() const {
        return m_dialog.GetDlgItem(IDC_CANCEL_SEARCH)->IsWindowEnabled() != FALSE;
    }

    void ExpectIdle() const {
        EXPECT_FALSE(Running());
        EXPECT_TRUE(m_dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        EXPECT_TRUE(m_dialog.GetSystemMenu(FALSE)->IsCommandEnabled(SC_CLOSE));
        EXPECT_TRUE(m_dialog.widget()->isVisible());
    }
};

// The results as the results dialog shows them: sorted as its list sorts.
inline QStringList Shown(WordList results) {
    std::sort(results.begin(), results.end(), ListBoxOrder);
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(results.size()));
    for (const CString& result : results) {
        shown << QString::fromLatin1(result);
    }
    return shown;
}
