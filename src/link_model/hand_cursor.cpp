#include "link_model/hand_cursor.h"

namespace {

// The picture, 16 by 16: two bytes a row, the leftmost pixel in the most significant bit.
constexpr std::array<unsigned char, 32> kHandAnd = {
    0xF3, 0xFF, 0xE1, 0xFF, 0xE1, 0xFF, 0xE1, 0xFF, 0xE1, 0xFF, 0xE0, 0x7F, 0xC0, 0x0F, 0x80, 0x03,
    0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x80, 0x01, 0xC0, 0x01,
};
constexpr std::array<unsigned char, 32> kHandXor = {
    0x00, 0x00, 0x0C, 0x00, 0x0C, 0x00, 0x0C, 0x00, 0x0C, 0x00, 0x0C, 0x00, 0x0D, 0x80, 0x2D, 0xB0,
    0x6F, 0xF4, 0x6F, 0xFC, 0x6F, 0xFE, 0x6F, 0xFE, 0x7F, 0xFE, 0x3F, 0xFE, 0x3F, 0xFC, 0x1F, 0xFC,
};

// The picture in the top-left corner of a larger cursor, the rest transparent.
constexpr HandCursorPlanes Widened(int size, CPoint hotSpot) {
    HandCursorPlanes planes{size, hotSpot, {}, {}};
    const auto rows = static_cast<std::size_t>(size);
    const std::size_t rowBytes = rows / 8;
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < rowBytes; ++column) {
            const bool picture = row < 16 && column < 2;
            const std::size_t at = row * rowBytes + column;
            const std::size_t from = row * 2 + column;
            planes.andPlane[at] = picture ? kHandAnd[from] : 0xFF;
            planes.xorPlane[at] = picture ? kHandXor[from] : 0x00;
        }
    }
    return planes;
}

constexpr HandCursorPlanes kHand16 = Widened(16, {4, 0});
// The same picture, but the hot spot moves: (8, 1) in the large form.
constexpr HandCursorPlanes kHand32 = Widened(32, {8, 1});

} // namespace

const HandCursorPlanes* FindHandCursorPlanes(int size) {
    switch (size) {
    case 16:
        return &kHand16;
    case 32:
        return &kHand32;
    default:
        return nullptr;
    }
}
