/*
 * Drives letterloom-cli through CliTest's temporary folder: dict build, dump and stats; find with
 * its filters; and the errors for missing, damaged or misused input. The default dictionary is
 * read directly through ReadDictionaryFile to check its contents. A built file's record index is
 * then checked in two ways. The file must answer find queries as it does with the index cut off.
 * An index altered and re-sealed must either still give the full answers or be reported as damage.
 */
#include "cli_fixture.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/record_index.h"
#include "dictionary/word_list_filter.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace {

using CliDictTest = CliTest;

TEST_F(CliDictTest, BuildWritesEveryLineAsGivenAndDumpPrintsThem) {
    // A plain build keeps lowercase, the empty line, the apostrophe and the repeated word, and
    // dump gives the lines back unchanged.
    std::ofstream(Path("words.txt")) << "zebra\nNATO\n\ncat's\nzebra\n";
    ASSERT_EQ(RunCli("dict build " + Path("words.txt") + " -o " + Path("out.bdc")).exitCode, 0);
    const CommandResult dump = RunCli("dict dump " + Path("out.bdc"));
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_EQ(dump.output, "zebra\nNATO\n\ncat's\nzebra\n");
}

TEST_F(CliDictTest, CrosswordFilterAndStats) {
    // With --crossword, NATO, cat's and the single letter a are dropped. cat becomes CAT, ox
    // becomes OX, and zebra and Zebra become one ZEBRA. The words are written sorted, and stats
    // counts them by length.
    std::ofstream(Path("words.txt")) << "zebra\nNATO\ncat\ncat's\nZebra\na\nox\n";
    ASSERT_EQ(
        RunCli("dict build --crossword " + Path("words.txt") + " -o " + Path("out.bdc")).exitCode,
        0);
    EXPECT_EQ(RunCli("dict dump " + Path("out.bdc")).output, "CAT\nOX\nZEBRA\n");
    EXPECT_EQ(RunCli("dict stats " + Path("out.bdc")).output,
              "words: 3\nlength 2: 1\nlength 3: 1\nlength 5: 1\n");
}

