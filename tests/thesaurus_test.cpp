// Definitions and related words over a small WordNet database written by the test in WordNet's
// own layout, and over the installed database for the examples people type.

#include "cli_fixture.h"
#include "lookup/thesaurus.h"
#include "wordnet_fixture.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sys/stat.h>

namespace {

class ThesaurusFixture : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        WriteSmallWordNet(m_directory);
    }

    static std::vector<std::string> Words(const std::vector<RelatedWord>& related) {
        std::vector<std::string> words;
        words.reserve(related.size());
        for (const RelatedWord& word : related) {
            words.push_back(word.word);
        }
        return words;
    }
};

TEST_F(ThesaurusFixture, DefinitionsWithPartOfSpeechExamplesAndSynonyms) {
    Thesaurus thesaurus(m_directory);
    const std::vector<Definition> cats = thesaurus.Define("Cats");
    ASSERT_EQ(cats.size(), 1U);
    EXPECT_EQ(cats[0].part, PartOfSpeech::Noun);
    EXPECT_EQ(cats[0].text, "feline mammal");
    EXPECT_EQ(cats[0].examples, std::vector<std::string>{"the cat purred"});
    EXPECT_EQ(cats[0].synonyms, std::vector<std::string>{"TRUE CAT"});
    const std::vector<Definition> loss = thesaurus.Define("AT-A-LOSS");
    ASSERT_EQ(loss.size(), 1U);
    EXPECT_EQ(loss[0].part, PartOfSpeech::Adjective);
    EXPECT_EQ(loss[0].synonyms, std::vector<std::string>{"PUZZLED"});
    EXPECT_TRUE(thesaurus.Define("xyzzy").empty());
    // No key is empty or spaced: such a look-up finds nothing, never the licence lines.
    WordNetDatabase database(m_directory);
    for (const char* key : {"", "1 licence", " "}) {
        EXPECT_TRUE(database.Senses(PartOfSpeech::Noun, key).empty()) << '"' << key << '"';
    }
}

TEST_F(ThesaurusFixture, RelatedWordsClosestFirstThenCommonest) {
    Thesaurus thesaurus(m_directory);
    // Synonym, then the narrower and broader terms; the antonym pointer is no synonym.
    EXPECT_EQ(Words(thesaurus.Related("feline")),
              (std::vector<std::string>{"FELID", "CAT", "TRUE CAT", "CARNIVORE"}));
    EXPECT_EQ(Words(thesaurus.Related("national capital")),
              (std::vector<std::string>{"PARIS", "CITY OF LIGHT"}));
    // Within a relation, the commoner word first.
    const auto commonness = [](std::string_view word) { return word == "TRUE CAT" ? 10 : 50; };
    EXPECT_EQ(Words(thesaurus.Related("feline", commonness)),
              (std::vector<std::string>{"FELID", "TRUE CAT", "CAT", "CARNIVORE"}));
}

TEST_F(ThesaurusFixture, MissingOrDamagedFilesNameTheFile) {
    Thesaurus missing(m_directory / "absent");
    try {
        (void)missing.Define("cat");
        ADD_FAILURE() << "no error";
    } catch (const LookupError& error) {
        EXPECT_EQ(std::string(error.what()), "cannot read " +
                                                 (m_directory / "absent/index.noun").string() +
                                                 ": No such file or directory");
    }
    std::ofstream(m_directory / "index.noun", std::ios::binary) << "cat n 1 0 1 0 0000000x  \n";
    Thesaurus damaged(m_directory);
    EXPECT_THROW((void)damaged.Define("cat"), LookupError);
}

