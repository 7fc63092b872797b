// The answers a crossword solver asks the command line for: an enumerated anagram in every order
// of its words, one-letter words in an enumeration, and the commonest combinations first.

#include "cli_fixture.h"
#include "lookup/clue_dictionary.h"
#include "wordnet_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class CrosswordAnswers : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        std::ofstream(Path("words.txt")) << "RED\nPLANET\nGREAT\nDEAL\nMIDDLE\nSHIRTS\nLEAD\n";
        ASSERT_EQ(RunCli("dict build " + Path("words.txt") + " -o " + Path("w.bdc")).exitCode, 0);
        m_dict = " -d " + Path("w.bdc");
    }
    std::string m_dict;
};

// Each order of a combination that fits the enumeration, once; a one-letter word is A or I, or
// the letter the pattern gives at its place; the same rules for find and anagram.
TEST_F(CrosswordAnswers, EnumerationsFitEveryOrderAndOneLetterWords) {
    const struct {
        std::string arguments;
        std::string output;
    } cases[] = {
        {"anagram redplanet --pattern '(3,6)'", "RED PLANET\n"},
        {"anagram redplanet --pattern '(6,3)'", "PLANET RED\n"},
        {"anagram redplanet", "RED PLANET\n"}, // without a pattern, one order, as the dialog
        {"anagram agreatdeal --pattern '(1,5,4)'", "A GREAT DEAL\nA GREAT LEAD\n"},
        {"anagram dealdeal --pattern '(4,4)'", "DEAL DEAL\nDEAL LEAD\nLEAD DEAL\nLEAD LEAD\n"},
        {"anagram tshirts --pattern 'T ......'", "T SHIRTS\n"},
        {"anagram tshirts --pattern '(1,6)'", ""}, // T is a word only where the pattern says
        {"anagram middlec --pattern '...... C'", "MIDDLE C\n"},
        {"find '(1,5,4)' --with GRTDL", "A GREAT DEAL\nA GREAT LEAD\nI GREAT DEAL\nI GREAT LEAD\n"},
        {"find 'T SH....'", "T SHIRTS\n"},
        {"find '...... C(6,1)'", "MIDDLE C\nPLANET C\nSHIRTS C\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunCli(c.arguments + m_dict).output, c.output) << c.arguments;
    }
}

// The lists of the field: a scored list's scores become ranks (the higher, the commoner; of a
// repeat the better stays), and a list written all in capitals keeps its words under
// --crossword, which drops capitals as abbreviations only beside lower-case words.
TEST_F(CrosswordAnswers, ScoredAndAllCapitalListsBuild) {
    std::ofstream(Path("scored.txt")) << "OPERA;60\nAREPO;20\nPAREO;55\nAREPO;70\nAPER;SIXTY\n";
    ASSERT_EQ(
        RunCli("dict build " + Path("scored.txt") + " --crossword -o " + Path("s.bdc")).exitCode,
        0);
    EXPECT_EQ(RunCli("find '.....' --sort common -d " + Path("s.bdc")).output,
              "AREPO\nOPERA\nPAREO\n");
    EXPECT_EQ(RunCli("find '.....' -d " + Path("s.bdc")).output, "AREPO\nOPERA\nPAREO\n");
    // A line whose score is no number stays as it was, and --crossword drops it.
    EXPECT_EQ(RunCli("dict dump " + Path("s.bdc")).output, "AREPO\nOPERA\nPAREO\n");

    std::ofstream(Path("capitals.txt")) << "NATO\nTOAD\nOPERA\n";
    std::ofstream(Path("mixed.txt")) << "NATO\ntoad\nopera\n";
    for (const auto& [list, expected] : {std::pair{"capitals.txt", "NATO\nOPERA\nTOAD\n"},
                                         std::pair{"mixed.txt", "OPERA\nTOAD\n"}}) {
        ASSERT_EQ(RunCli("dict build " + Path(list) + " --crossword -o " + Path("c.bdc")).exitCode,
                  0);
        EXPECT_EQ(RunCli("dict dump " + Path("c.bdc")).output, expected) << list;
    }
}

// Word counts refine ranks: a ranked word's rank is the mean of its own and its count's, a word
// the counts lack falls behind every counted word of its level, however seldom met, spellings in
// other cases add up, and a list without ranks takes them from the counts alone.
TEST_F(CrosswordAnswers, WordCountsRefineRanks) {
    std::ofstream(Path("level.txt")) << "ALAI;50\nBOAT;50\nCOAT;50\nGOAT;50\nMOAT;50\n";
    std::ofstream(Path("counts.txt")) << "coat 900\nCoat 100\ngoat 10\nboat 100\nbad line\n";
    const std::string build = "dict build " + Path("level.txt") + " --crossword --word-counts " +
                              Path("counts.txt") + " -o " + Path("l.bdc");
    const CommandResult built = RunCli(build);
    ASSERT_EQ(built.exitCode, 0) << built.output;
    EXPECT_NE(built.output.find("1 lines"), std::string::npos) << built.output;
    EXPECT_EQ(RunCli("find '.OA.' --sort common -d " + Path("l.bdc")).output,
              "COAT\nBOAT\nGOAT\nMOAT\n");
    EXPECT_EQ(RunCli("find '.LA.' --sort common -d " + Path("l.bdc")).output, "ALAI\n");

    std::ofstream(Path("plain.txt")) << "BOAT\nCOAT\nGOAT\nMOAT\n";
    ASSERT_EQ(RunCli("dict build " + Path("plain.txt") + " --word-counts " + Path("counts.txt") +
                     " -o " + Path("p.bdc"))
                  .exitCode,
              0);
    EXPECT_EQ(RunCli("find '.OAT' --sort common -d " + Path("p.bdc")).output,
              "COAT\nBOAT\nGOAT\nMOAT\n");

    for (const std::string counts : {"missing.txt", "level.txt"}) {
        const CommandResult failed = RunCli("dict build " + Path("plain.txt") + " --word-counts " +
                                            Path(counts) + " -o " + Path("x.bdc"));
        EXPECT_EQ(failed.exitCode, 2) << counts;
        EXPECT_NE(failed.output.find("word counts"), std::string::npos) << failed.output;
    }
}

// Phrases: WordNet's multi-word entries, without Latin names, kept apart from the words. With
// breaks they fit the same breaks, and come before choices of words (none spelling a phrase
// twice); without, their letters alone fit, printed with their spaces; an anagram may be one
// with a pattern; the word records, which the program reads, hold no phrase.
TEST_F(CrosswordAnswers, PhrasesFitWithAndWithoutBreaks) {
    const std::filesystem::path wordnet = Path("wordnet");
    std::filesystem::create_directory(wordnet);
    std::ofstream(wordnet / "index.noun") << "  1 licence line\n"
                                             "genus_haliaeetus n 1 0 1 0 00000001  \n"
                                             "haliaeetus_pelagicus n 1 0 1 0 00000002  \n"
                                             "old_maid n 2 1 @ 2 1 00000003 00000004  \n"
                                             "red_planet n 1 0 1 0 00000005  \n"
                                             "t-shirt n 1 0 1 0 00000006  \n";
    std::ofstream(wordnet / "index.adj") << "at_a_loss a 1 0 1 0 00000007  \n";
    const CommandResult built = RunCli("dict build " + Path("words.txt") + " --wordnet-phrases " +
                                       wordnet.string() + " -o " + Path("p.bdc"));
    ASSERT_EQ(built.exitCode, 0) << built.output;
    const std::string dict = " -d " + Path("p.bdc");
    const struct {
        std::string arguments;
        std::string output;
    } cases[] = {
        {"find 'OLD M...'", "OLD MAID\n"},
        {"find '(3,4)'", "OLD MAID\nRED DEAL\nRED LEAD\n"},
        {"find '(3,6)'", "RED PLANET\nRED MIDDLE\nRED SHIRTS\n"},
        {"find '.......'", "AT A LOSS\nOLD MAID\n"},
        {"find '.......' --without L", ""},
        {"find '(7)'", ""},
        {"find '......'", "MIDDLE\nPLANET\nSHIRTS\nT SHIRT\n"},
        {"find 'HALIAEETUS *'", ""},
        {"find 'GENUS *'", ""},
        {"anagram daimold --pattern '(3,4)'", "OLD MAID\n"},
        {"anagram daimold --pattern '.......'", "OLD MAID\n"},
        {"anagram daimold", ""},
        {"anagram redplanet --pattern '(3,6)'", "RED PLANET\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunCli(c.arguments + dict).output, c.output) << c.arguments;
    }
    EXPECT_EQ(RunCli("dict dump" + dict).output, RunCli("dict dump" + m_dict).output);
}

// A binomial no genus of WordNet's names stays out of the phrases, told by how the data file
// writes it; the English names beside it stay in.
TEST_F(CrosswordAnswers, BinomialsWithoutAGenusStayOut) {
    const std::filesystem::path wordnet = Path("wordnet");
    std::filesystem::create_directory(wordnet);
    WriteWordNet(wordnet, 'n',
                 {{"sea_eagle 0 Haliatus_albicilla 0", 2, {}, "a bulky eagle"},
                  {"eagle 0", 1, {}, "a bird of prey"},
                  {"Pacific_walrus 0", 1, {}, "a walrus of the Pacific"},
                  {"walrus 0", 1, {}, "a large sea mammal"}},
                 {{"eagle", {1}},
                  {"haliatus_albicilla", {0}},
                  {"pacific_walrus", {2}},
                  {"sea_eagle", {0}},
                  {"walrus", {3}}});
    const CommandResult built = RunCli("dict build " + Path("words.txt") + " --wordnet-phrases " +
                                       wordnet.string() + " -o " + Path("b.bdc"));
    ASSERT_EQ(built.exitCode, 0) << built.output;
    EXPECT_EQ(RunCli("find 'SEA .....' -d " + Path("b.bdc")).output, "SEA EAGLE\n");
    EXPECT_EQ(RunCli("find 'PACIFIC ......' -d " + Path("b.bdc")).output, "PACIFIC WALRUS\n");
    EXPECT_EQ(RunCli("find 'HALIATUS .........' -d " + Path("b.bdc")).output, "");
}

// Ranked combinations: fewer words and commoner ones first, every word counting (a
// combination is not as common as its rarest word alone).
TEST_F(CrosswordAnswers, CommonCombinationsComeFirst) {
    std::ofstream(Path("ranked.txt")) << "MOON;60\nSTARER;30\nASTRONOMER;40\nAM;70\nEN;40\nOR;70\n"
                                         "ROTS;40\nMOAN;50\nRESORT;50\n";
    ASSERT_EQ(
        RunCli("dict build " + Path("ranked.txt") + " --crossword -o " + Path("r.bdc")).exitCode,
        0);
    EXPECT_EQ(RunCli("anagram astronomer --sort common -d " + Path("r.bdc")).output,
              "ASTRONOMER\nMOAN RESORT\nMOON STARER\nAM EN OR ROTS\n");
    EXPECT_EQ(RunCli("anagram astronomer -d " + Path("r.bdc")).output,
              "AM EN OR ROTS\nASTRONOMER\nMOAN RESORT\nMOON STARER\n");
}

} // namespace

namespace {

std::vector<std::string> Texts(const std::vector<FittingEntry>& entries) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const FittingEntry& entry : entries) {
        texts.push_back(entry.text);
    }
    return texts;
}

