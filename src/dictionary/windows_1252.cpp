/*
 * Maps between Unicode and Windows-1252 through one 32-slot table for the bytes 0x80 to 0x9F.
 * Every other byte below 0x100 is the code point of the same number, so both directions share the
 * table and round-trip.
 */
#include "dictionary/windows_1252.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; a zero marks a byte that stands for itself.
constexpr std::array<char16_t, 32> kHighControlBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

char UnicodeToWindows1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i) {
        const char16_t mapped = kHighControlBlock[i];
        // A zero slot at index i maps code point 0x80 + i to its own byte, matching
        // Windows1252ToUnicode. A code point of 0x80 to 0x9F whose slot holds another value has no
        // byte and falls through to '?'.
        if (mapped == codePoint || (mapped == 0 && codePoint == 0x80 + i)) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

std::string Utf16LeToWindows1252(std::string_view utf16LeBytes) {
    std::string result;
    result.reserve(utf16LeBytes.size() / 2);
    // The test i + 1 < size drops a trailing odd byte.
    for (std::size_t i = 0; i + 1 < utf16LeBytes.size(); i += 2) {
        const auto unit =
            static_cast<char16_t>(static_cast<std::uint8_t>(utf16LeBytes[i]) |
                                  static_cast<std::uint8_t>(utf16LeBytes[i + 1]) << 8);
        if (unit == 0) {
            break;
        }
        const bool highSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
        if (highSurrogate && i + 3 < utf16LeBytes.size()) {
            const auto next = static_cast<std::uint8_t>(utf16LeBytes[i + 3]);
            // Only the high byte of the next unit is checked for a low surrogate. That unit is
            // skipped, so the pair yields one '?' from the high surrogate.
            if (next >= 0xDC && next <= 0xDF) {
                i += 2;
            }
        }
        result += UnicodeToWindows1252(unit);
    }
    return result;
}

char32_t Windows1252ToUnicode(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) {
        return byte;
    }
    const char16_t mapped = kHighControlBlock[byte - 0x80U];
    return mapped == 0 ? char32_t{byte} : char32_t{mapped};
}
