// The second thesaurus, read from files in Aiksaurus's layout written by the test: the words that
// share a meaning with an entry, a missing thesaurus read as none, damage named, and its words
// ranked with WordNet's by solve.

#include "cli_fixture.h"
#include "lookup/aiksaurus.h"
#include "lookup/wordnet_database.h"
#include "wordnet_fixture.h"

#include <fstream>

namespace {

std::string Number(int value) {
    return {static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}

std::string Numbers(const std::vector<int>& values) {
    std::string bytes;
    for (const int value : values) {
        bytes += Number(value);
    }
    return bytes + "\xFF\xFF";
}

// Each word with the numbers of its meanings; each meaning its two title words and its words.
void WriteAiksaurus(const std::filesystem::path& directory,
                    const std::vector<std::pair<std::string, std::vector<int>>>& words,
                    const std::vector<std::vector<int>>& meanings) {
    std::filesystem::create_directories(directory);
    std::ofstream wordsFile(directory / "words.dat", std::ios::binary);
    for (const auto& [word, numbers] : words) {
        wordsFile << word << '\0' << Numbers(numbers);
    }
    std::ofstream meaningsFile(directory / "meanings.dat", std::ios::binary);
    for (const std::vector<int>& meaning : meanings) {
        meaningsFile << Number(meaning[0]) << Number(meaning[1])
                     << Numbers(std::vector<int>(meaning.begin() + 2, meaning.end()));
    }
}

class Aiksaurus : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        m_thesaurus = m_directory / "aiksaurus";
        // 0 care:for, 1 cultivate, 2 tend, 3 till, 4 plow; meanings: 0 {cultivate, till, plow},
        // 1 {care for, cultivate, tend}.
        WriteAiksaurus(
            m_thesaurus,
            {{"care:for", {1}}, {"Cultivate", {0, 1}}, {"tend", {1}}, {"till", {0}}, {"plow", {0}}},
            {{3, 4, 1, 3, 4}, {2, 0, 0, 1, 2}});
    }
    std::filesystem::path m_thesaurus;
};

TEST_F(Aiksaurus, TheWordsThatShareAMeaningWithTheEntry) {
    const std::optional<AiksaurusThesaurus> thesaurus = AiksaurusThesaurus::Open(m_thesaurus);
    ASSERT_TRUE(thesaurus);
    EXPECT_EQ(thesaurus->Synonyms("cultivate"),
              (std::vector<std::string>{"till", "plow", "care for", "tend"}));
    EXPECT_EQ(thesaurus->Synonyms("CARE FOR"), (std::vector<std::string>{"cultivate", "tend"}));
    EXPECT_TRUE(thesaurus->Synonyms("harvest").empty());
    EXPECT_FALSE(AiksaurusThesaurus::Open(m_directory / "absent"));
    // The words far out of order, one twice as folded (the first counts): 0 till, 1 tend,
    // 2 plow, 3 cultivate, 4 care:for, 5 Till.
    WriteAiksaurus(m_directory / "unsorted",
                   {{"till", {0}},
                    {"tend", {1}},
                    {"plow", {0}},
                    {"Cultivate", {0, 1}},
                    {"care:for", {1}},
                    {"Till", {1}}},
                   {{0, 2, 3, 0, 2}, {1, 4, 4, 3, 1}});
    const std::optional<AiksaurusThesaurus> unsorted =
        AiksaurusThesaurus::Open(m_directory / "unsorted");
    ASSERT_TRUE(unsorted);
    EXPECT_EQ(unsorted->Synonyms("cultivate"),
              (std::vector<std::string>{"till", "plow", "care for", "tend"}));
    EXPECT_EQ(unsorted->Synonyms("till"), (std::vector<std::string>{"cultivate", "plow"}));
    EXPECT_EQ(unsorted->Synonyms("care for"), (std::vector<std::string>{"cultivate", "tend"}));
}

TEST_F(Aiksaurus, DamageIsNamed) {
    const struct {
        const char* name;
        std::string words;
        std::string meanings;
        const char* file;
    } cases[] = {
        {"a meaning past the list", std::string("till\0", 5) + Numbers({7}), Numbers({0, 0, 0}),
         "words.dat"},
        {"a word past the list", std::string("till\0", 5) + Numbers({0}), Numbers({0, 0, 9}),
         "meanings.dat"},
        {"numbers cut short", std::string("till\0\x00", 6), Numbers({0, 0, 0}), "words.dat"},
        {"a word without its end", "till", Numbers({0, 0, 0}), "words.dat"},
    };
    for (const auto& c : cases) {
        std::ofstream(m_thesaurus / "words.dat", std::ios::binary) << c.words;
        std::ofstream(m_thesaurus / "meanings.dat", std::ios::binary) << c.meanings;
        try {
            (void)AiksaurusThesaurus::Open(m_thesaurus);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const LookupError& error) {
            EXPECT_EQ(std::string(error.what()), (m_thesaurus / c.file).string() + " is damaged")
                << c.name;
        }
    }
}

// A clue WordNet does not know reaches its answer through the second thesaurus, and --explain
// says so; with none, the clue reaches nothing.
TEST_F(Aiksaurus, SolveRanksItsWordsWithWordNets) {
    const std::filesystem::path wordnet = m_directory / "wordnet";
    std::filesystem::create_directory(wordnet);
    WriteSmallWordNet(wordnet);
    const std::string solve = "solve cultivate --pattern 'T...' --explain --wordnet " +
                              wordnet.string() + " --gcide-index '' --aiksaurus ";
    const CommandResult found = RunCli(solve + m_thesaurus.string());
    EXPECT_EQ(found.exitCode, 0) << found.output;
    EXPECT_EQ(found.output.substr(0, found.output.find('\n')), "TILL\ta synonym in Aiksaurus");
    const CommandResult none = RunCli(solve + "''");
    EXPECT_EQ(none.output.find("Aiksaurus"), std::string::npos) << none.output;
    std::ofstream(m_thesaurus / "meanings.dat", std::ios::binary)
        << Numbers({0, 0, 99}) + Numbers({0, 0, 1});
    const CommandResult damaged = RunCli(solve + m_thesaurus.string());
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_EQ(damaged.output,
              "letterloom-cli: " + (m_thesaurus / "meanings.dat").string() + " is damaged\n");
}

} // namespace
