// The link's colours kept readable: unchanged where they read, lightened on a dark face.

#include "link_model/readable_colour.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadableColour, SpecifiedColoursStayOnLightFacesAndReadOnDarkOnes) {
    const COLORREF navy = RGB(0, 0, 128);
    const COLORREF blue = RGB(0, 0, 255);
    const struct {
        COLORREF text;
        COLORREF face;
        bool unchanged;
    } cases[] = {
        {navy, RGB(0xef, 0xef, 0xef), true},  {blue, RGB(0xff, 0xff, 0xff), true},
        {navy, RGB(0x2b, 0x2b, 0x2b), false}, {blue, RGB(0x1e, 0x1e, 0x1e), false},
        {RGB(0, 0, 0), RGB(0, 0, 0), false},  {RGB(0xff, 0xff, 0xff), RGB(0xf0, 0xf0, 0xf0), false},
    };
    for (const auto& c : cases) {
        const COLORREF shown = ReadableOn(c.text, c.face);
        EXPECT_GE(ContrastRatio(shown, c.face), 4.5) << std::hex << c.text << " on " << c.face;
        EXPECT_EQ(shown == c.text, c.unchanged) << std::hex << c.text << " on " << c.face;
    }
    // Lightened, a blue stays the bluest of its channels.
    const COLORREF lightNavy = ReadableOn(navy, RGB(0x2b, 0x2b, 0x2b));
    EXPECT_GT(GetBValue(lightNavy), GetRValue(lightNavy));
    EXPECT_DOUBLE_EQ(ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0);
}

} // namespace
