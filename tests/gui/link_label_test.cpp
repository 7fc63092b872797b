// The link control on a real dialog, driven with real pointer events through the window: the
// hover states, the hand cursor, what a click opens, and the pixels it paints.

#include "framework/dialog_window.h"
#include "framework/font.h"
#include "framework/system_metrics.h"
#include "gui_test_support.h"
#include "link_model/readable_colour.h"
#include "res/resource.h"
#include "testable_link_label.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The link's rectangle in dialog coordinates, 200 by 30 pixels. Shown grabs exactly this
// rectangle, so pixel (0, 0) of a grab is the link's top-left corner and (199, 29) its
// bottom-right one.
constexpr CRect kLinkRect = {10, 175, 210, 205};
// Opaque pure blue in the ARGB form QImage::pixel returns. Only pixels of exactly this colour
// match it, so the checks look at solid strokes such as the underline and the bitmap frame, not at
// smoothed letter edges.
constexpr QRgb kBlue = 0xFF0000FF;

// Each test gets a fresh dialog and link from this fixture. The checks at teardown mean a test
// must end with the pointer moved off the text, since hovering holds the capture.
class LinkLabelTest : public testing::Test {
protected:
    // Opened links are recorded globally, so they are cleared to make each test count only its
    // own.
    void SetUp() override { OpenedLinks().clear(); }
    // Puts the cursor-size override back to 0, because CursorFollowsTheSystemCursorSize changes
    // it. It then checks that no window is left open and that no window holds the pointer capture.
    void TearDown() override {
        AfxSetSystemMetricForTesting(SM_CXCURSOR, 0);
        EXPECT_EQ(VisibleTopLevelWindows(), 0);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }

    // Runs body with the link created over kLinkRect of a dialog, as the dialogs create theirs,
    // once it has painted.
    void WithLink(const CString& text, const std::function<void()>& body,
                  const std::function<void()>& beforeCreate = {}) {
        // Creation and the waits run inside the dialog's run, so the link is a child of a dialog
        // that is already up.
        RunDialog(m_dialog, [&] {
            if (beforeCreate) {
                beforeCreate();
            }
            // Created with control id 0. The layout and the base font are set after Create, in the
            // same order the dialogs use.
            ASSERT_TRUE(
                m_link.Create(nullptr, text, WS_CHILD | WS_VISIBLE, kLinkRect, &m_dialog, 0));
            m_link.SetLayout(3, 0);
            m_link.SetBaseFont(m_dialog.GetFont(), FALSE);
            // The text and bitmap rectangles the tests read are checked only after a paint, so
            // nothing is measured before the first one.
            ASSERT_TRUE(WaitFor([&] { return m_link.paints > 0; }));
            // A window system may expose the new window again a moment later.
            for (int settled = -1; settled != m_link.paints;) {
                settled = m_link.paints;
                QTest::qWait(20);
            }
            body();
        });
    }

