// A dictionary made from a small SCOWL-like tree written by the test: which lists come in, how
// their words are cleaned, and the commonness ranks that travel with the words.

#include "cli_fixture.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/entry_ranks.h"
#include "dictionary/scowl_source.h"
#include "dictionary/word_counts.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <tuple>

namespace {

class ScowlTree : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        const std::map<std::string, std::string> lists = {
            {"english-words.10", "cat\ncat's\ncaf\xC3\xA9\nsword\nswords\nwords\ncross\norcs\n"},
            {"english-words.35", "cat\n\xC3\xA9p\xC3\xA9\x65\ncwm\nbldg\nrow\n"},
            {"english-words.70", "etui\ncrows\ndross\n"},
            {"english-words.80", "xylyl\n"},
            {"english-words.95", "ede\nopry\nzymurgic\n"},
            {"american-words.20", "color\n"},
            {"british-words.20", "colour\n"},
            {"canadian-words.10", "colourize\n"},
            {"variant_1-words.50", "catalog\n"},
            {"variant_3-words.50", "catalogue\n"},
            {"english-abbreviations.10", "cwt\ncat\nmph\n"},
            {"english-abbreviations.70", "R.S.V.P.\nAIDS's\nPh.D.\nx\nmph\nEDE\n"},
            {"canadian-abbreviations.10", "eh\n"},
            {"english-contractions.10", "can't\n"},
            {"special-roman-numerals.35", "xxxviii\n"},
            {"special-hacker.50", "foo\n"},
            {"english-proper-names.50", "Paris\nJane\n"},
            {"english-upper.60", "Xhosa\n"},
            {"README", "not a list\n"},
        };
        for (const auto& [name, text] : lists) {
            std::ofstream(Path(name), std::ios::binary) << text;
        }
    }

    RankedWordList Read(const ScowlOptions& options = {}) {
        ScowlReport report;
        Outcome<RankedWordList> list = ReadScowlTree(m_directory, options, report);
        EXPECT_TRUE(list) << list.GetProblem().message;
        return list ? std::move(*list) : RankedWordList();
    }
};

TEST_F(ScowlTree, TakesWordsAndNamesUpToTheirSizesAndDropsTheRest) {
    const RankedWordList list = Read({.wordsSize = 70, .namesSize = 50, .shortSize = 0});
    EXPECT_EQ(list.words, (WordList{"CAFE", "CAT", "CATALOG", "COLOR", "COLOUR", "CROSS", "CROWS",
                                    "CWM", "DROSS", "EPEE", "ETUI", "JANE", "ORCS", "PARIS", "ROW",
                                    "SWORD", "SWORDS", "WORDS"}));
    // The smallest size level each word is listed at.
    EXPECT_EQ(list.ranks,
              (WordRanks{10, 10, 50, 20, 20, 10, 70, 35, 70, 35, 70, 50, 10, 50, 35, 10, 10, 10}));
}

TEST_F(ScowlTree, OptionsChooseSizesVariantsAndNames) {
    const RankedWordList every =
        Read({.wordsSize = 50, .namesSize = 95, .names = true, .variants = 3, .shortSize = 0});
    EXPECT_EQ(every.words, (WordList{"CAFE", "CAT", "CATALOG", "CATALOGUE", "COLOR", "COLOUR",
                                     "CROSS", "CWM", "EPEE", "JANE", "ORCS", "PARIS", "ROW",
                                     "SWORD", "SWORDS", "WORDS", "XHOSA"}));
    const RankedWordList noNames =
        Read({.wordsSize = 10, .namesSize = 50, .names = false, .variants = 0, .shortSize = 0});
    EXPECT_EQ(noNames.words,
              (WordList{"CAFE", "CAT", "CROSS", "ORCS", "SWORD", "SWORDS", "WORDS"}));
    // Short words, the staples of crossword fill, from further up than the rest.
    const RankedWordList staples = Read({.wordsSize = 10,
                                         .namesSize = 10,
                                         .names = true,
                                         .variants = 0,
                                         .shortSize = 95,
                                         .shortLength = 4});
    EXPECT_EQ(staples.words, (WordList{"CAFE", "CAT", "CROSS", "CWM", "EDE", "EPEE", "ETUI", "JANE",
                                       "OPRY", "ORCS", "ROW", "SWORD", "SWORDS", "WORDS"}));
    // The default takes the words up to 80, names up to 95, short words of six letters up to 95.
    EXPECT_EQ(Read().words,
              (WordList{"CAFE",  "CAT",   "CATALOG", "COLOR", "COLOUR", "CROSS", "CROWS", "CWM",
                        "DROSS", "EDE",   "EPEE",    "ETUI",  "JANE",   "OPRY",  "ORCS",  "PARIS",
                        "ROW",   "SWORD", "SWORDS",  "WORDS", "XHOSA",  "XYLYL"}));
}

