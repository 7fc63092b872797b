// The second reverse dictionary, made from GCIDE files in dictd's layout written by the test: an
// article's defining words, the index built from the files, damage and a missing dictionary
// named, and its entries ranked with WordNet's by solve.

#include "cli_fixture.h"
#include "lookup/gcide_index.h"
#include "lookup/wordnet_database.h"
#include "wordnet_fixture.h"

#include <fstream>
#include <sstream>
#include <zlib.h>

namespace {

// Collapses every run of whitespace, newlines and indents included, into one space and trims both
// ends, so "n.\n   A palace" becomes "n. A palace" and the expected definitions can be written on
// one line whatever line breaks the extracted text keeps.
std::string Spaced(const std::string& text) {
    std::istringstream words(text);
    std::string spaced;
    for (std::string word; words >> word;) {
        // The separator goes in only once something is already in spaced, so the result never
        // starts with a space.
        spaced += (spaced.empty() ? "" : " ") + word;
    }
    return spaced;
}

// A dictd number: base 64, most significant digit first.
std::string Base64(std::size_t value) {
    // The digit for 0 is 'A', 1 is 'B', 63 is '/'.
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits;
    // A do-while, so a value of 0 still gives one digit, "A". For 65: 65 % 64 = 1 puts 'B' in
    // front, 65 / 64 = 1 puts another 'B' in front, then 1 / 64 = 0 stops, giving "BB".
    do {
        digits.insert(digits.begin(), kDigits[value % 64]);
        value /= 64;
    } while (value != 0);
    return digits;
}

// gcide.index and gcide.dict.dz (gzip, as dictzip is) for the articles, by headword.
void WriteGcide(const std::filesystem::path& directory,
                const std::vector<std::pair<std::string, std::string>>& articles) {
    std::filesystem::create_directories(directory);
    // All articles are joined into text, and an article's offset is the length of text before it
    // is appended.
    std::string text;
    std::ofstream index(directory / "gcide.index", std::ios::binary);
    for (const auto& [headword, article] : articles) {
        // The offset is taken before the article is appended. The first article gets offset "A"
        // (0), and the offset of each later one equals the sum of the sizes before it.
        index << headword << '\t' << Base64(text.size()) << '\t' << Base64(article.size()) << '\n';
        text += article;
    }
    // The whole joined text goes into a single gzip stream. ASSERT_NE returns from this void
    // helper if the file cannot be opened, so nothing is written through a null handle.
    gzFile file = gzopen((directory / "gcide.dict.dz").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // gzwrite returns the number of uncompressed bytes it took, so equality means every article
    // reached the file.
    EXPECT_EQ(gzwrite(file, text.data(), static_cast<unsigned>(text.size())),
              static_cast<int>(text.size()));
    gzclose(file);
}

// An article with a pronunciation, a bracketed etymology, "[1913 Webster]" source lines and an
// indented quotation with its author. Only the part of speech and the definition sentence should
// survive extraction.
const std::string kSerai = "Serai \\Se*ra\"i\\, n. [Per. ser[=a]i, a palace. Cf.\n"
                           "   {Caravansary}.]\n"
                           "   A palace; also, in the East, a place for the accommodation of\n"
                           "   travelers; a caravansary, or rest house.\n"
                           "   [1913 Webster]\n"
                           "\n"
                           "         He . . . came till an house.             --Chaucer.\n"
                           "   [1913 Webster]\n";

TEST(GcideArticles, OnlyTheDefiningWordsAreKept) {
    // The headword, pronunciation, etymology, source lines and quotation are all dropped, and only
    // the "n." and the defining sentence are kept.
    EXPECT_EQ(Spaced(GcideDefinitionText(kSerai)),
              "n. A palace; also, in the East, a place for the accommodation of travelers; a "
              "caravansary, or rest house.");
    // Curly braces around a cross-reference are stripped ({Tilth} becomes Tilth), and a trailing
    // "--Bacon." attribution is dropped.
    EXPECT_EQ(Spaced(GcideDefinitionText("Till \\Till\\, v. t. To cultivate; to plow. See "
                                         "{Tilth}. --Bacon.\n")),
              "v. t. To cultivate; to plow. See Tilth.");
}

// SetUp writes four articles under m_directory/dictd. Each test then indexes them or damages them.
class GcideIndex : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        m_gcide = m_directory / "dictd";
        WriteGcide(m_gcide,
                   {{"00-database-info", "This is GCIDE.\n"},
                    {"Serai", kSerai},
                    {"Caravansary", "Caravansary \\Car`a*van\"sa*ry\\, n. A kind of inn "
                                    "in the East, where caravans rest at night.\n"},
                    {"Trumpeter", "Trumpeter \\Trump\"et*er\\, n. A swan of the genus Olor, "
                                  "of the very north, with a loud call.\n"}});
    }
    std::filesystem::path m_gcide;
};

