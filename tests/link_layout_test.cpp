// The link control's layout arithmetic and DrawText's line breaking, from measured sizes.

#include "base/text_lines.h"
#include "link_model/link_layout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// One layout: the bitmap's size if there is one, the text's measured size, the placement and
// alignment codes, the client size, and the two boxes expected after positioning; bitmapBox stays
// empty where there is no bitmap, since only its emptiness is checked then.
struct LayoutCase {
    const char* name;
    std::optional<CSize> bitmap;
    CSize text; // as measured
    int placement;
    int alignment;
    CSize client;
    CRect textBox;
    CRect bitmapBox;
};

// In the centred bitmap-above case (placement 5), the content box is 60 wide and 32 + 13 = 45
// high. Centred in 100 x 50, it starts at left 20 and top 2, so the 32-wide bitmap sits at 20 +
// (60 - 32) / 2 = 34, from 2 to 34, and the text runs from 34 to 47. Text taller than its bitmap
// goes above it: centred, (6 - 13) / 2 truncates to -3; at the bottom, 6 - 13 gives -7.
TEST(LinkLayout, WorkedExamplesPlaceBothBoxes) {
    // clang-format off
    const LayoutCase cases[] = {
        {"text alone, centred", std::nullopt, {60, 13}, 3, 0, {100, 20}, {20, 3, 80, 16}, {}},
        {"text wider than the control, cut on both sides", std::nullopt, {60, 13}, 3, 0,
         {40, 20}, {-10, 3, 50, 16}, {}},
        {"bitmap above the text, centred", CSize{32, 32}, {60, 13}, 5, 1, {100, 50},
         {20, 34, 80, 47}, {34, 2, 66, 34}},
        {"text above the bitmap, right-aligned in the minimum width", CSize{20, 20}, {30, 13}, 1,
         2, {48, 33}, {0, 0, 48, 13}, {28, 13, 48, 33}},
        {"text taller than the bitmap, centred on it, moves up", CSize{20, 6}, {30, 13}, 3, 0,
         {48, 13}, {0, -3, 48, 10}, {0, 0, 20, 6}},
        {"text at the bitmap's bottom, moved up by the difference", CSize{20, 6}, {30, 13}, 4, 0,
         {48, 13}, {0, -7, 48, 6}, {0, 0, 20, 6}},
        {"text over the bitmap's top", CSize{20, 20}, {30, 13}, 2, 1, {48, 20},
         {0, 0, 48, 13}, {14, 0, 34, 20}},
        {"bitmap alone still lays out the text box", CSize{64, 20}, {30, 13}, 0, 1, {64, 20},
         {0, 0, 64, 13}, {0, 0, 64, 20}},
        {"no bitmap: alignment cannot move the text", std::nullopt, {60, 13}, 3, 2, {100, 20},
         {20, 3, 80, 16}, {}},
    };
    // clang-format on
    for (const LayoutCase& c : cases) {
        // The callback grows the box it is handed from its top-left corner to the case's measured
        // text size, so the layout sees only these numbers.
        LinkBoxes boxes = MeasureLinkBoxes(c.bitmap, c.placement, [&](CRect& box) {
            box.right = box.left + c.text.cx;
            box.bottom = box.top + c.text.cy;
        });
        // PositionLinkBoxes moves the boxes in place; with a bitmap, the expected text boxes span
        // the whole laid-out width, 48 or 64, not just the 30 measured pixels.
        PositionLinkBoxes(boxes, c.bitmap.has_value(), c.placement, c.alignment, c.client);
        EXPECT_EQ(boxes.text, c.textBox) << c.name;
        if (c.bitmap.has_value()) {
            EXPECT_EQ(boxes.bitmap, c.bitmapBox) << c.name;
        } else {
            EXPECT_TRUE(boxes.bitmap.IsRectEmpty()) << c.name;
        }
    }
}

// With a 32-wide bitmap, the box handed to measuring starts 48 wide and 1 high. The content box
// then takes the wider of text and bitmap, 60, and their heights added, 45.
TEST(LinkLayout, ContentBoxBeforeCentring) {
    const LinkBoxes boxes = MeasureLinkBoxes(CSize{32, 32}, 5, [](CRect& box) {
        EXPECT_EQ(box, (CRect{0, 0, 48, 1})) << "the starting width with a bitmap";
        box.right = box.left + 60;
        box.bottom = box.top + 13;
    });
    EXPECT_EQ(boxes.content, (CRect{0, 0, 60, 45}));
    EXPECT_EQ(LinkStartingWidth(std::nullopt), 1);
    EXPECT_EQ(LinkStartingWidth(CSize{64, 8}), 64);
}

// Every character 6 pixels wide.
int Measure(std::string_view text) {
    // Counting bytes keeps widths simple: "one two" is 42 pixels and fits 50, while "one two
    // three" is 78 and does not.
    return static_cast<int>(text.size()) * 6;
}

struct LinesCase {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

TEST(TextLines, WordBreakPutsWordsOnLinesThatFit) {
    const LinesCase cases[] = {
        {"a box one pixel wide puts each word on its own line", "Click here", 1, {"Click", "here"}},
        {"wide enough for both", "Click here", 60, {"Click here"}},
        {"breaks where the next word would pass", "one two three", 50, {"one two", "three"}},
        {"a word wider than the box stands alone",
         "crosswords are fun",
         30,
         {"crosswords", "are", "fun"}},
        {"spaces at a break are dropped", "  one   two  ", 24, {"one", "two"}},
        {"line breaks end lines", "one\r\ntwo\nthree", 1000, {"one", "two", "three"}},
        {"an ampersand is a character", "Tom & Jerry", 1000, {"Tom & Jerry"}},
    };
    for (const LinesCase& c : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : BreakTextLines(c.text, c.width, Measure)) {
            lines.emplace_back(line.text);
            // Each line reports the width the measure gives its own text, so spaces dropped at a
            // break add nothing.
            EXPECT_EQ(line.width, Measure(line.text)) << c.name;
        }
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

} // namespace
