// A long anagram search pounded at random with keys, clicks on every control, Show Letters, the
// mode radios, Help, About, the system menu and the close box: the program neither crashes nor
// closes, List is ignored, the search finishes with the results of an undisturbed run (the
// boxes were read when it started) and the dialog ends idle.

#include "framework/dialog_window.h"
#include "framework/html_help.h"
#include "search/anagram_search.h"
#include "stress_fixture.h"
#include "stress_support.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace {

class AbuseTest : public StressTest {
protected:
    void SetUp() override {
        StressTest::SetUp();
        SetHelpViewer([this](CWnd*, const CString&, const CString&) {
            ++m_helpRequests;
            return TRUE;
        });
    }
    void TearDown() override {
        SetHelpViewer({});
        StressTest::TearDown();
    }

    // One random thing a user could do, other than Cancel (button or Escape), which would end
    // the search early.
    std::string Poke(std::mt19937& random) {
        // Whatever a poke opened is answered first: the system menu, the about box.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return "menu closed";
        }
        auto* modal = dynamic_cast<DialogWidget*>(QApplication::activeModalWidget());
        if (modal != nullptr && modal != m_dialog.widget()) {
            modal->owner()->EndDialog(IDOK);
            return "about box closed";
        }
        const auto& controls = m_dialog.window()->controls;
        const auto pick = [&](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        switch (pick(9)) {
        case 0: {
            const WindowState* control =
                controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))].get();
            if (control->id == IDC_CANCEL_SEARCH) {
                return "none";
            }
            QTest::mouseClick(control->widget, Qt::LeftButton);
            m_clicked.insert(control->id);
            return "click";
        }
        case 1: {
            static const Qt::Key keys[] = {Qt::Key_A,     Qt::Key_Z,      Qt::Key_Space,
                                           Qt::Key_5,     Qt::Key_Return, Qt::Key_Backspace,
                                           Qt::Key_Tab,   Qt::Key_F1,     Qt::Key_Comma,
                                           Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down};
            QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                    : m_dialog.widget();
            const Qt::Key key = keys[pick(static_cast<int>(std::size(keys)))];
            if (key == Qt::Key_Space && focus == Item(IDC_CANCEL_SEARCH)) {
                return "none"; // the space presses the focused Cancel button
            }
            QTest::keyClick(focus, key);
            return "key";
        }
        case 2:
            QTest::keyClick(m_dialog.widget(), Qt::Key_V, Qt::ControlModifier);
            return "paste";
        case 3:
            QTest::keyClick(m_dialog.widget(), Qt::Key_Space, Qt::AltModifier);
            return "system menu";
        case 4: {
            const QPoint corner(m_dialog.widget()->width() - 3, m_dialog.widget()->height() - 3);
            QContextMenuEvent event(QContextMenuEvent::Mouse, corner,
                                    m_dialog.widget()->mapToGlobal(corner));
            QApplication::sendEvent(m_dialog.widget(), &event);
            return "right click";
        }
        case 5:
            m_dialog.widget()->close();
            return "close box";
        case 6:
            QTest::keyClick(m_dialog.widget(), Qt::Key_F4, Qt::AltModifier);
            return "Alt+F4";
        case 7: {
            // Onto the thesaurus link and click it.
            QWindow* window = m_dialog.widget()->windowHandle();
            const QPoint link =
                m_dialog.window()->createdWindows.front()->widget()->geometry().center();
            const QPoint onLink = link + QPoint(pick(5) - 2, 0);
            QTest::mouseMove(window, onLink);
            QTest::mouseClick(window, Qt::LeftButton, {}, onLink);
            QTest::mouseMove(window, QPoint(3 + pick(5), 3));
            return "link";
        }
        default: {
            static const int commands[] = {IDC_LIST_WORDS,       IDC_SHOW_LETTERS, IDC_MODE_ANAGRAM,
                                           IDC_MODE_WORD_FINDER, IDC_ABOUT,        ID_HELP};
            const int command = commands[pick(static_cast<int>(std::size(commands)))];
            QTest::mouseClick(Item(command), Qt::LeftButton);
            return command == IDC_LIST_WORDS ? "List" : "command";
        }
        }
    }

    int m_helpRequests = 0;
    std::set<int> m_clicked; // the ids of the controls clicked
};

TEST_F(AbuseTest, SearchFinishesUndisturbedAndTheDialogStaysOpen) {
    const std::string letters = LongForm() ? "CROSSWORDPUZZLE" : "WEAVINGWORDS";
    const unsigned seed = 1212;
    std::mt19937 random(seed);
    Run([&] {
        const QStringList expected = Shown(FindAnagrams(m_dialog.m_words, letters));
        TypeInto(1, letters);

        // Each poke runs on its own, after the timer's tick: a poke that opens a menu or a
        // dialog waits in its loop, where the next poke closes it.
        std::map<std::string, int> pokes;
        int total = 0;
        int pending = 0;
        QTimer abuse;
        abuse.setInterval(1);
        QObject::connect(&abuse, &QTimer::timeout, [&] {
            ++pending;
            QTimer::singleShot(0, [&] {
                if (Running()) {
                    ++pokes[Poke(random)];
                    ++total;
                }
                --pending;
            });
        });
        abuse.start();
        const SeenResults results = List();
        abuse.stop();
        EXPECT_TRUE(WaitFor([&] { return pending == 0; }));

        EXPECT_EQ(results.items, expected);
        EXPECT_EQ(ShownText(m_dialog, IDC_FOUND_COUNT), QString::number(expected.size()));
        ExpectIdle();
        std::string kinds;
        for (const auto& [kind, count] : pokes) {
            kinds += " " + kind + " " + std::to_string(count) + ",";
        }
        PrintFigure(std::to_string(total) + " random pokes during an anagram search of " + letters +
                    " (seed " + std::to_string(seed) + "):" + kinds + " " +
                    std::to_string(m_clicked.size()) + " distinct controls clicked, help opened " +
                    std::to_string(m_helpRequests) + " times, the link " +
                    std::to_string(OpenedLinks().size()) + " times; " +
                    std::to_string(expected.size()) + " results as undisturbed");
    });
}

} // namespace