// Abbreviations come apart from the words, as grids write them (stops dropped, no possessives,
// no single letters, none that is a word unless written in capitals), each at its smallest size
// level; only solve lists them, below every word, while find and the letter boxes never see them.
TEST_F(ScowlTree, AbbreviationsAreAClassApartThatOnlySolveLists) {
    const RankedWordList list = Read();
    EXPECT_EQ(list.abbreviations, (WordList{"CWT", "EDE", "MPH", "PHD", "RSVP"}));
    EXPECT_EQ(list.abbreviationRanks, (WordRanks{10, 70, 10, 70, 70}));
    EXPECT_EQ(Read({.abbreviationsSize = 50}).abbreviations, (WordList{"CWT", "MPH"}));
    EXPECT_TRUE(Read({.abbreviationsSize = 0}).abbreviations.empty());

    ASSERT_EQ(
        RunCli("dict build --scowl " + m_directory.string() + " -o " + Path("d.bdc")).exitCode, 0);
    const std::string dictionary = " -d " + Path("d.bdc");
    EXPECT_EQ(RunCli("find '...'" + dictionary).output, "CAT\nCWM\nEDE\nROW\n");
    // No WordNet entry reaches the clue: the words that fit by commonness, then the
    // abbreviations.
    std::filesystem::create_directory(Path("wordnet"));
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        for (const char* kind : {"index.", "data."}) {
            const std::ofstream empty(Path("wordnet/" + std::string(kind) + part));
        }
    }
    // Nothing but the fixture's files: no second thesaurus or reverse dictionary.
    const std::string solve = "solve 'Xyzzy plugh' --wordnet " + Path("wordnet") +
                              " --aiksaurus '' --gcide-index ''" + dictionary;
    const CommandResult solved = RunCli(solve + " --pattern '...'");
    EXPECT_EQ(solved.output, "CAT\nCWM\nROW\nEDE\nCWT\nMPH\nPHD\n");
    EXPECT_EQ(RunCli(solve + " --pattern 'R..P'").output, "RSVP\n");
    // A clue that asks for an abbreviation puts them first, each as common as its list, a word
    // written in capitals among them (EDE), listed once.
    EXPECT_EQ(RunCli("solve 'Xyzzy plugh, briefly' --wordnet " + Path("wordnet") +
                     " --aiksaurus '' --gcide-index ''" + dictionary + " --pattern '...'")
                  .output,
              "CWT\nMPH\nEDE\nPHD\nCAT\nCWM\nROW\n");
}

TEST_F(ScowlTree, AFolderWithoutListsIsAnError) {
    std::filesystem::create_directory(Path("empty"));
    ScowlReport report;
    const Outcome<RankedWordList> list = ReadScowlTree(Path("empty"), {}, report);
    ASSERT_FALSE(list);
    EXPECT_EQ(list.GetProblem().message, Path("empty") + " holds no SCOWL word lists");
}

// A list the build cannot read fails it, naming the list, instead of being passed over; names
// that are not SCOWL's own are no lists at all.
TEST_F(ScowlTree, AListThatCannotBeReadFailsTheBuild) {
    std::ofstream(Path("english-words.-5")) << "minus\n";
    std::ofstream(Path("english-words.33")) << "between\n";
    const RankedWordList list = Read();
    EXPECT_FALSE(std::binary_search(list.words.begin(), list.words.end(), "MINUS"));
    EXPECT_FALSE(std::binary_search(list.words.begin(), list.words.end(), "BETWEEN"));
    const auto failsOn = [this](const std::string& name) {
        ScowlReport report;
        const Outcome<RankedWordList> read = ReadScowlTree(m_directory, {}, report);
        ASSERT_FALSE(read) << name << " was passed over";
        EXPECT_NE(read.GetProblem().message.find("cannot read " + Path(name)), std::string::npos)
            << read.GetProblem().message;
        const CommandResult build =
            RunCli("dict build --scowl " + m_directory.string() + " -o " + Path("d.bdc"));
        EXPECT_EQ(build.exitCode, 2) << name;
        EXPECT_NE(build.output.find(Path(name)), std::string::npos) << build.output;
        std::filesystem::remove_all(Path(name));
    };
    std::filesystem::create_directory(Path("english-words.60"));
    failsOn("english-words.60");
    std::filesystem::create_symlink(Path("british-words.55"), Path("british-words.55"));
    failsOn("british-words.55");
}

