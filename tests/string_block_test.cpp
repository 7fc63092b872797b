/*
 * Checks that StringBlock gives back every string added, byte for byte and in order, whatever its
 * length and however it falls across the block's pieces, and that a copy shares the original's
 * text until either one adds or clears.
 */
#include "base/string_block.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Reads the block back through size() and operator[], so that a whole block compares against a
// vector.
std::vector<std::string> Strings(const StringBlock& block) {
    std::vector<std::string> strings;
    for (std::size_t i = 0; i < block.size(); ++i) {
        strings.emplace_back(block[i]);
    }
    return strings;
}

TEST(StringBlock, HoldsEveryStringAcrossPiecesWhateverItsLength) {
    // Empty strings, strings that fill a piece to its last byte, and strings longer than one.
    const std::size_t piece = std::size_t{1} << 20;
    // With a piece of 1 << 20 bytes, the 8 bytes of "CAT DOG " plus piece - 8 'A's end exactly on
    // a piece's last byte; the 'C' string spans more than three pieces, and "F\0G" checks an
    // embedded NUL.
    const std::vector<std::string> strings = {
        "",
        "CAT DOG ",
        std::string(piece - 8, 'A'),
        "B",
        "",
        std::string(3 * piece + 5, 'C'),
        "D",
        std::string(piece, 'E'),
        std::string("F\0G", 3),
    };
    StringBlock block;
    for (const std::string& text : strings) {
        block.Add(text);
    }
    EXPECT_EQ(Strings(block), strings);
}

TEST(StringBlock, CopiesShareTheTextUntilOneOfThemChanges) {
    StringBlock block;
    block.Add("CAT");
    StringBlock copy = block;
    EXPECT_EQ(copy[0].data(), block[0].data()); // one text for both
    copy.Add("DOG");
    block.Add("EMU");
    EXPECT_EQ(Strings(block), (std::vector<std::string>{"CAT", "EMU"}));
    EXPECT_EQ(Strings(copy), (std::vector<std::string>{"CAT", "DOG"}));
    // Clearing the original must leave the copy's strings intact, since they shared the same text.
    block.Clear();
    EXPECT_TRUE(block.empty());
    EXPECT_EQ(Strings(copy), (std::vector<std::string>{"CAT", "DOG"}));
}

} // namespace
