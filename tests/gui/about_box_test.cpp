// The links of the main dialog and the about box: each over its hidden placeholder, in its
// font, opening its address; the about box from the About button and the system menu, its
// version, its placement, and its opening in the middle of a search.

#include "app/solver_app.h"
#include "framework/dialog_window.h"
#include "framework/menu.h"
#include "gui_test_support.h"
#include "main_dialog_test.h"
#include "res/resource.h"
#include "shown_version.h"
#include "testable_solver_dlg.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The columns of the rectangle that hold anything but the background, as an x range.
std::pair<int, int> InkColumns(QWidget* dialog, const QRect& rect) {
    // Converting to RGB32 lets pixels be compared as plain QRgb values, whatever format the grab
    // returns.
    const QImage image = dialog->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    // The top-left pixel is taken as the background, so ink that touches that corner would be
    // missed.
    const QRgb background = image.pixel(0, 0);
    // first starts past the right edge and last at -1, so a rectangle with no ink gives {width,
    // -1}. That yields an ink width of -width, which fails any comparison with a real text width.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// Every link of the dialog lies exactly over its placeholder, shows its text in its font,
// centred, has control id 0, and the placeholder stays hidden.
void ExpectLinksOverPlaceholders(const CDialog& dialog, const std::vector<int>& placeholders) {
    // The links the dialog created, in creation order. Index i must correspond to placeholders[i].
    const std::vector<CWnd*>& links = dialog.window()->createdWindows;
    ASSERT_EQ(links.size(), placeholders.size());
    for (std::size_t i = 0; i < links.size(); ++i) {
        const CWnd* placeholder = dialog.GetDlgItem(placeholders[i]);
        const QWidget* link = links[i]->widget();
        EXPECT_FALSE(placeholder->widget()->isVisible()) << placeholders[i];
        EXPECT_TRUE(link->isVisible()) << placeholders[i];
        EXPECT_EQ(link->geometry(), placeholder->widget()->geometry()) << placeholders[i];
        EXPECT_EQ(links[i]->GetWindowText(), placeholder->GetWindowText()) << placeholders[i];
        // A link has no control id and takes no focus, so it leaves the dialog's tab order alone.
        EXPECT_EQ(links[i]->GetDlgCtrlID(), 0) << placeholders[i];
        EXPECT_EQ(link->focusPolicy(), Qt::NoFocus) << placeholders[i];

        const QString text = QString::fromLatin1(placeholder->GetWindowText());
        // The text width in the placeholder's font is what the drawn ink must match within 2 px.
        // Centring is checked against it too: a 100 px link with 60 px of text should start its
        // ink at about x = 20.
        const int width = QFontMetrics(placeholder->widget()->font()).horizontalAdvance(text);
        EXPECT_LE(width, link->width()) << text.toStdString() << " fits its rectangle";
        const auto [first, last] = InkColumns(dialog.widget(), link->geometry());
        EXPECT_NEAR(last - first + 1, width, 2) << text.toStdString() << " in the dialog font";
        EXPECT_NEAR(first, (link->width() - width) / 2.0, 2) << text.toStdString() << " centred";
    }
}

// Moves the pointer over the middle of a link and clicks it.
void ClickLink(const CDialog& dialog, const CWnd* link) {
    QWindow* window = dialog.widget()->windowHandle();
    const QPoint centre = link->widget()->geometry().center();
    // Moving one pixel to the left before moving onto the centre makes the pointer enter the link
    // before the click.
    QTest::mouseMove(window, centre - QPoint(1, 0));
    QTest::mouseMove(window, centre);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    // Moves the pointer off the link afterwards, so no hover state carries into the next check.
    QTest::mouseMove(window, QPoint(2, 2));
}

class AboutBoxTest : public MainDialogTest {
protected:
    // Checks the about box that the next action opens, then ends it with OK.
    std::shared_ptr<bool> CheckNextAboutBox() {
        // OnNextDialog returns a flag that is set once the callback has run on the box. Callers
        // check it after the action that should open the box.
        return OnNextDialog("About Letterloom", [](CDialog& about) {
            EXPECT_EQ(ShownText(about, IDC_VERSION), QString::fromStdString(kShownVersion));
            EXPECT_EQ(QApplication::activeModalWidget(), about.widget()) << "the main dialog waits";
            ExpectLinksOverPlaceholders(about, {IDC_EMAIL_LINK, IDC_WEB_LINK});

            // Index 0 is the e-mail link and index 1 the web link, following the placeholder order
            // checked above.
            const CWnd* mail = about.window()->createdWindows[0];
            EXPECT_NE(mail->GetWindowText().find('@'), CString::npos);
            ClickLink(about, mail);
            // The mail address is opened with a "mailto:" prefix, while the web link opens its
            // text as it stands.
            EXPECT_EQ(OpenedLinks(),
                      (std::vector<OpenedLink>{{"open", "mailto:" + mail->GetWindowText()}}));
            OpenedLinks().clear();
            EXPECT_TRUE(about.widget()->isVisible()) << "a click on a link leaves the box open";
            // Either link from the keyboard, through the window menu.
            const CWnd* web = about.window()->createdWindows[1];
            // The menu choice is armed before Alt+Space opens the box's window menu, because the
            // menu runs as soon as it opens.
            auto chosen = ChooseFromNextPopupMenu("Open the Web Site");
            QTest::keyClick(about.widget(), Qt::Key_Space, Qt::AltModifier);
            EXPECT_TRUE(WaitFor([&] { return chosen->has_value(); }));
            EXPECT_EQ(OpenedLinks(), (std::vector<OpenedLink>{{"open", web->GetWindowText()}}));
            OpenedLinks().clear();
            // Ending the box with OK lets the action that opened it, button or menu, return to the
            // test.
            QTest::mouseClick(ItemWidget(about, IDOK), Qt::LeftButton);
        });
    }
};

TEST_F(AboutBoxTest, ThesaurusLinkLiesOverItsPlaceholderAndOpensItsAddress) {
    Run([&] {
        ExpectLinksOverPlaceholders(m_dialog, {IDC_THESAURUS_LINK});
        // The main dialog creates a single link, the thesaurus one, so it is at index 0.
        const CWnd* link = m_dialog.window()->createdWindows[0];
        EXPECT_EQ(link->GetWindowText().find('@'), CString::npos) << "a web address";
        ClickLink(m_dialog, link);
        EXPECT_EQ(OpenedLinks(), (std::vector<OpenedLink>{{"open", link->GetWindowText()}}));
    });
}

TEST_F(AboutBoxTest, AboutButtonAndSystemMenuOpenTheSameBoxEachTimeAnew) {
    Run([&] {
        // Each path is taken twice, and each time a new box must appear and pass all the checks.
        for (int opening = 0; opening < 2; ++opening) {
            auto checked = CheckNextAboutBox();
            QTest::mouseClick(ItemWidget(m_dialog, IDC_ABOUT), Qt::LeftButton);
            EXPECT_TRUE(*checked) << "About button, opening " << opening;
            EXPECT_TRUE(m_dialog.widget()->isEnabled());

            checked = CheckNextAboutBox();
            auto menu = ChooseFromNextPopupMenu("About Letterloom...");
            // Alt+Space opens the main dialog's system menu, where the armed choice picks the
            // about entry.
            QTest::keyClick(m_dialog.widget(), Qt::Key_Space, Qt::AltModifier);
            EXPECT_TRUE(*checked) << "system menu, opening " << opening;
        }
        EXPECT_TRUE(m_dialog.widget()->isVisible()) << "only the about box closed";
    });
}

TEST_F(AboutBoxTest, EscapeAndTheCloseBoxEndIt) {
    Run([&] {
        auto escape = OnNextDialog("About Letterloom", [](CDialog& about) {
            QTest::keyClick(about.widget(), Qt::Key_Escape);
        });
        // Sending the command is the same path as clicking the About button.
        m_dialog.SendMessage(WM_COMMAND, IDC_ABOUT, 0);
        EXPECT_TRUE(*escape);

        auto closeBox = OnNextDialog("About Letterloom", [](CDialog& about) {
            about.widget()->close();
            // After close the widget may already be gone, so a null widget counts as closed.
            EXPECT_FALSE(about.widget() != nullptr && about.widget()->isVisible());
        });
        m_dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        EXPECT_TRUE(*closeBox);
        EXPECT_TRUE(m_dialog.widget()->isVisible());
        EXPECT_TRUE(m_dialog.widget()->isEnabled());
    });
}

TEST_F(AboutBoxTest, OpensCentredOverTheMainDialogAndInsideTheWorkArea) {
    Run([&] {
        const QRect workArea = m_dialog.widget()->screen()->availableGeometry();
        struct Placement {
            const char* name;
            QPoint mainAt;
        };
        // Three placements: where the dialog already is, hanging past the bottom-right of the work
        // area, and pushed beyond its top-left.
        const Placement placements[] = {
            {"centred", m_dialog.widget()->pos()},
            {"near the right and bottom edges",
             workArea.bottomRight() -
                 QPoint(m_dialog.widget()->width() / 3, m_dialog.widget()->height() / 3)},
            {"near the left and top edges", workArea.topLeft() - QPoint(200, 100)},
        };
        for (const Placement& placement : placements) {
            m_dialog.widget()->move(placement.mainAt);
            QApplication::processEvents();
            const QRect main = m_dialog.widget()->frameGeometry();
            auto seen = OnNextDialog("About Letterloom", [&](CDialog& about) {
                const QRect box = about.widget()->frameGeometry();
                EXPECT_TRUE(workArea.contains(box)) << placement.name;
                // Centring is checked only when the main dialog lies fully inside the work area.
                // Otherwise the box is kept inside and can only be checked for that.
                if (workArea.contains(main)) {
                    EXPECT_LE((box.center() - main.center()).manhattanLength(), 2)
                        << placement.name;
                }
                about.EndDialog(IDOK);
            });
            m_dialog.SendMessage(WM_COMMAND, IDC_ABOUT, 0);
            EXPECT_TRUE(*seen) << placement.name;
        }
    });
}

// A long word list, a pattern typed, and List pressed: the results dialog's items once closed.
QStringList SearchWhile(TestableSolverDlg& dialog, const std::function<void()>& during) {
    // 400,000 DOGs with CAT at index 1000 and COT last make the search long enough to act in the
    // middle of it. One match is found early and one at the very end.
    CStringArray words(400'000, "DOG");
    words.insert(words.begin() + 1000, "CAT");
    words.emplace_back("COT");
    dialog.m_words = std::move(words);
    // The word count must follow m_words, since the search walks only the first m_wordCount words.
    dialog.m_wordCount = static_cast<UINT>(dialog.m_words.size());
    dialog.GetDlgItem(IDC_LETTER_COUNT)->SetWindowText("3");
    QTest::mouseClick(ItemWidget(dialog, IDC_SHOW_LETTERS), Qt::LeftButton);
    // Typed into the boxes shown for three letters, giving a pattern that CAT and COT fit and DOG
    // does not.
    for (const char c : std::string("c t")) {
        QTest::keyClick(QApplication::focusWidget(), c);
    }
    // The click below blocks until the results dialog closes, so during is queued first. It then
    // runs from the event loop while the search is under way.
    QTimer::singleShot(0, during);
    auto results = AnswerNextResultsDialog();
    QTest::mouseClick(ItemWidget(dialog, IDC_LIST_WORDS), Qt::LeftButton);
    EXPECT_TRUE(results->has_value());
    // If no results dialog was seen, the failed expectation is reported and an empty list is
    // returned.
    return results->value_or(SeenResults{}).items;
}

TEST_F(AboutBoxTest, ThesaurusLinkOpensInTheMiddleOfASearch) {
    Run([&] {
        bool running = false;
        const QStringList results = SearchWhile(m_dialog, [&] {
            // An enabled Cancel shows that the search is still running when the link is clicked.
            running = m_dialog.GetDlgItem(IDC_CANCEL_SEARCH)->IsWindowEnabled() != FALSE;
            ClickLink(m_dialog, m_dialog.window()->createdWindows[0]);
        });
        EXPECT_TRUE(running);
        EXPECT_EQ(OpenedLinks(), (std::vector<OpenedLink>{{"open", "https://www.thesaurus.com"}}));
        // Both matches are found, so opening the link did not stop or skip any of the search.
        EXPECT_EQ(results, (QStringList{"CAT", "COT"})) << "the search went on";
    });
}

TEST_F(AboutBoxTest, OpenedDuringASearchSuspendsItUntilClosed) {
    Run([&] {
        auto* progress = &m_dialog.GetDlgItem<CProgressCtrl>(IDC_PROGRESS);
        auto about = OnNextDialog("About Letterloom", [&](CDialog& box) {
            EXPECT_TRUE(m_dialog.GetDlgItem(IDC_CANCEL_SEARCH)->IsWindowEnabled())
                << "the search is running";
            const int position = progress->GetPos();
            // Being below the last index shows the search had not finished when the box opened.
            EXPECT_LT(position, static_cast<int>(m_dialog.m_wordCount) - 1);
            QTest::qWait(50);
            // The position is unchanged after 50 ms, so the search does not advance while the box
            // is open.
            EXPECT_EQ(progress->GetPos(), position) << "the search waits for the about box";
            box.EndDialog(IDOK);
        });
        const QStringList results =
            SearchWhile(m_dialog, [&] { m_dialog.SendMessage(WM_COMMAND, IDC_ABOUT, 0); });
        EXPECT_TRUE(*about);
        EXPECT_EQ(results, (QStringList{"CAT", "COT"}));
        // Once the box closed, the search ran to the last index, m_wordCount - 1.
        EXPECT_EQ(progress->GetPos(), static_cast<int>(m_dialog.m_wordCount) - 1);
    });
}

} // namespace