    QWindow* Window() const { return m_dialog.widget()->windowHandle(); }
    // QTest sends pointer events to the top-level window, so link coordinates are mapped into the
    // dialog. The event then reaches the link through the window, as a real pointer's would.
    QPoint InWindow(CPoint point) const {
        return m_link.widget()->mapTo(m_dialog.widget(), QPoint(point.x, point.y));
    }
    void MoveTo(CPoint point) const { QTest::mouseMove(Window(), InWindow(point)); }
    void Click(Qt::MouseButton button, CPoint point) const {
        QTest::mouseClick(Window(), button, {}, InWindow(point));
    }
    // A point over the text; each call gives another, as a move to where the pointer already
    // is never arrives.
    CPoint OverText() {
        // m_nudge cycles 1, 2, 3, 4, 0, giving x offsets of -1, 0, +1, +2, -2 from the text's
        // centre. Two calls in a row always differ, and each point stays within 2 pixels of the
        // centre.
        m_nudge = (m_nudge + 1) % 5;
        return {(m_link.m_rcText.left + m_link.m_rcText.right) / 2 + m_nudge - 2,
                (m_link.m_rcText.top + m_link.m_rcText.bottom) / 2};
    }
    // The link as it shows on the dialog.
    QImage Shown() const {
        // Converting to RGB32 makes pixel() return opaque 0xFFrrggbb values, so they compare
        // directly with kBlue and QColor::rgb().
        return m_dialog.widget()
            ->grab(QRect(kLinkRect.left, kLinkRect.top, kLinkRect.Width(), kLinkRect.Height()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The about-box template gives a real dialog with its own font and colours to host the link.
    CDialog m_dialog{IDD_ABOUTBOX};
    TestableLinkLabel m_link;
    int m_nudge = 0;
};

// The strongly inked pixels of the letters: the text is smoothed, so few pixels take its exact
// colour, but navy letters over a light background keep blue low where red is low, and blue
// letters keep it at the top.
struct Ink {
    // Starts at no pixels with an inverted range, so an image without ink gives leastBlue 255 and
    // mostBlue 0. The tests check the pixel count before they read the blue range.
    int pixels = 0;
    int leastBlue = 255;
    int mostBlue = 0;
};

Ink StrongInk(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Low red and low green keeps dark and blue pixels and leaves out the light
            // background. Navy (0, 0, 128) counts with blue 128, pure blue counts with 255, and a
            // light grey such as (240, 240, 240) is skipped.
            if (colour.red() < 100 && colour.green() < 100) {
                ++ink.pixels;
                ink.leastBlue = std::min(ink.leastBlue, colour.blue());
                ink.mostBlue = std::max(ink.mostBlue, colour.blue());
            }
        }
    }
    return ink;
}

struct MailCase {
    const char* name;
    const char* text;
    const char* target;
    const char* opened;
};

TEST_F(LinkLabelTest, OpensItsTextOrTargetWithTheMailRule) {
    // Text with an @ gets a mailto: prefix unless it already starts with lowercase mailto:, so
    // MAILTO: is prefixed again. A non-empty target is opened as it stands, even with an @, and
    // the text is then ignored.
    const MailCase cases[] = {
        {"web address", "https://www.thesaurus.com", "", "https://www.thesaurus.com"},
        {"mail address", "help@letterloom.org", "", "mailto:help@letterloom.org"},
        {"already mailto", "mailto:help@letterloom.org", "", "mailto:help@letterloom.org"},
        {"capital prefix", "MAILTO:a@b.org", "", "mailto:MAILTO:a@b.org"},
        {"shorter than the prefix", "a@b", "", "mailto:a@b"},
        {"at sign anywhere", "http://user@host", "", "mailto:http://user@host"},
        {"target with at sign", "ignored@text", "http://me@host", "http://me@host"},
        {"target, text unread", "", "https://letterloom.org/", "https://letterloom.org/"},
    };
    // One link serves every case; its text and target are both set anew each time, so an empty
    // target clears the one before.
    WithLink("x", [&] {
        for (const MailCase& c : cases) {
            OpenedLinks().clear();
            m_link.SetWindowText(c.text);
            m_link.m_strTarget = c.target;
            m_link.OpenLink();
            // Each case must open exactly one link, with the verb "open".
            EXPECT_EQ(OpenedLinks(), (std::vector<OpenedLink>{{"open", c.opened}})) << c.name;
        }
    });
}

// One pointer action and the state expected right after it: hover flag, repaints caused, links
// opened and whether the link holds the capture.
struct PointerStep {
    const char* name;
    enum { Move, Left, Right, Double } action; // clicks land where the pointer is
    enum { Neither, Text, Outside } where;     // where a move goes
    bool hovering;
    int repaints;
    int opened;
    bool captured;
};

TEST_F(LinkLabelTest, PointerTrackingFollowsTheHoverStates) {
    using S = PointerStep;
    // A click clears the hover but keeps the capture, so the next move over the text is a change
    // and repaints. Leaving after a click repaints nothing, because there is no hover left to
    // undo.
    const PointerStep steps[] = {
        {"into the window, off the text", S::Move, S::Neither, false, 0, 0, false},
        {"onto the text", S::Move, S::Text, true, 1, 0, true},
        {"along the text", S::Move, S::Text, true, 0, 0, true},
        {"left click opens once", S::Left, S::Text, false, 0, 1, true},
        {"a move over the text is a change", S::Move, S::Text, true, 1, 0, true},
        {"leaving repaints", S::Move, S::Outside, false, 1, 0, false},
        {"back into the window, off the text", S::Move, S::Neither, false, 0, 0, false},
        {"a click off the text opens nothing", S::Left, S::Neither, false, 0, 0, false},
        {"back onto the text", S::Move, S::Text, true, 1, 0, true},
        {"left click", S::Left, S::Text, false, 0, 1, true},
        {"leaving after a click repaints nothing", S::Move, S::Outside, false, 0, 0, false},
        {"onto the text again", S::Move, S::Text, true, 1, 0, true},
        {"right click opens nothing", S::Right, S::Text, false, 0, 0, true},
        {"onto the text once more", S::Move, S::Text, true, 1, 0, true},
        {"a double click opens once", S::Double, S::Text, false, 0, 1, true},
    };
    WithLink("https://www.thesaurus.com", [&] {
        // A point inside the link's window but off its text, moved one pixel right on each move so
        // every move arrives.
        CPoint neither{2, 2};
        ASSERT_FALSE(m_link.m_rcText.PtInRect(neither));
        // 20 pixels above the link's window, level with the text, so the pointer leaves the window
        // entirely.
        const CPoint outside{OverText().x, -20};
        CPoint pointer;
        for (const PointerStep& step : steps) {
            // Paints are counted per step, so the table's repaint figures are the paints each step
            // alone causes.
            const int paintsBefore = m_link.paints;
            OpenedLinks().clear();
            switch (step.action) {
            case S::Move:
                pointer = step.where == S::Text      ? OverText()
                          : step.where == S::Neither ? neither
                                                     : outside;
                ++neither.x; // a move to where the pointer already is never arrives
                MoveTo(pointer);
                break;
            case S::Left:
                Click(Qt::LeftButton, pointer);
                break;
            case S::Right:
                Click(Qt::RightButton, pointer);
                break;
            case S::Double:
                QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(pointer));
                break;
            }
            EXPECT_EQ(m_link.m_bHover != FALSE, step.hovering) << step.name;
            EXPECT_EQ(m_link.paints - paintsBefore, step.repaints) << step.name;
            EXPECT_EQ(static_cast<int>(OpenedLinks().size()), step.opened) << step.name;
            EXPECT_EQ(CWnd::GetCapture() == &m_link, step.captured) << step.name;
        }
        // The table has exactly one right-click step, and the link counts it in rightClicks even
        // though it opens nothing.
        EXPECT_EQ(m_link.rightClicks, 1);
        EXPECT_TRUE(m_dialog.widget()->isVisible()) << "a click on a link leaves its dialog open";
        // Ends over the window but off the text, which releases the capture, as the teardown
        // requires.
        MoveTo(neither);
    });
}

