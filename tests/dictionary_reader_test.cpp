/*
 * Checks the word list decoder on in-memory bytes, with Decode wrapping a string in a
 * MemoryByteSource for DecodeWordList. Table-driven cases pair well-formed layouts with their
 * words, and damaged ones with the expected message and the words decoded before the failure.
 * Round-trip tests encode with EncodeWordList, check byte counts at the boundaries between the
 * short and long count and length forms, and check that decoding gives the same words back.
 */
#include "base/exceptions.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// Exceptions from DecodeWordList pass straight out, so only well-formed bytes belong here.
WordList Decode(const std::string& bytes) {
    MemoryByteSource source(bytes);
    WordList words;
    DecodeWordList(source, words);
    return words;
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    WordList words;
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

// The cases show the layout: a two-byte little-endian count, or FF FF and then four bytes; then
// for each word a one-byte length, FF and then two bytes, or FF FF FF and then four. FF FE FF
// before the length marks UTF-16 text whose length counts units. For example, TwoWords reads as
// count 02 00, then 03 CAT and 03 DOG. Wide text stops at a zero unit and is narrowed to
// Windows-1252, where a character with no byte, including a whole surrogate pair, becomes a single
// ?.
const DecodeCase kWellFormed[] = {
    {"EmptyList", "\x00\x00"s, {}},
    {"TwoWords",
     "\x02\x00\x03"
     "CAT\x03"
     "DOG"s,
     {"CAT", "DOG"}},
    {"Count32",
     "\xFF\xFF\x02\x00\x00\x00\x03"
     "CAT\x03"
     "DOG"s,
     {"CAT", "DOG"}},
    {"Length16",
     "\x01\x00\xFF\x03\x00"
     "CAT"s,
     {"CAT"}},
    {"Length32",
     "\x01\x00\xFF\xFF\xFF\x03\x00\x00\x00"
     "CAT"s,
     {"CAT"}},
    {"WideText",
     "\x01\x00\xFF\xFE\xFF\x03"
     "C\0A\0T\0"s,
     {"CAT"}},
    {"WideText16BitLength",
     "\x01\x00\xFF\xFE\xFF\xFF\x03\x00"
     "C\0A\0T\0"s,
     {"CAT"}},
    {"OneEmptyWord", "\x01\x00\x00"s, {""}},
    {"TrailingBytesIgnored",
     "\x01\x00\x03"
     "CATjunk\xFF"s,
     {"CAT"}},
    {"BytesKeptAsStored",
     "\x03\x00\x03"
     "cat\x03"
     "CAT\x04"
     "A\0 B"s,
     {"cat", "CAT", "A\0 B"s}},
    {"RepeatsKept",
     "\x02\x00\x01"
     "A\x01"
     "A"s,
     {"A", "A"}},
    {"WideEndsAtZeroUnit",
     "\x01\x00\xFF\xFE\xFF\x03"
     "C\0\0\0T\0"s,
     {"C"}},
    {"WideToWindows1252",
     "\x01\x00\xFF\xFE\xFF\x04\xE9\x00\xAC\x20\x3A\x04\x3D\xD8"s,
     {"\xE9\x80??"s}},
    {"WideSurrogatePairIsOneCharacter", "\x01\x00\xFF\xFE\xFF\x02\x3D\xD8\x00\xDE"s, {"?"}},
};

class WellFormedFile : public testing::TestWithParam<DecodeCase> {};

TEST_P(WellFormedFile, DecodesToTheStoredWords) {
    EXPECT_EQ(Decode(GetParam().bytes), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Layout, WellFormedFile, testing::ValuesIn(kWellFormed),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    std::string bytes;
    std::string message;
    WordList wordsReadBeforeFailure;
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

const std::string kEndOfFile = "An attempt was made to access an unnamed file past its end.";

// Huge counts and lengths fail only when the input runs out, not when storage is sized. A second
// FF FE FF marker in one word is reported as an invalid format instead.
const DamagedCase kDamaged[] = {
    {"EmptyFile", ""s, kEndOfFile, {}},
    {"HalfACount", "\x01"s, kEndOfFile, {}},
    {"CountLargerThanRecords",
     "\x03\x00\x03"
     "CAT\x03"
     "DOG"s,
     kEndOfFile,
     {"CAT", "DOG"}},
    {"LengthPastEnd",
     "\x02\x00\x03"
     "CAT\x05"
     "DO"s,
     kEndOfFile,
     {"CAT"}},
    {"Huge32BitCount",
     "\xFF\xFF\xFF\xFF\xFF\xFF\x01"
     "A"s,
     kEndOfFile,
     {"A"}},
    {"Huge32BitLength",
     "\x01\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
     "CAT"s,
     kEndOfFile,
     {}},
    {"HugeWideLength",
     "\x01\x00\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
     "C\0"s,
     kEndOfFile,
     {}},
    {"TruncatedLengthWord", "\x01\x00\xFF\x03"s, kEndOfFile, {}},
    {"TruncatedWideText",
     "\x01\x00\xFF\xFE\xFF\x03"
     "C\0A\0T"s,
     kEndOfFile,
     {}},
    {"SecondWideMarker",
     "\x01\x00\xFF\xFE\xFF\xFF\xFE\xFF\x03"
     "C\0A\0T\0"s,
     "an unnamed file has an invalid format.",
     {}},
};

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, FailsWithTheMessageAndKeepsTheWholeWordsRead) {
    const DamagedCase& damaged = GetParam();
    MemoryByteSource source(damaged.bytes);
    // This entry must be gone afterwards, which shows the list is cleared before decoding starts.
    WordList words{"left over from before"};
    try {
        DecodeWordList(source, words);
        FAIL() << "a damaged file decoded";
    } catch (const CException& failure) {
        EXPECT_EQ(failure.GetErrorMessage(), damaged.message);
        // Every damaged-data failure here carries the Stop icon, unlike the Exclamation icon of
        // CMemoryException.
        EXPECT_EQ(failure.Icon(), MessageIcon::Stop);
    }
    EXPECT_EQ(words, damaged.wordsReadBeforeFailure);
    // A count that the file cannot hold is never allocated up front.
    EXPECT_LE(words.capacity(), std::max<std::size_t>(damaged.bytes.size(), 1));
}

INSTANTIATE_TEST_SUITE_P(Layout, DamagedFile, testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryRoundTrip, LengthBoundariesUseTheShortestForm) {
    struct Boundary {
        std::size_t length;
        std::size_t headerBytes;
    };
    // A one-byte length reaches only 0xFE because FF is the escape. Two-byte lengths stop at
    // 0xFFFD because FF FF escapes to four bytes and FF FE FF is the wide marker. So a length of
    // 0xFF costs 3 header bytes and 0xFFFE costs 7.
    for (const Boundary boundary :
         {Boundary{0xFE, 1}, {0xFF, 3}, {0xFFFD, 3}, {0xFFFE, 7}, {0x10000, 7}}) {
        const WordList words{std::string(boundary.length, 'Q'), "END"};
        const std::string bytes = EncodeWordList(words);
        // The total is two count bytes, the first word's header and text, then 4 for END with its
        // one-byte length; for example, a length of 0xFF gives 2 + 3 + 255 + 4 = 264.
        EXPECT_EQ(bytes.size(), 2 + boundary.headerBytes + boundary.length + 4) << boundary.length;
        EXPECT_EQ(Decode(bytes), words) << boundary.length;
    }
}

TEST(DictionaryRoundTrip, CountFormsAcrossTheBoundary) {
    for (const std::size_t count : {0UL, 0xFFFEUL, 0xFFFFUL, 0x10000UL}) {
        const WordList words(count, "AB");
        const std::string bytes = EncodeWordList(words);
        // Counts below 0xFFFF take 2 bytes and larger ones take FF FF plus four. Each AB record is
        // 3 bytes, so 0x10000 words give 6 + 196608 bytes.
        EXPECT_EQ(bytes.size(), (count < 0xFFFF ? 2 : 6) + 3 * count) << count;
        const WordList decoded = Decode(bytes);
        EXPECT_EQ(decoded, words) << count;
        EXPECT_EQ(decoded.capacity(), count) << "storage obtained once, at the count's size";
    }
}

TEST(DictionaryRoundTrip, ReadsAcrossBufferBoundaries) {
    WordList words;
    // Lengths cycle through 0 to 299, mixing the one-byte and FF-escaped length forms across
    // roughly 450,000 bytes of word text.
    for (int i = 0; i < 3000; ++i) {
        words.push_back(
            std::string(static_cast<std::size_t>(i % 300), static_cast<char>('A' + i % 26)));
    }
    EXPECT_EQ(Decode(EncodeWordList(words)), words);
}

} // namespace