TEST_F(CliDictTest, MissingAndDamagedFilesFailClearly) {
    const CommandResult missing = RunCli("dict stats " + Path("absent.bdc"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("cannot open dictionary"), std::string::npos) << missing.output;

    // The explicit length of six keeps the embedded zero byte, which would otherwise end the
    // string literal's copy.
    std::ofstream(Path("damaged.bdc"), std::ios::binary) << std::string("\x05\x00\x03"
                                                                        "CAT",
                                                                        6);
    const CommandResult damaged = RunCli("dict dump " + Path("damaged.bdc"));
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_EQ(damaged.output, "letterloom-cli: damaged dictionary: An attempt was made to access " +
                                  Path("damaged.bdc") + " past its end.\n");
}

TEST_F(CliDictTest, EverySubcommandHasHelpAndRefusesBadUsage) {
    for (const char* command :
         {"--help", "dict --help", "dict build --help", "dict dump --help", "dict stats --help"}) {
        const CommandResult help = RunCli(command);
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_NE(help.output.find("usage: letterloom-cli"), std::string::npos) << command;
    }
    // A build without an output file, an unknown dict command and an empty command line are all
    // usage errors.
    EXPECT_EQ(RunCli("dict build " + Path("x")).exitCode, 2);
    EXPECT_EQ(RunCli("dict frobnicate").exitCode, 2);
    EXPECT_EQ(RunCli("").exitCode, 2);
}

TEST(DefaultDictionary, IsACleanCrosswordListWithCommonness) {
    WordList words;
    WordRanks ranks;
    ASSERT_TRUE(
        ReadDictionaryFile(LETTERLOOM_DEFAULT_DICTIONARY, words, &ranks, DictionaryAccess::Shared));
    EXPECT_GT(words.size(), 100'000U);
    EXPECT_LT(words.size(), 500'000U);
    EXPECT_EQ(ranks.size(), words.size());
    // Sorted, with no two neighbours equal: the list strictly rises, which the binary_search below
    // relies on.
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
    for (const std::string& word : words) {
        ASSERT_TRUE(IsCrosswordWord(word)) << word;
    }
    const auto holds = [&words](const char* word) {
        return std::binary_search(words.begin(), words.end(), word);
    };
    for (const char* expected : {"CROSSWORD", "COLOUR", "COLOR", "CAFE", "EPEE", "ETUI", "PARIS"}) {
        EXPECT_TRUE(holds(expected)) << expected;
    }
    for (const char* abbreviation : {"CWT", "BLDG", "MPH", "XXXVIII"}) {
        EXPECT_FALSE(holds(abbreviation)) << abbreviation;
    }
}

} // namespace

namespace {

TEST_F(CliDictTest, FindListsMatchesSortedAndFailsOnNone) {
    // Lowercase cat and four-letter CART do not match c?t, while the repeated CAT is printed
    // twice, so the output has CAT, CAT, COT, CUT.
    std::ofstream(Path("words.txt")) << "CUT\nCAT\nCART\ncat\nCOT\nCAT\n";
    ASSERT_EQ(RunCli("dict build " + Path("words.txt") + " -o " + Path("w.bdc")).exitCode, 0);
    const CommandResult found = RunCli("find c?t --dict " + Path("w.bdc"));
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.output, "CAT\nCAT\nCOT\nCUT\n");
    const CommandResult none = RunCli("find 'Z t' --dict " + Path("w.bdc"));
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.output, "");
    EXPECT_EQ(RunCli("find --help").exitCode, 0);
    // find with no pattern is a usage error.
    EXPECT_EQ(RunCli("find").exitCode, 2);
}

// A dictionary built by the tool ends with an index of its records, which find uses to pass
// over the blocks that hold no match: the answers must be those of the same file without it.
TEST_F(CliDictTest, FindAnswersTheSameWithTheRecordIndexAsWithout) {
    std::mt19937 random(17);
    // The first 20 characters are capitals only, so two words in three use just capitals; every
    // third word may also draw lowercase letters, é, the apostrophe and the hyphen.
    const std::string letters = "QZJXAEIOUSTNRLCGBDMPaeé'-";
    std::ofstream words(Path("words.txt"));
    words << "CAT\nCUT\nSPRING\nQUIZZES\nZIQQURAT\nDOG'S\n\n" << std::string(35, 'M') + "S\n";
    for (int i = 0; i < 600; ++i) {
        // Lengths run from 0 to 11, so empty lines occur.
        std::string word(random() % 12, ' ');
        for (char& c : word) {
            c = letters[random() % (i % 3 == 0 ? letters.size() : 20)];
        }
        words << word << '\n';
    }
    words.close();
    ASSERT_EQ(RunCli("dict build " + Path("words.txt") + " -o " + Path("indexed.bdc")).exitCode, 0);
    std::ifstream in(Path("indexed.bdc"), std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<RecordIndex> index = RecordIndex::Find(file);
    ASSERT_TRUE(index);
    // plain.bdc is the same file cut before its index. The index is the footer plus 20 bytes per
    // block; the offsets used below read those bytes as five columns of four-byte values, stored
    // column by column.
    std::ofstream(Path("plain.bdc"), std::ios::binary)
        << file.substr(0, file.size() - kRecordIndexFooterSize - 20 * index->Blocks());
    const struct {
        const char* pattern;
        const char* options;
    } queries[] = {
        {"C?T", ""},    {"C*T", ""},        {"*Q*Z*", ""},
        {"S*ING", ""},  {"#@#@*", ""},      {"*", ""},
        {"?", ""},      {"*S", ""},         {"E*A", ""},
        {"D*", ""},     {"D*S", ""},        {"*M*M*S", ""},
        {"Q*", "-w Z"}, {"*", "--with QQ"}, {"?@*", "-x AE"},
        {"*", "-n 3"},  {"[QZ]*[^S]", ""},  {"????????????????????????????????*", ""},
    };
    std::size_t found = 0;
    for (const auto& query : queries) {
        const std::string find = "find \"" + std::string(query.pattern) + "\" " + query.options;
        const CommandResult plain = RunCli(find + " -d " + Path("plain.bdc"));
        const CommandResult indexed = RunCli(find + " -d " + Path("indexed.bdc"));
        EXPECT_EQ(indexed.exitCode, plain.exitCode) << find;
        EXPECT_EQ(indexed.output, plain.output) << find;
        found += plain.exitCode == 0 ? 1 : 0;
    }
    // Every query must find something in the plain file, so no comparison passes merely because
    // both outputs are empty.
    EXPECT_EQ(found, std::size(queries));

    // An index that lies about the records is never believed. One whose checksum fails, or whose
    // masks could not be a block's, is passed by: the answers are the full walk's. One sealed with
    // a checksum that agrees is caught in the blocks the walk reads: the file is damaged.
    const std::size_t columns = file.size() - kRecordIndexFooterSize - 20 * index->Blocks();
    // The checksum is stored eight bytes into the footer.
    const std::size_t sum = file.size() - kRecordIndexFooterSize + 8;
    // Writes the value's low byte first.
    const auto store = [](std::string& bytes, std::size_t at, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<char>(value >> (8 * i));
        }
    };
    const auto findAll = [&](const std::string& bytes) {
        std::ofstream(Path("lied.bdc"), std::ios::binary) << bytes;
        return RunCli("find '*' -d " + Path("lied.bdc"));
    };
    const CommandResult all = RunCli("find '*' -d " + Path("plain.bdc"));
    const auto secondStart = static_cast<std::uint32_t>(index->BlockStart(1));
    // Each row gives a column, a block, the value written there, and the exit code find must give
    // once the checksum is recomputed. A row expecting 0 must still give the full answers; a row
    // expecting 2 must report a damaged dictionary.
    const struct {
        std::size_t column;
        std::size_t block;
        std::uint32_t value;
        int sealedExit;
    } lies[] = {
        {0, 1, secondStart + 1, 2},
        {0, 1, secondStart + 2, 2},
        {2, 0, CharacterBit('Z'), 2},
        {4, 3, CharacterBit('Q'), 2},
        {2, 0, 0, 0},
        {4, index->Blocks() - 1, 0, 0},
        {0, 2, secondStart, 0},
    };
    for (const auto& [column, block, value, sealedExit] : lies) {
        std::string lied = file;
        store(lied, columns + (column * index->Blocks() + block) * 4, value);
        const CommandResult unsealed = findAll(lied);
        // With the old checksum left in place, the altered index is ignored, and the full walk's
        // answers come back with exit 0.
        EXPECT_EQ(unsealed.exitCode, 0) << column << ' ' << block;
        EXPECT_EQ(unsealed.output, all.output) << column << ' ' << block;
        // Recomputes the checksum over everything from the first column up to the checksum itself,
        // so the altered index is accepted as sealed.
        store(lied, sum, BlockChecksum(std::string_view(lied).substr(columns, sum - columns)));
        const CommandResult sealed = findAll(lied);
        EXPECT_EQ(sealed.exitCode, sealedExit) << column << ' ' << block;
        if (sealedExit == 0) {
            EXPECT_EQ(sealed.output, all.output) << column << ' ' << block;
        } else {
            EXPECT_NE(sealed.output.find("damaged dictionary"), std::string::npos) << sealed.output;
        }
    }
}

// With no -d, find opens the default dictionary.
TEST(DefaultDictionary, FindUsesTheDictionaryBesideTheTool) {
    const CommandResult found = RunCli("find CROSSWORD");
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.output, "CROSSWORD\n");
}

} // namespace