TEST_F(LinkLabelTest, HandCursorWhileHoveringArrowElsewhere) {
    WithLink("https://www.thesaurus.com", [&] {
        // The cursor is built by the time the link has painted. It is a 32-wide grid of characters
        // in which 't' marks transparent cells.
        ASSERT_NE(m_link.m_hCursor, nullptr);
        EXPECT_EQ(m_link.m_hCursor->width, 32);
        EXPECT_EQ(m_link.m_hCursor->height, 32);
        EXPECT_EQ(m_link.m_hCursor->hotSpot, (CPoint{8, 1}));
        const std::vector<std::string>& pixels = m_link.m_hCursor->pixels;
        EXPECT_EQ(pixels[0], "ttttbbtttttttttt" + std::string(16, 't')) << "the finger's tip";
        EXPECT_EQ(pixels[1].substr(0, 8), "tttbwwbt");
        // Only the top-left 16 by 16 cells are drawn. In rows 0 to 15, columns 16 to 31 must be
        // transparent, and rows 16 to 31 must be transparent throughout.
        for (std::size_t row = 0; row < 32; ++row) {
            const std::string transparent = row < 16 ? pixels[row].substr(16) : pixels[row];
            EXPECT_EQ(transparent.find_first_not_of('t'), std::string::npos) << row;
        }

        MoveTo(OverText());
        // Once hovering, the link shows its own bitmap cursor, with the same hot spot as the built
        // one.
        EXPECT_EQ(m_link.widget()->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(m_link.widget()->cursor().hotSpot(), QPoint(8, 1));
        // The move that leaves releases the capture; the system chooses the class cursor again
        // from the next move on.
        MoveTo({2, 2});
        MoveTo({3, 3});
        // Only the second move shows the arrow, because the first move still reached the capturing
        // link.
        EXPECT_EQ(m_link.widget()->cursor().shape(), Qt::ArrowCursor);
    });
}

TEST_F(LinkLabelTest, CursorFollowsTheSystemCursorSize) {
    struct SizeCase {
        int systemSize;
        int cursorSize; // 0: none built
        CPoint hotSpot;
    };
    // At system size 16 a 16-wide cursor is built with hot spot (4, 0) and the same first row as
    // the 32-wide one. At 24, no cursor is built at all.
    for (const SizeCase c : {SizeCase{16, 16, {4, 0}}, SizeCase{24, 0, {}}}) {
        AfxSetSystemMetricForTesting(SM_CXCURSOR, c.systemSize);
        // A local link and dialog are used because the metric has to be set before Create, where
        // the cursor is built; the fixture's link would already exist.
        TestableLinkLabel link;
        CDialog dialog(IDD_ABOUTBOX);
        RunDialog(dialog, [&] {
            ASSERT_TRUE(link.Create(nullptr, "x", WS_CHILD | WS_VISIBLE, kLinkRect, &dialog, 0));
            if (c.cursorSize == 0) {
                EXPECT_EQ(link.m_hCursor, nullptr) << c.systemSize;
                return;
            }
            ASSERT_NE(link.m_hCursor, nullptr) << c.systemSize;
            EXPECT_EQ(link.m_hCursor->width, c.cursorSize);
            EXPECT_EQ(link.m_hCursor->hotSpot, c.hotSpot);
            EXPECT_EQ(link.m_hCursor->pixels[0], "ttttbbtttttttttt");
        });
    }
}

TEST_F(LinkLabelTest, PaintsNavyThenBlueUnderlinedOnTheAdoptedBackground) {
    WithLink("https://www.thesaurus.com", [&] {
        const QColor dialogColour = m_dialog.widget()->palette().color(QPalette::Window);
        // The background is taken from the dialog's window colour when the link is created.
        EXPECT_EQ(m_link.m_crBackground, ColorRefOf(dialogColour));

        QImage shown = Shown();
        const Ink navy = StrongInk(shown);
        EXPECT_GT(navy.pixels, 20);
        // Navy letters keep every strongly inked pixel at blue 200 or less.
        EXPECT_LE(navy.mostBlue, 200) << "navy letters";

        MoveTo(OverText());
        shown = Shown();
        const Ink blue = StrongInk(shown);
        EXPECT_GT(blue.pixels, 20);
        // Under the pointer the letters turn blue, so every strongly inked pixel has blue 235 or
        // more.
        EXPECT_GE(blue.leastBlue, 235) << "blue letters";
        // The underline: a row below the letters that is blue across most of the text.
        const CRect text = m_link.m_rcText;
        // Counts the exact-blue pixels in each row of the text rectangle. A row with over 90% of
        // the text's width in blue, for example more than 135 of 150 pixels, can only be the
        // underline.
        int longestBlueRow = 0;
        for (int y = text.top; y < text.bottom; ++y) {
            int run = 0;
            for (int x = text.left; x < text.right; ++x) {
                run += shown.pixel(x, y) == kBlue ? 1 : 0;
            }
            longestBlueRow = std::max(longestBlueRow, run);
        }
        EXPECT_GT(longestBlueRow, text.Width() * 9 / 10);
        // Moves off the text before the palette change, so the grab below shows the link without
        // hover.
        MoveTo({2, 2});

        // The colour was adopted once: a later change of the dialog's colour is not followed.
        QPalette red = m_dialog.widget()->palette();
        red.setColor(QPalette::Window, Qt::red);
        m_dialog.widget()->setPalette(red);
        shown = Shown();
        // Both corners keep the first colour after the dialog turns red, so painting uses the
        // stored m_crBackground and does not read the palette again.
        EXPECT_EQ(shown.pixel(0, 0), dialogColour.rgb());
        EXPECT_EQ(shown.pixel(kLinkRect.Width() - 1, kLinkRect.Height() - 1), dialogColour.rgb());
    });
}

// On a dark desktop the navy and blue would hardly show: the link paints them lighter, until
// they read at 4.5:1 or more against the face behind them; the strongest ink shows it.
TEST_F(LinkLabelTest, StaysReadableOnADarkPalette) {
    // The light palette is kept so it can be restored at the end; the application palette outlives
    // this test.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    // Set before the dialog and link are created, so both start on the dark face.
    QApplication::setPalette(dark);
    WithLink("https://www.thesaurus.com", [&] {
        const COLORREF face = RGB(0x2b, 0x2b, 0x2b);
        const auto strongest = [&](const QImage& image) {
            // A contrast ratio is never below 1, so 1 is the starting floor. The test passes if
            // any one pixel reaches 4.5.
            double best = 1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    best = std::max(best, ContrastRatio(RGB(static_cast<BYTE>(c.red()),
                                                            static_cast<BYTE>(c.green()),
                                                            static_cast<BYTE>(c.blue())),
                                                        face));
                }
            }
            return best;
        };
        EXPECT_GE(strongest(Shown()), 4.5) << "the navy link";
        MoveTo(OverText());
        EXPECT_GE(strongest(Shown()), 4.5) << "the blue link under the pointer";
        MoveTo({2, 2});
    });
    QApplication::setPalette(light);
}

