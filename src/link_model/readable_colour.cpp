/*
 * Measures contrast with the accessibility guidelines' luminance formula. When a text colour falls
 * short of the target, it is blended toward white or black in 64 even steps, and the first blend
 * that reads is returned. If no blend reads, the last step is returned, which is pure white or
 * pure black, even if it is still short.
 */
#include "link_model/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {

// The contrast ratio text must reach to count as readable.
constexpr double kReadable = 4.5;

// Converts one 0–255 channel to linear light: a straight scale below the small threshold, a power
// curve above it.
double Channel(BYTE value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance, as the accessibility guidelines define it.
double Luminance(COLORREF colour) {
    return 0.2126 * Channel(GetRValue(colour)) + 0.7152 * Channel(GetGValue(colour)) +
           0.0722 * Channel(GetBValue(colour));
}

// Blends in integer steps, truncating toward zero. From 100 toward 255 at step 32 of 64 this gives
// 100 + 155 * 32 / 64 = 177. At the last step it gives exactly to.
BYTE Mix(BYTE from, BYTE to, int step, int steps) {
    return static_cast<BYTE>(from + (to - from) * step / steps);
}

} // namespace

double ContrastRatio(COLORREF first, COLORREF second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    // The 0.05 added to each side keeps the ratio finite against black: white on black gives 1.05
    // / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

COLORREF ReadableOn(COLORREF text, COLORREF background) {
    text &= 0x00FFFFFF; // a palette-relative colour is read as the colour it names
    background &= 0x00FFFFFF;
    if (ContrastRatio(text, background) >= kReadable) {
        return text;
    }
    // A background whose luminance is below 0.18 counts as dark, so the text is lightened; any
    // other background darkens it.
    const BYTE toward = Luminance(background) < 0.18 ? 255 : 0;
    constexpr int kSteps = 64;
    COLORREF mixed = text;
    for (int step = 1; step <= kSteps; ++step) {
        mixed = RGB(Mix(GetRValue(text), toward, step, kSteps),
                    Mix(GetGValue(text), toward, step, kSteps),
                    Mix(GetBValue(text), toward, step, kSteps));
        if (ContrastRatio(mixed, background) >= kReadable) {
            break;
        }
    }
    return mixed;
}