// WordNet's files are read as they come: numbers that run past a line's fields, a FIFO by a
// file's name, and a file cut short while it is mapped are damage (exit 2 from the command
// line), never a hang, a runaway allocation or a crash.
TEST_F(ThesaurusFixture, HostileFilesAreDamageNeverAHangOrACrash) {
    const std::filesystem::path index = m_directory / "index.noun";
    const std::filesystem::path data = m_directory / "data.noun";
    const auto contents = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string goodIndex = contents(index);
    const std::string goodData = contents(data);
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const struct {
        const char* name;
        std::string index;
        std::string data;
    } cases[] = {
        {"pointer kinds past the fields",
         replaced(goodIndex, "cat n 1 0", "cat n 1 99999999999999999"), goodData},
        {"sense count past the fields",
         replaced(goodIndex, "cat n 1 0 1 0", "cat n 99999999999999999 0 1 0"), goodData},
        {"word count past the fields", goodIndex,
         replaced(goodData, " n 02 cat 0", " n ffffffffffffffff cat 0")},
        {"pointer count past the fields", goodIndex,
         replaced(goodData, "true_cat 0 002", "true_cat 0 99999")},
    };
    const std::string wordnet = " --wordnet " + m_directory.string();
    std::ofstream(m_directory / "words.txt") << "CAT\n";
    const std::string phrases = "dict build " + (m_directory / "words.txt").string() + " -o " +
                                (m_directory / "w.bdc").string() + " --wordnet-phrases " +
                                m_directory.string();
    for (const auto& c : cases) {
        std::ofstream(index, std::ios::binary) << c.index;
        std::ofstream(data, std::ios::binary) << c.data;
        Thesaurus thesaurus(m_directory);
        std::vector<Definition> definitions;
        try {
            definitions = thesaurus.Define("cat");
        } catch (const LookupError& error) {
            EXPECT_NE(std::string(error.what()).find("is damaged"), std::string::npos) << c.name;
        }
        EXPECT_TRUE(definitions.empty()) << c.name;
        EXPECT_EQ(RunCli("synonyms cat" + wordnet).exitCode, 2) << c.name;
        if (std::string_view(c.name) == "pointer kinds past the fields") {
            // The phrase builder reads the same pointers, and calls them damaged too.
            const CommandResult built = RunCli(phrases);
            EXPECT_EQ(built.exitCode, 2) << c.name;
            EXPECT_EQ(built.output, "letterloom-cli: " + index.string() + " is damaged\n");
        }
    }
    std::ofstream(data, std::ios::binary) << goodData;

    // A folder in a file's place: the phrase builder and the index build say they cannot read
    // it, never write what they could read.
    const std::pair<const char*, std::string> folders[] = {
        {"index.noun", phrases},
        {"data.verb", "index" + wordnet + " -o " + (m_directory / "i.sqlite").string()}};
    for (const auto& [name, command] : folders) {
        const std::filesystem::path file = m_directory / name;
        std::filesystem::rename(file, m_directory / "kept");
        std::filesystem::create_directory(file);
        const CommandResult result = RunCli(command);
        EXPECT_EQ(result.exitCode, 2) << command;
        EXPECT_NE(result.output.find("cannot read " + file.string()), std::string::npos)
            << result.output;
        std::filesystem::remove(file);
        std::filesystem::rename(m_directory / "kept", file);
    }

    // A FIFO by the index's name: refused at once.
    std::filesystem::remove(index);
    ASSERT_EQ(::mkfifo(index.c_str(), 0600), 0);
    EXPECT_THROW((void)Thesaurus(m_directory).Define("cat"), LookupError);
    EXPECT_EQ(RunCli("define cat" + wordnet).exitCode, 2);
    std::filesystem::remove(index);
    std::ofstream(index, std::ios::binary) << goodIndex;

    // The data file cut short in place after a look-up mapped it: the next look-up is damage.
    Thesaurus thesaurus(m_directory);
    ASSERT_FALSE(thesaurus.Define("cat").empty());
    std::filesystem::resize_file(data, 20);
    EXPECT_THROW((void)thesaurus.Define("cat"), LookupError);
}

TEST_F(ThesaurusFixture, CommandLineDefineAndSynonyms) {
    // define reads WordNet alone; synonyms is kept from the user's other sources too.
    const std::string wordnet = " --wordnet " + m_directory.string();
    const std::string sources = wordnet + " --aiksaurus '' --gcide-index ''";
    EXPECT_EQ(RunCli("synonyms feline --pattern C?T" + sources).output, "CAT\n");
    EXPECT_EQ(RunCli("synonyms feline -p '(4,3)'" + sources).output, "TRUE CAT\n");
    EXPECT_EQ(RunCli("synonyms feline -p C1T" + sources).exitCode, 2);
    const CommandResult unknown = RunCli("define xyzzy" + wordnet);
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.output, "letterloom-cli: no entry for 'xyzzy'\n");
    EXPECT_EQ(RunCli("synonyms feline --pattern Q?Q" + sources).exitCode, 1);
    EXPECT_EQ(RunCli("define" + wordnet).exitCode, 2);
    EXPECT_EQ(RunCli("define " + std::string(300, 'a') + wordnet).exitCode, 2);
    EXPECT_EQ(RunCli("define cat --wordnet " + Path("absent")).exitCode, 2);
    EXPECT_EQ(RunCli("define national capital" + wordnet).output,
              "NATIONAL CAPITAL\n  1. (noun) the capital of a nation\n");
}

// The examples people type, over the installed WordNet.
TEST(InstalledWordNet, FindsTheAnswersOfTheExamples) {
    EXPECT_EQ(RunCli("synonyms feline --pattern C?T").output, "CAT\n");
    EXPECT_EQ(RunCli("synonyms puzzled --pattern '(2,1,4)'").output, "AT A LOSS\n");
    const CommandResult capitals = RunCli("synonyms 'national capital' --pattern P????");
    EXPECT_NE(capitals.output.find("PARIS\n"), std::string::npos) << capitals.output;
}

} // namespace
