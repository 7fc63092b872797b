// Every text of every dialog fits its control in the stand-in font, and controls that do not
// overlap in the template do not overlap on screen.

#include "framework/dialog_window.h"
#include "gui_test_support.h"
#include "res/resource.h"
#include "shown_version.h"
#include "testable_solver_dlg.h"
#include "ui/about_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString Plain(QString text) {
    return text.remove('&');
}

// Where the text does not fit, says how; empty when it fits.
std::string CheckFits(const QWidget* widget, const QString& text) {
    const QFontMetrics metrics(widget->font());
    const QRect box = widget->rect();
    if (qobject_cast<const QLabel*>(widget) != nullptr) {
        const int lines = std::max(1, box.height() / metrics.height());
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, text);
        const int linesNeeded =
            (needed.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
        if (needed.width() > box.width() || linesNeeded > lines) {
            return "needs " + std::to_string(needed.width()) + "x" +
                   std::to_string(needed.height()) + " in " + std::to_string(box.width()) + "x" +
                   std::to_string(box.height());
        }
        return {};
    }
    int needed = metrics.horizontalAdvance(Plain(text));
    if (qobject_cast<const QRadioButton*>(widget) != nullptr) {
        needed += widget->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                  widget->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    } else if (qobject_cast<const QAbstractButton*>(widget) != nullptr) {
        needed += 8;
    }
    if (needed > box.width() || metrics.height() > box.height()) {
        return "needs width " + std::to_string(needed) + " in " + std::to_string(box.width());
    }
    return {};
}

// Controls side by side in the template may meet by a pixel where their positions and sizes
// round apart at a dialog unit's size (rounding slack 1), as on the original platform.
void CheckDialogLayout(CDialog& dialog, int templateId,
                       const std::vector<std::pair<int, QString>>& moreTexts,
                       int roundingSlack = 0) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    ASSERT_NE(dialogTemplate, nullptr);
    const auto& controls = dialog.window()->controls;
    ASSERT_EQ(controls.size(), dialogTemplate->controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& control = dialogTemplate->controls[i];
        const QWidget* widget = controls[i]->widget;
        if (!control.text.empty() && control.kind != ControlKind::UpDown &&
            control.kind != ControlKind::ProgressBar) {
            const QString text = QString::fromLatin1(control.text.data(),
                                                     static_cast<qsizetype>(control.text.size()));
            EXPECT_EQ(CheckFits(widget, text), "")
                << "control " << control.id << " \"" << control.text << "\"";
        }
        EXPECT_TRUE(dialog.widget()->rect().contains(widget->geometry()))
            << "control " << control.id;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const ControlTemplate& other = dialogTemplate->controls[j];
            const QRect a(control.x, control.y, control.width, control.height);
            const QRect b(other.x, other.y, other.width, other.height);
            if (!a.intersects(b)) {
                const QMargins slack(0, 0, roundingSlack, roundingSlack);
                EXPECT_FALSE((widget->geometry() - slack)
                                 .intersects(controls[j]->widget->geometry() - slack))
                    << "controls " << control.id << " and " << other.id << " overlap";
            }
        }
    }
    for (const auto& [id, text] : moreTexts) {
        EXPECT_EQ(CheckFits(ItemWidget(dialog, id), text), "")
            << "control " << id << " \"" << text.toStdString() << "\"";
    }
}

TEST(DialogLayout, MainDialogTextsFitAndControlsKeepApart) {
    CDialog dialog(IDD_SOLVER_DIALOG);
    RunDialog(dialog, [&] {
        CheckDialogLayout(
            dialog, IDD_SOLVER_DIALOG,
            {{IDC_PROMPT, QString::fromLatin1(AfxLoadString(IDS_PROMPT_WORD_FINDER))},
             {IDC_PROMPT, QString::fromLatin1(AfxLoadString(IDS_PROMPT_ANAGRAM))},
             {IDC_LIST_WORDS, QString::fromLatin1(AfxLoadString(IDS_LIST_COMBINATIONS))}});
    });
}