TEST_F(GcideIndex, SolveRanksItsEntriesWithWordNets) {
    // Every later solve in this test reads the index built here.
    const CommandResult built = RunCli("index --gcide " + m_gcide.string() + " -o " +
                                       Path("cache/letterloom/gcide.sqlite"));
    ASSERT_EQ(built.exitCode, 0) << built.output;
    const std::filesystem::path wordnet = m_directory / "wordnet";
    std::filesystem::create_directory(wordnet);
    WriteSmallWordNet(wordnet);
    // Both words have five letters, so both fit the '.....' pattern given to solve.
    std::ofstream(Path("words.txt")) << "HOTEL\nSERAI\n";
    ASSERT_EQ(RunCli("dict build " + Path("words.txt") + " -o " + Path("w.bdc")).exitCode, 0);
    const std::string solve = "solve 'Caravansary' --pattern '.....' --explain --aiksaurus '' "
                              "-d " +
                              Path("w.bdc") + " --wordnet " + wordnet.string() + " --gcide-index ";
    const CommandResult found = RunCli(solve + Path("cache/letterloom/gcide.sqlite"));
    EXPECT_EQ(found.exitCode, 0) << found.output;
    // SERAI comes first with the GCIDE reason. HOTEL still fits and is listed, but its explanation
    // field is empty.
    EXPECT_EQ(found.output, "SERAI\tdefined so in GCIDE\nHOTEL\t\n");
    // A word of the definitions of a clue's word that fits and is listed (OLOR, not LOUD).
    std::ofstream(Path("swans.txt")) << "ODOR\nOLOR\nVERY\n";
    // Three four-letter words. LOUD is not listed, so it cannot be an answer even though it
    // appears in the Trumpeter definition.
    ASSERT_EQ(RunCli("dict build " + Path("swans.txt") + " -o " + Path("s.bdc")).exitCode, 0);
    const CommandResult word =
        RunCli("solve 'Trumpeter swan' --pattern '....' --explain --aiksaurus '' -d " +
               Path("s.bdc") + " --wordnet " + wordnet.string() + " --gcide-index " +
               Path("cache/letterloom/gcide.sqlite"));
    // OLOR and VERY both occur in Trumpeter's definition and carry that reason. ODOR fits the
    // pattern but has no reason, so it comes last.
    EXPECT_EQ(word.output, "OLOR\tin GCIDE's definition of TRUMPETER\nVERY\t"
                           "in GCIDE's definition of TRUMPETER\nODOR\t\n");
    // None, or not built: the solver goes without.
    for (const std::string& none : {std::string("''"), Path("absent.sqlite")}) {
        // An empty path and a path to an index that was never built must both still solve (exit 0)
        // and must not mention GCIDE anywhere.
        const CommandResult without = RunCli(solve + none);
        EXPECT_EQ(without.exitCode, 0) << without.output;
        EXPECT_EQ(without.output.find("GCIDE"), std::string::npos) << without.output;
    }
}

TEST_F(GcideIndex, AMissingOrDamagedDictionaryIsNamed) {
    const std::string index = " -o " + Path("gcide.sqlite");
    // The index is built from a directory that does not exist. This gives exit code 2 and a
    // message naming the gcide.index it tried to read.
    const CommandResult missing = RunCli("index --gcide " + Path("absent") + index);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.output, "letterloom-cli: cannot read " + Path("absent/gcide.index") +
                                  " (is the dict-gcide package installed?)\n");
    // Replaces the index with a single entry that the build must reject as damage, naming the
    // index file.
    std::ofstream(m_gcide / "gcide.index", std::ios::binary) << "Serai\tB4agu\tEH\n";
    const CommandResult damaged = RunCli("index --gcide " + m_gcide.string() + index);
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_EQ(damaged.output,
              "letterloom-cli: " + (m_gcide / "gcide.index").string() + " is damaged\n");
    // A failed build leaves no index file behind.
    EXPECT_FALSE(std::filesystem::exists(Path("gcide.sqlite")));
}

} // namespace
