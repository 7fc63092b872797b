/*
 * Checks that OrderedLines writes ranked lines to a file sorted by rank and then by the given line
 * order, with the same result whether it holds them in memory or spills chunks of chunkBytes. It
 * also checks that lines said to arrive in order are written as they come. Written drives an
 * OrderedLines over a temporary file, calling Add for each line and then Finish, and reads back
 * what it wrote. Joined builds the expected text by sorting a copy by rank and then bytes, ending
 * each line with a newline.
 */
#include "base/ordered_lines.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

bool ByteOrder(std::string_view a, std::string_view b) {
    return a < b;
}

struct Ranked {
    std::uint8_t rank;
    std::string line;
};

// What the lines make on a file, read back.
std::string Written(const std::vector<Ranked>& lines, bool arriveInOrder, std::size_t chunkBytes,
                    std::size_t* spills = nullptr) {
    std::FILE* out = std::tmpfile();
    OrderedLines ordered(out, ByteOrder, arriveInOrder, chunkBytes);
    for (const Ranked& line : lines) {
        ordered.Add(line.line, line.rank);
    }
    EXPECT_TRUE(ordered.Finish());
    EXPECT_EQ(ordered.Count(), lines.size());
    if (spills != nullptr) {
        *spills = ordered.Spills();
    }
    // After Finish the file position stands at the end, so ftell gives the bytes written; the
    // rewind is needed before reading them back.
    std::string text(static_cast<std::size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), out), text.size());
    std::fclose(out);
    return text;
}

std::string Joined(std::vector<Ranked> lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const Ranked& a, const Ranked& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.line < b.line;
    });
    std::string text;
    for (const Ranked& line : lines) {
        text += line.line + '\n';
    }
    return text;
}

TEST(OrderedLines, SortsByRankThenLineWhetherHeldInMemoryOrSpilled) {
    std::mt19937 random(7);
    std::vector<Ranked> lines;
    for (int i = 0; i < 5000; ++i) {
        std::string line;
        for (std::size_t n = random() % 12; n > 0; --n) {
            // The literal holds six bytes, so random() % 6 can pick its embedded NUL as well as
            // the newline.
            line += static_cast<char>("ABC \n\0"[random() % 6]); // newlines and NULs are bytes too
        }
        lines.push_back({static_cast<std::uint8_t>(random() % 3), line});
    }
    std::size_t spills = 0;
    // A 1 MiB chunk holds all 5000 short lines without spilling, while a 4096-byte chunk must
    // spill more than ten times; both must give the same text.
    EXPECT_EQ(Written(lines, false, std::size_t{1} << 20, &spills), Joined(lines));
    EXPECT_EQ(spills, 0U);
    EXPECT_EQ(Written(lines, false, 4096, &spills), Joined(lines));
    EXPECT_GT(spills, 10U);
}

TEST(OrderedLines, LinesInOrderGoStraightOutTheFirstAtOnce) {
    std::FILE* out = std::tmpfile();
    OrderedLines ordered(out, ByteOrder, true);
    ordered.Add("CAT DOG");
    // Seven bytes and a newline make 8.
    EXPECT_EQ(std::ftell(out), 8); // seen before the next line comes
    ordered.Add("COT");
    EXPECT_TRUE(ordered.Finish());
    // "COT" and its newline bring the total to 12.
    EXPECT_EQ(std::ftell(out), 12);
    std::fclose(out);
}

} // namespace