TEST_F(ScowlTree, RanksTravelInTheFileUnseenByTheDialogsReader) {
    ASSERT_EQ(
        RunCli("dict build --scowl " + m_directory.string() + " -o " + Path("d.bdc")).exitCode, 0);
    std::ifstream in(Path("d.bdc"), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    MemoryByteSource plain(bytes);
    WordList words;
    DecodeWordList(plain, words);
    EXPECT_EQ(words, Read().words);
    MemoryByteSource ranked(bytes);
    EXPECT_EQ(DecodeWordListWithRanks(ranked, words), Read().ranks);

    // A block whose count is not the word count is another list's, and ignored.
    const std::string stale = EncodeWordList({"CAT"}) + EncodeWordRanks({10, 20});
    MemoryByteSource staleSource(stale);
    EXPECT_TRUE(DecodeWordListWithRanks(staleSource, words).empty());
    EXPECT_EQ(words, WordList{"CAT"});
}

TEST_F(ScowlTree, SortCommonPutsCommonWordsAndCombinationsFirst) {
    ASSERT_EQ(
        RunCli("dict build --scowl " + m_directory.string() + " -o " + Path("d.bdc")).exitCode, 0);
    const std::string dictionary = " --dict " + Path("d.bdc");
    EXPECT_EQ(RunCli("find C???? --sort common" + dictionary).output, "CROSS\nCOLOR\nCROWS\n");
    EXPECT_EQ(RunCli("find C???? " + dictionary).output, "COLOR\nCROSS\nCROWS\n");
    EXPECT_EQ(RunCli("anagram CROSSWORDS --sort common" + dictionary).output,
              "CROSS SWORD\nCROSS WORDS\nORCS SWORDS\nCROWS DROSS\n");
    EXPECT_EQ(RunCli("anagram CROSSWORDS" + dictionary).output,
              "CROSS SWORD\nCROSS WORDS\nCROWS DROSS\nORCS SWORDS\n");
    // Without ranks the order stays the dialog's, and the command says so.
    std::ofstream(Path("plain.txt")) << "COLOR\nCROSS\n";
    ASSERT_EQ(RunCli("dict build " + Path("plain.txt") + " -o " + Path("p.bdc")).exitCode, 0);
    const CommandResult plain = RunCli("find C???? --sort common --dict " + Path("p.bdc"));
    EXPECT_EQ(plain.output, "letterloom-cli: warning: the dictionary does not record how common "
                            "its words are; --sort common keeps the usual order\nCOLOR\nCROSS\n");
}

} // namespace

// A word counted past the counter's top stays the commonest: a wrapped sum made CAT rare.
TEST(WordCounts, ASumPastTheTopStaysAtTheTop) {
    std::size_t badLines = 0;
    const WordCounts counts = ParseWordCounts("CAT 18446744073709551615\ncat 2\n", badLines);
    EXPECT_EQ(counts.at("CAT"), UINT64_MAX);
    EXPECT_EQ(badLines, 0U);
}

namespace {

// The entries beside the words, in the order their ranks give: a phrase seen tagged ahead of one
// of words as common, a phrase of common words before one of rarer words, a phrase holding a word
// the list lacks last, and every abbreviation after the words; a headword of the phrases' source
// (MOON) becomes commoner.
TEST(EntryRanks, PhrasesByTheirWordsAbbreviationsBelowTheWords) {
    RankedWordList list;
    list.words = {"BLUE", "MOON", "OLD", "QUIRT", "SALT"};
    list.ranks = {10, 20, 10, 80, 10};
    list.abbreviations = {"RSVP"};
    list.abbreviationRanks = {10};
    const std::map<std::string, std::size_t> tagged = {
        {"BLUE MOON", 0}, {"OLD SALT", 2}, {"QUIRT BLUE", 0}, {"OLD ZYZZYVA", 0}};
    const Phrases phrases = RankedPhrases(list, tagged, {"MOON"});
    std::vector<Phrase> order(phrases.begin(), phrases.end());
    std::ranges::sort(order, [](const Phrase& a, const Phrase& b) {
        return std::tie(a.rank, a.text) < std::tie(b.rank, b.text);
    });
    std::vector<std::string_view> texts(order.size());
    std::ranges::transform(order, texts.begin(), &Phrase::text);
    EXPECT_EQ(texts, (std::vector<std::string_view>{"OLD SALT", "BLUE MOON", "QUIRT BLUE",
                                                    "OLD ZYZZYVA"}));
    EXPECT_EQ(list.ranks[1], 10) << "MOON, a headword, ten levels commoner";
    const Phrases abbreviations = RankedAbbreviations(list);
    ASSERT_EQ(abbreviations.size(), 1U);
    EXPECT_GT(abbreviations[0].rank, 80) << "below every word";
}

} // namespace