// The clue list keeps the entries of the patterns asked for last: what it hands out is what the
// dictionary holds now, however many patterns came between, and never a file's read before.
TEST_F(CrosswordAnswers, KeptFittingEntriesAreTheOpenFilesOwn) {
    std::ofstream(Path("other.txt")) << "RAD\nROD\nPLANES\n";
    ASSERT_EQ(RunCli("dict build " + Path("other.txt") + " -o " + Path("o.bdc")).exitCode, 0);
    ClueDictionary dictionary;
    ASSERT_TRUE(dictionary.Open(Path("w.bdc")));
    const QueryPattern threes = QueryPattern::Parse("???");
    EXPECT_EQ(Texts(dictionary.Fitting(threes, 100)), (std::vector<std::string>{"RED"}));
    for (int length = 1; length <= 12; ++length) {
        const QueryPattern pattern = QueryPattern::Parse(std::string(length, '?'));
        EXPECT_EQ(Texts(dictionary.Fitting(pattern, 100)),
                  Texts(FittingEntries(dictionary.Image(), dictionary.Phrases(), pattern, 100)));
    }
    EXPECT_EQ(Texts(dictionary.Fitting(threes, 100)), (std::vector<std::string>{"RED"}));
    EXPECT_TRUE(dictionary.Fitting(QueryPattern::Parse("???"), 0).empty());
    ASSERT_TRUE(dictionary.Open(Path("o.bdc")));
    EXPECT_EQ(Texts(dictionary.Fitting(threes, 100)), (std::vector<std::string>{"RAD", "ROD"}));
}

} // namespace
