// A clue index that cannot be read whole: named for what it is (missing, a folder, a pipe, a
// link loop, locked), damage found on opening or as it is read and said with exit status 2,
// never a wrong answer, and a file cut short under a running search an error, not a signal.

#include "cli_fixture.h"
#include "lookup/clue_index.h"
#include "wordnet_fixture.h"

#include <fstream>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

class DamagedClueIndex : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        m_wordnet = m_directory / "wordnet";
        std::filesystem::create_directory(m_wordnet);
        WriteSmallWordNet(m_wordnet);
        m_index = m_directory / "clues.sqlite";
        ClueIndex::Build(m_wordnet, m_index);
    }

    [[nodiscard]] CommandResult Solve(const std::string& clue, const std::string& index) const {
        return RunCli("synonyms " + ShellQuote(clue) + " --wordnet " + m_wordnet.string() +
                      " --aiksaurus '' --gcide-index '' --index " + index);
    }

    // The page where a table's tree starts, counted from 1.
    [[nodiscard]] int RootPage(const std::string& table) const {
        sqlite3* database = nullptr;
        EXPECT_EQ(sqlite3_open_v2(m_index.c_str(), &database, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        const int page =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return page;
    }

    std::filesystem::path m_wordnet;
    std::filesystem::path m_index;
};

TEST_F(DamagedClueIndex, AnIndexThatCannotBeReadIsNamedForWhatItIs) {
    std::filesystem::create_directory(Path("folder"));
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", Path("zero"));
    std::filesystem::create_symlink(Path("loop"), Path("loop"));
    const std::string tooLong = Path(std::string(256, 'x'));
    const struct {
        std::string index;
        std::string message;
    } cases[] = {
        {Path("absent"), Path("absent") + " is missing (is the wordnet-base package installed, "
                                          "and the clue index built?)"},
        {Path("folder"), Path("folder") + " is a folder, not a clue index"},
        {Path("fifo"),
         Path("fifo") + " is not a regular file (a device or a pipe), not a clue index"},
        {Path("zero"),
         Path("zero") + " is not a regular file (a device or a pipe), not a clue index"},
        {Path("loop"), "cannot read " + Path("loop") + ": Too many levels of symbolic links"},
        {Path("loop") + "/x",
         "cannot read " + Path("loop") + "/x: Too many levels of symbolic links"},
        {tooLong, "cannot read " + tooLong + ": File name too long"},
    };
    for (const auto& c : cases) {
        const CommandResult result = Solve("feline", c.index);
        EXPECT_EQ(result.exitCode, 2) << c.index;
        EXPECT_EQ(result.output, "letterloom-cli: " + c.message + "\n");
    }
}

// A writer holding the file past the wait is named, not taken for damage.
TEST_F(DamagedClueIndex, ALockedIndexIsSaidToBeLocked) {
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(m_index.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const CommandResult result = Solve("feline", m_index.string());
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.output,
              "letterloom-cli: " + m_index.string() + " is locked by another program\n");
}

// Each table's first page zeroed, and the file cut short: damage, exit status 2. The small
// tables are checked on opening, whatever the clue asks of them (a Latin name, a blank, a clue
// written as one word, a definition); the full-text table when a search reads it.
TEST_F(DamagedClueIndex, DamageIsSaidNeverAnsweredAsSuccess) {
    const std::string whole = [&] {
        std::ifstream in(m_index, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    ASSERT_EQ(Solve("feline", m_index.string()).exitCode, 0);
    constexpr std::size_t kPage = 4096;
    const std::vector<std::string> everyKind = {"feline", "at a ___", "ataloss",
                                                "capital of a nation"};
    const std::vector<std::string> definitions = {"feline", "capital of a nation"};
    const std::pair<std::string, std::vector<std::string>> cases[] = {{"taxa", everyKind},
                                                                      {"joined", everyKind},
                                                                      {"parts", everyKind},
                                                                      {"entries_data", definitions},
                                                                      {"entries_idx", definitions}};
    for (const auto& [table, clues] : cases) {
        const int page = RootPage(table);
        ASSERT_GT(page, 1) << table;
        std::string damaged = whole;
        std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>((page - 1) * kPage), kPage, '\0');
        std::ofstream(Path("damaged.sqlite"), std::ios::binary) << damaged;
        for (const std::string& clue : clues) {
            const CommandResult result = Solve(clue, Path("damaged.sqlite"));
            EXPECT_EQ(result.exitCode, 2) << table << ", " << clue << ": " << result.output;
            EXPECT_NE(result.output.find(Path("damaged.sqlite") + " is damaged"), std::string::npos)
                << table << ", " << clue << ": " << result.output;
        }
    }
    std::ofstream(Path("short.sqlite"), std::ios::binary) << whole.substr(0, whole.size() - kPage);
    const CommandResult cut = Solve("feline", Path("short.sqlite"));
    EXPECT_EQ(cut.exitCode, 2);
    EXPECT_TRUE(cut.output.starts_with("letterloom-cli: " + Path("short.sqlite") + " is damaged"))
        << cut.output;
}

// The index is read, not mapped: a file cut short while a search runs fails the search.
TEST_F(DamagedClueIndex, AnIndexCutShortUnderASearchIsAnErrorNotASignal) {
    ClueIndex index(m_index);
    ASSERT_FALSE(index.Search({"feline"}, 5).empty());
    std::filesystem::resize_file(m_index, 4096);
    EXPECT_THROW((void)index.Search({"capital", "nation", "mammal"}, 5), LookupError);
}

} // namespace