TEST(DialogLayout, ResultsDialogTextsFitAndControlsKeepApart) {
    CDialog dialog(IDD_WORDS_FOUND);
    RunDialog(dialog, [&] {
        CheckDialogLayout(
            dialog, IDD_WORDS_FOUND,
            {{IDC_FOUND_HEADING, QString::fromLatin1(AfxLoadString(IDS_NO_MATCHES))}});
    });
}

TEST(DialogLayout, AboutBoxTextsFitAndControlsKeepApart) {
    CAboutDlg dialog;
    RunDialog(dialog, [&] {
        CheckDialogLayout(dialog, IDD_ABOUTBOX,
                          {{IDC_VERSION, QString::fromStdString(kShownVersion)}});
        const QString path = QStringLiteral(LETTERLOOM_BIN_DIR "/../letterloom-about-%1.png")
                                 .arg(QApplication::platformName());
        EXPECT_TRUE(dialog.widget()->grab().save(path));
    });
}

// With a large desktop font the dialogs grow with it: their font is the desktop's size, their
// dialog units follow, and every text still fits.
TEST(DialogLayout, DialogsGrowWithALargeDesktopFont) {
    const QFont desktop = QApplication::font();
    struct Restore {
        QFont font;
        ~Restore() { QApplication::setFont(font); }
    } restore{desktop};
    for (const int templateId : {IDD_SOLVER_DIALOG, IDD_WORDS_FOUND, IDD_ABOUTBOX}) {
        QSize normal;
        {
            CDialog dialog(templateId);
            RunDialog(dialog, [&] { normal = dialog.widget()->size(); });
        }
        QApplication::setFont(QFont(desktop.family(), 16));
        CDialog dialog(templateId);
        RunDialog(dialog, [&] {
            EXPECT_EQ(dialog.widget()->font().pixelSize(), 17) << "dialog " << templateId;
            EXPECT_GT(dialog.widget()->width(), normal.width() * 3 / 2) << "dialog " << templateId;
            EXPECT_GT(dialog.widget()->height(), normal.height() * 3 / 2)
                << "dialog " << templateId;
            CheckDialogLayout(dialog, templateId, {}, 1);
        });
        QApplication::setFont(desktop);
    }
}

// The picture of the main dialog that the README shows, taken on whatever display the tests run.
TEST(DialogLayout, ScreenshotOfTheMainDialog) {
    TestableSolverDlg dialog;
    RunDialog(dialog, [&] {
        // A crossword clue half solved: ten letters, seven of them known.
        dialog.GetDlgItem(IDC_LETTER_COUNT)->SetWindowText("10");
        QTest::mouseClick(ItemWidget(dialog, IDC_SHOW_LETTERS), Qt::LeftButton);
        for (const char letter : std::string("cr ssw rds")) {
            QTest::keyClick(QApplication::focusWidget(), letter);
        }
        dialog.ShowPendingValues();
        const QString path = QStringLiteral(LETTERLOOM_BIN_DIR "/../letterloom-%1.png")
                                 .arg(QApplication::platformName());
        const QPixmap picture = dialog.widget()->grab();
        ASSERT_TRUE(picture.save(path));
        // The file holds the whole dialog as shown: a box with a letter looks unlike a blank
        // one, and the two blank boxes alike.
        const QImage saved(path);
        EXPECT_EQ(saved.size(), picture.size());
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), dialog.widget()->size());
        const auto boxImage = [&](int id) {
            QWidget* box = ItemWidget(dialog, id);
            const qreal ratio = picture.devicePixelRatio();
            return saved.copy(
                QRect(box->mapTo(dialog.widget(), QPoint(0, 0)) * ratio, box->size() * ratio));
        };
        EXPECT_NE(boxImage(IDC_LETTER1), boxImage(IDC_LETTER1 + 2))
            << "the C is not in the picture";
        EXPECT_EQ(boxImage(IDC_LETTER1 + 2), boxImage(IDC_LETTER1 + 6));
    });
}

} // namespace
