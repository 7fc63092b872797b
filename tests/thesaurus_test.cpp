// Definitions and related words over a small WordNet database written by the test in WordNet's
// own layout, and over the installed database for the examples people type.

#include "cli_fixture.h"
#include "lookup/thesaurus.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace {

struct FixtureSynset {
    std::string words; // "cat 0 true_cat 0"
    int wordCount;
    std::vector<std::pair<std::string, int>> pointers; // symbol and the synset it points at
    std::string gloss;
};

// Writes data.noun and index.noun (and empty files for the other parts of speech) so that each
// synset's offset is where its line starts, as WordNet's are.
void WriteWordNet(const std::filesystem::path& directory, char part,
                  const std::vector<FixtureSynset>& synsets,
                  const std::map<std::string, std::vector<int>>& index) {
    const std::string suffix = part == 'n' ? "noun" : "adj";
    const auto line = [&](const FixtureSynset& synset, const std::vector<std::size_t>& offsets,
                          std::size_t self) {
        char head[64];
        std::snprintf(head, sizeof head, "%08zu 05 %c %02x ", self, part, synset.wordCount);
        std::string text = head + synset.words;
        char count[8];
        std::snprintf(count, sizeof count, " %03zu", synset.pointers.size());
        text += count;
        for (const auto& [symbol, target] : synset.pointers) {
            char pointer[64];
            std::snprintf(pointer, sizeof pointer, " %s %08zu %c 0000", symbol.c_str(),
                          offsets[static_cast<std::size_t>(target)], part);
            text += pointer;
        }
        return text + " | " + synset.gloss + "  \n";
    };
    std::vector<std::size_t> offsets(synsets.size(), 0);
    std::size_t at = std::string("  1 licence line\n").size();
    for (std::size_t i = 0; i < synsets.size(); ++i) {
        offsets[i] = at;
        at += line(synsets[i], offsets, 0).size();
    }
    std::ofstream data(directory / ("data." + suffix), std::ios::binary);
    data << "  1 licence line\n";
    for (std::size_t i = 0; i < synsets.size(); ++i) {
        data << line(synsets[i], offsets, offsets[i]);
    }
    std::ofstream out(directory / ("index." + suffix), std::ios::binary);
    out << "  1 licence line\n";
    for (const auto& [lemma, senses] : index) {
        out << lemma << ' ' << part << ' ' << senses.size() << " 0 " << senses.size() << " 0";
        for (const int sense : senses) {
            char offset[16];
            std::snprintf(offset, sizeof offset, " %08zu",
                          offsets[static_cast<std::size_t>(sense)]);
            out << offset;
        }
        out << "  \n";
    }
}

class ThesaurusFixture : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        WriteWordNet(
            m_directory, 'n',
            {
                {"feline 0 felid 0", 2, {{"~", 1}, {"@", 4}}, "lithe-bodied mammals"},
                {"cat 0 true_cat 0", 2, {{"@", 0}, {"!", 5}}, "feline mammal; \"the cat purred\""},
                {"national_capital 0", 1, {{"~i", 3}}, "the capital of a nation"},
                {"Paris 0 City_of_Light 0", 2, {{"@i", 2}}, "the capital of France"},
                {"carnivore 0", 1, {{"~", 0}}, "a flesh-eating mammal"},
                {"dog 0", 1, {}, "a barking mammal"},
            },
            {{"cat", {1}},
             {"city_of_light", {3}},
             {"felid", {0}},
             {"feline", {0}},
             {"national_capital", {2}},
             {"paris", {3}},
             {"true_cat", {1}}});
        WriteWordNet(m_directory, 'a',
                     {{"at_a_loss(p) 0 puzzled 0", 2, {}, "filled with bewilderment"}},
                     {{"at_a_loss", {0}}, {"puzzled", {0}}});
        for (const char* name : {"index.verb", "data.verb", "index.adv", "data.adv"}) {
            std::ofstream(m_directory / name);
        }
    }

    static std::vector<std::string> Words(const std::vector<RelatedWord>& related) {
        std::vector<std::string> words;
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
        EXPECT_EQ(std::string(error.what()),
                  "cannot read " + (m_directory / "absent/index.noun").string());
    }
    std::ofstream(m_directory / "index.noun", std::ios::binary) << "cat n 1 0 1 0 0000000x  \n";
    Thesaurus damaged(m_directory);
    EXPECT_THROW((void)damaged.Define("cat"), LookupError);
}

TEST_F(ThesaurusFixture, CommandLineDefineAndSynonyms) {
    const std::string wordnet = " --wordnet " + m_directory.string();
    EXPECT_EQ(RunCli("synonyms feline --pattern C?T" + wordnet).output, "CAT\n");
    EXPECT_EQ(RunCli("synonyms feline -p '(4,3)'" + wordnet).output, "TRUE CAT\n");
    EXPECT_EQ(RunCli("synonyms feline -p C1T" + wordnet).exitCode, 2);
    const CommandResult unknown = RunCli("define xyzzy" + wordnet);
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.output, "letterloom-cli: no entry for 'xyzzy'\n");
    EXPECT_EQ(RunCli("synonyms feline --pattern Q?Q" + wordnet).exitCode, 1);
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