TEST_F(LinkLabelTest, TextBackgroundOnlyWhenTheTextStandsApartFromTheBitmap) {
    struct PlacementCase {
        int placement;
        bool filled;
    };
    const QRgb yellow = QColor(Qt::yellow).rgb();
    WithLink("Weave", [&] {
        // Yellow is set after creation, so the first paint had no text background; the fill comes
        // from the repaints that each layout change causes.
        m_link.m_crTextBackground = RGB(255, 255, 0);
        // The test expects yellow at the top centre of the text's cell only for placements 5 and
        // 1, and not for 3, 2 or 4.
        for (const PlacementCase c :
             {PlacementCase{5, true}, PlacementCase{1, true}, PlacementCase{3, false},
              PlacementCase{2, false}, PlacementCase{4, false}}) {
            m_link.SetLayout(c.placement, 1);
            const QImage shown = Shown();
            const CRect text = m_link.m_rcText;
            // The top row of the text's cell, above its letters.
            EXPECT_EQ(shown.pixel((text.left + text.right) / 2, text.top) == yellow, c.filled)
                << c.placement;
        }
    });
}

TEST_F(LinkLabelTest, WithoutTextShowsClickHereOnTwoLines) {
    WithLink("", [&] {
        // An empty caption is replaced by the default text in the window text itself, not only in
        // what is painted.
        EXPECT_EQ(m_link.GetWindowText(), CLinkLabel::kDefaultText);
        const int lineHeight = QFontMetrics(m_dialog.widget()->font()).height();
        // The default text is laid out on two lines of the dialog font.
        EXPECT_EQ(m_link.m_rcText.Height(), 2 * lineHeight);
        // left + right equals the link's width of 200 when the text's centre sits at x = 100, the
        // middle of the link.
        EXPECT_EQ(m_link.m_rcText.left + m_link.m_rcText.right, kLinkRect.Width() - 1 + 1)
            << "centred";
    });
}

