// The index at the end of a dictionary file: what each block of records says of its words, and
// files whose index does not fit their records, which are read as if they had none.

#include "dictionary/dictionary_writer.h"
#include "dictionary/record_index.h"
#include "dictionary/records_of_lengths.h"
#include "dictionary/word_records.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// 40 words: blocks of 16, 16 and 8. Only the second block holds a Q; the third a word of 31
// letters or more; the first starts and ends every word with A.
WordList FortyWords() {
    WordList words;
    for (int i = 0; i < 16; ++i) {
        words.push_back("A" + std::string(static_cast<std::size_t>(i % 5), 'B') + "A");
    }
    for (int i = 0; i < 16; ++i) {
        words.push_back(i == 7 ? "QUIZ" : "CAT");
    }
    for (int i = 0; i < 8; ++i) {
        words.push_back(i == 3 ? std::string(40, 'L') : "dog's");
    }
    return words;
}

std::string Indexed(const std::string& file) {
    return file + EncodeRecordIndex(file);
}

TEST(RecordIndex, SaysWhereEachBlockLiesAndWhatItsWordsHold) {
    const std::string file = Indexed(EncodeWordList(FortyWords()));
    const std::optional<RecordIndex> index = RecordIndex::Find(file);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->Count(), 40U);
    ASSERT_EQ(index->Blocks(), 3U);
    EXPECT_EQ(index->BlockRecords(2), 8U);
    // Walking each block from its start ends where the next begins, with its own words.
    std::vector<std::string> walked;
    for (std::size_t block = 0; block < index->Blocks(); ++block) {
        EXPECT_EQ(WalkWordRecords(file, index->BlockStart(block), index->BlockRecords(block),
                                  [&](std::string_view word, bool) { walked.emplace_back(word); }),
                  index->BlockEnd(block));
    }
    EXPECT_EQ(walked, FortyWords());

    const auto holds = [&](const RecordMasks& masks) {
        std::string blocks;
        for (std::size_t block = 0; block < index->Blocks(); ++block) {
            blocks += index->MayHold(block, masks) ? '1' : '0';
        }
        return blocks;
    };
    EXPECT_EQ(holds({}), "111");
    EXPECT_EQ(holds({.all = CharacterBit('Q')}), "010");
    EXPECT_EQ(holds({.all = CharacterBit('Q') | CharacterBit('A')}), "010");
    EXPECT_EQ(holds({.all = CharacterBit('Q') | CharacterBit('B')}), "000");
    EXPECT_EQ(holds({.lengths = LengthBit(3)}), "110"); // ABA and CAT
    EXPECT_EQ(holds({.lengths = LengthBit(45)}), "001");
    EXPECT_EQ(holds({.firsts = CharacterBit('A'), .lasts = CharacterBit('A')}), "100");
    EXPECT_EQ(holds({.lasts = CharacterBit('L')}), "001");
    EXPECT_EQ(holds({.firsts = CharacterBit('d')}), "001"); // any character but A-Z
}

TEST(RecordIndex, WideAndEmptyWordsLetTheirBlockThrough) {
    // CAT, then COT as wide text, then an empty word.
    const std::string file = Indexed("\x03\x00\x03"
                                     "CAT\xFF\xFE\xFF\x03"
                                     "C\0O\0T\0\x00"s);
    const std::optional<RecordIndex> index = RecordIndex::Find(file);
    ASSERT_TRUE(index);
    EXPECT_TRUE(index->MayHold(0, {.lengths = LengthBit(30),
                                   .firsts = CharacterBit('Z'),
                                   .lasts = CharacterBit('Z'),
                                   .all = ~std::uint32_t{0}}));
}

// A walk for some lengths reads the blocks that may hold one of them, each record with its place
// in the file; every record without an index, or where most blocks would be read; a block read
// that holds a length its mask denies is damage.
TEST(RecordIndex, AWalkForLengthsReadsTheBlocksThatMayHoldThem) {
    const std::string file = Indexed(EncodeWordList(FortyWords()));
    std::vector<std::uint32_t> places;
    const auto walk = [&](const std::string& bytes, std::uint32_t lengths) {
        places.clear();
        const WordRecords records = ForEachRecordOfLengths(
            bytes, lengths,
            [&](std::string_view, bool, std::uint32_t place) { places.push_back(place); });
        EXPECT_EQ(records.count, 40U);
        return places.size();
    };
    EXPECT_EQ(walk(file, LengthBit(40)), 8U); // the third block alone
    EXPECT_EQ(places.front(), 32U);
    EXPECT_EQ(places.back(), 39U);
    EXPECT_EQ(walk(file, LengthBit(4)), 32U); // ABBA's block and QUIZ's
    EXPECT_EQ(places.back(), 31U);
    EXPECT_EQ(walk(file, LengthBit(3) | LengthBit(40)), 40U); // every block
    EXPECT_EQ(walk(EncodeWordList(FortyWords()), LengthBit(4)), 40U);
    for (std::uint32_t i = 0; i < 40; ++i) {
        EXPECT_EQ(places[i], i);
    }

    // The second block's lengths said to be four letters alone, sealed with a checksum that
    // agrees: its CATs give it away.
    const std::optional<RecordIndex> index = RecordIndex::Find(file);
    ASSERT_TRUE(index);
    const std::size_t columns = file.size() - kRecordIndexFooterSize - 20 * index->Blocks();
    const std::size_t sum = file.size() - kRecordIndexFooterSize + 8;
    const auto store = [](std::string& bytes, std::size_t at, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<char>(value >> (8 * i));
        }
    };
    std::string lied = file;
    store(lied, columns + (1 * index->Blocks() + 1) * 4, LengthBit(4));
    store(lied, sum, BlockChecksum(std::string_view(lied).substr(columns, sum - columns)));
    ASSERT_TRUE(RecordIndex::Find(lied));
    EXPECT_THROW(walk(lied, LengthBit(4)), CArchiveException);
}

// Where a place counted back from the end of the file lies.
std::size_t FromEnd(const std::string& file, std::size_t back) {
    return file.size() - back;
}

TEST(RecordIndex, AnIndexThatDoesNotFitItsFileIsNotUsed) {
    const std::string file = Indexed(EncodeWordList(FortyWords()));
    ASSERT_TRUE(RecordIndex::Find(file));
    const std::size_t footer = 16;
    const std::size_t columns = std::size_t{3} * 5 * 4; // three blocks, five columns
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"NoIndex", EncodeWordList(FortyWords())},
        {"Truncated", file.substr(1)},
        {"CountOfAnotherList", "\x29"s + file.substr(1)},
        {"FooterCountOfAnotherList", file.substr(0, FromEnd(file, footer)) + "\x29\x00\x00\x00"s +
                                         file.substr(FromEnd(file, footer - 4))},
        {"SecondBlockBeforeTheFirst", file.substr(0, FromEnd(file, footer + columns - 4)) +
                                          "\x01\x00\x00\x00"s +
                                          file.substr(FromEnd(file, footer + columns - 8))},
        {"RecordsEndInsideTheIndex", file.substr(0, FromEnd(file, footer - 4)) +
                                         "\xFF\xFF\x00\x00"s +
                                         file.substr(FromEnd(file, footer - 8))},
        {"TooShortForItsColumns", "\x00\x00"s + file.substr(FromEnd(file, footer))},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(RecordIndex::Find(c.bytes)) << c.name;
    }
}

} // namespace