TEST_F(LinkLabelTest, BitmapBelowTheTextGetsAFrameWhileHovering) {
    QTemporaryDir folder;
    const QString file = folder.filePath("tile.bmp");
    // A 32 by 12 solid yellow tile, written as a BMP into a folder that is removed with the test.
    QImage tile(32, 12, QImage::Format_RGB32);
    tile.fill(Qt::yellow);
    ASSERT_TRUE(tile.save(file, "BMP"));

    WithLink("Tile", [&] {
        m_link.m_strBitmapFile = file.toStdString();
        // The bitmap file is set before SetLayout, so the new layout measures the tile.
        m_link.SetLayout(5, 1);
        EXPECT_EQ(m_link.m_rcBitmap.Width(), 32);
        EXPECT_EQ(m_link.m_rcBitmap.Height(), 12);
        EXPECT_EQ(m_link.m_rcText.top, m_link.m_rcBitmap.bottom) << "text below the bitmap";
        // With a bitmap, the text cell is at least 48 pixels wide even for a short word such as
        // "Tile".
        EXPECT_GE(m_link.m_rcText.Width(), 48) << "the starting width with a bitmap";

        const CRect bitmap = m_link.m_rcBitmap;
        EXPECT_EQ(Shown().pixel(bitmap.left, bitmap.top), QColor(Qt::yellow).rgb());
        MoveTo({bitmap.left + 5, bitmap.top + 5});
        EXPECT_TRUE(m_link.m_bHover != FALSE) << "the bitmap counts for hovering";
        const QImage shown = Shown();
        // The corners are blue while one pixel inside is still yellow, so the hover frame is one
        // pixel wide over the bitmap's edge. right - 1 and bottom - 1 are the last pixels inside
        // the exclusive rectangle.
        EXPECT_EQ(shown.pixel(bitmap.left, bitmap.top), kBlue);
        EXPECT_EQ(shown.pixel(bitmap.right - 1, bitmap.bottom - 1), kBlue);
        EXPECT_EQ(shown.pixel(bitmap.left + 1, bitmap.top + 1), QColor(Qt::yellow).rgb());
        MoveTo({2, 2});

        m_link.m_strBitmapFile = folder.filePath("missing.bmp").toStdString();
        // Forces a synchronous repaint, so the layout reads the missing file before the check.
        m_link.InvalidateRect(nullptr);
        m_link.UpdateWindow();
        EXPECT_TRUE(m_link.m_rcBitmap.IsRectEmpty()) << "a missing bitmap is no bitmap";
    });
}

TEST_F(LinkLabelTest, LayoutAndFontSetBeforeTheWindowExistAreStoredForTheFirstPaint) {
    TestableLinkLabel link;
    CFont font;
    LOGFONT big;
    big.lfHeight = -20;
    big.lfFaceName = "Liberation Sans";
    font.CreateFontIndirect(&big);
    // With no window yet, the layout and font are only stored, and the font is kept by pointer, so
    // it must stay alive while the link paints.
    link.SetLayout(3, 2);
    link.SetBaseFont(&font, FALSE);
    EXPECT_EQ(link.m_nPlacement, 3);
    EXPECT_EQ(link.m_nAlignment, 2);
    EXPECT_EQ(link.m_pBaseFont, &font);
    EXPECT_FALSE(link.IsAttached());

    CDialog dialog(IDD_ABOUTBOX);
    RunDialog(dialog, [&] {
        ASSERT_TRUE(link.Create(nullptr, "Big", WS_CHILD | WS_VISIBLE, kLinkRect, &dialog, 0));
        ASSERT_TRUE(WaitFor([&] { return link.paints > 0; }));
        // The first paint uses the stored font: the text is one line of that font's height, not
        // the dialog's.
        EXPECT_EQ(link.m_rcText.Height(), QFontMetrics(font.qfont()).height());
    });
}

} // namespace
