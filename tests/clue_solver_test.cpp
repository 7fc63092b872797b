// Solving a clue offline over a small WordNet written by the test, with its own clue index: a
// definition's words reach an entry (the clue's or its synonyms'), kinds come from two levels
// down, siblings and broader terms two steps up, a blank is filled from a phrase, answers take
// the clue's form, phrases fit a pattern without breaks, Latin names stay out; bad input is one
// line and exit status 2.

#include "cli_fixture.h"
#include "lookup/clue_solver.h"
#include "wordnet_fixture.h"

#include <algorithm>
#include <fstream>
#include <sqlite3.h>

using namespace std::string_literals;

namespace {

class ClueSolving : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        m_wordnet = m_directory / "wordnet";
        std::filesystem::create_directory(m_wordnet);
        WriteWordNet(
            m_wordnet, 'n',
            {
                {"carnivore 0", 1, {{"~", 1}}, "a flesh-eating mammal"},
                {"feline 0 felid 0", 2, {{"@", 0}, {"~", 2}, {"~", 7}}, "lithe-bodied mammals"},
                {"cat 0 true_cat 0 Felis_catus 0", 3, {{"@", 1}}, "a small feline pet"},
                {"genus_Felis 0 Felis 0", 2, {}, "type genus of the Felidae"},
                {"old_maid 0", 1, {}, "a card game in which pairs are matched"},
                {"ruckus 0 commotion 0", 2, {}, "a noisy disturbance"},
                {"stir 0", 1, {}, "a sudden commotion"},
                {"lion 0 Panthera_leo 0",
                 2,
                 {{"@", 1}},
                 "a large gregarious predatory feline, the lion of Africa"},
                {"disturbance 0", 1, {}, "the act of upsetting"},
                {"aire 0", 1, {}, "a river of england"},
                {"elbe 0", 1, {}, "a river flowing through germany"},
                {"heap 0 mound 0", 2, {}, "a collection of objects laid on each other"},
                {"cairn 0", 1, {}, "a mound of stones built as a landmark"},
                {"mound 0 knoll 0", 2, {}, "a small natural rise of land"},
                {"DNA 0 deoxyribonucleic_acid 0", 2, {}, "a nucleic acid of the genes"},
                {"acid 0", 1, {}, "a sour compound"},
                {"Adam_Smith 0 Smith 0", 2, {}, "Scottish economist who advocated free trade"},
                {"Gila_monster 0", 1, {}, "a large orange and black lizard"},
                {"Smith 0 David_Smith 0", 2, {}, "United States sculptor"},
                {"standard 0 norm 0", 2, {}, "a basis for comparison"},
                {"Beaufort_scale 0", 1, {}, "a scale of wind force"},
                {"mammal 0", 1, {}, "a warm-blooded animal"},
            },
            {{"acid", {15}},
             {"carnivore", {0}},
             {"deoxyribonucleic_acid", {14}},
             {"dna", {14}},
             {"cat", {2}},
             {"commotion", {5}},
             {"disturbance", {8}},
             {"elbe", {10}},
             {"aire", {9}},
             {"cairn", {12}},
             {"felid", {1}},
             {"feline", {1}},
             {"felis", {3}},
             {"felis_catus", {2}},
             {"genus_felis", {3}},
             {"heap", {11}},
             {"knoll", {13}},
             {"lion", {7}},
             {"mound", {11, 13}},
             {"panthera_leo", {7}},
             {"old_maid", {4}},
             {"ruckus", {5}},
             {"stir", {6}},
             {"true_cat", {2}},
             {"adam_smith", {16}},
             {"smith", {16, 18}},
             {"david_smith", {18}},
             {"gila_monster", {17}},
             {"standard", {19}},
             {"norm", {19}},
             {"beaufort_scale", {20}},
             {"mammal", {21}}});
        WriteWordNet(m_wordnet, 'a',
                     {{"at_a_loss(p) 0 puzzled 0", 2, {}, "filled with bewilderment"},
                      {"stirring 0", 1, {}, "causing a commotion"},
                      // An adjective pertaining to a name (here an adjective too: the fixture's
                      // pointers stay within a part of speech).
                      {"german 0", 1, {{"\\", 3}}, "of or relating to germany"},
                      {"germany 0", 1, {}, "a land of Europe"}},
                     {{"at_a_loss", {0}},
                      {"puzzled", {0}},
                      {"stirring", {1}},
                      {"german", {2}},
                      {"germany", {3}}});
        WriteWordNet(m_wordnet, 'v',
                     {{"turn_tail 0 flee 0 run_away 0", 3, {}, "run away quickly"},
                      {"turn 0", 1, {}, "change direction"}},
                     {{"flee", {0}}, {"run_away", {0}}, {"turn", {1}}, {"turn_tail", {0}}});
        std::ofstream(m_wordnet / "verb.exc") << "fled flee\nran run\n";
        for (const char* name : {"index.adv", "data.adv"}) {
            std::ofstream(m_wordnet / name);
        }
        const CommandResult built = RunCli("index --wordnet " + m_wordnet.string() + " -o " +
                                           (m_wordnet / "letterloom-clues.sqlite").string());
        ASSERT_EQ(built.exitCode, 0) << built.output;
        // The fixture's WordNet alone: no second thesaurus or reverse dictionary.
        m_options = " --wordnet " + m_wordnet.string() + " --aiksaurus '' --gcide-index ''";
    }
    // The tool's options for a dictionary built from a SCOWL tree of these lists (a file name,
    // its words).
    std::string
    ScowlDictionary(std::initializer_list<std::pair<const char*, const char*>> lists) const {
        const std::filesystem::path tree = m_directory / "scowl";
        std::filesystem::create_directory(tree);
        for (const auto& [name, words] : lists) {
            std::ofstream(tree / name) << words;
        }
        const CommandResult built =
            RunCli("dict build --scowl " + tree.string() + " -o " + Path("s.bdc"));
        EXPECT_EQ(built.exitCode, 0) << built.output;
        return m_options + " -d " + Path("s.bdc");
    }

    std::filesystem::path m_wordnet;
    std::string m_options;
};

TEST_F(ClueSolving, EachMechanismFindsItsAnswer) {
    const struct {
        std::string arguments;
        std::string line; // a line the output holds
    } cases[] = {
        // The reverse dictionary: the clue's words in a definition.
        {"synonyms 'Flesh-eater'", "CARNIVORE\n"},
        {"synonyms \"Pet's kin, say\" --pattern '...'", "CAT\n"},
        // Kinds two levels down, and why.
        {"synonyms carnivore --explain", "CAT\ta kind of FELINE, 2 levels below CARNIVORE\n"},
        // The clue's form: plural, explained from the entry the clue is a form of.
        {"synonyms felines --pattern '....'", "CATS\n"},
        {"synonyms felines --pattern '....' --explain", "CATS\ta kind of FELINE;"},
        // A phrase without breaks, and with them.
        {"synonyms puzzled --pattern '.......'", "AT A LOSS\n"},
        {"synonyms 'card game' --pattern '(3,4)'", "OLD MAID\n"},
        // Joined or spaced as the clue has it.
        {"synonyms 'at a loss'", "PUZZLED\n"},
        {"synonyms ataloss", "PUZZLED\n"},
        // Two steps away: a sibling, and a broader term's broader term.
        {"synonyms cat --explain", "LION\ta kind of FELINE too\n"},
        {"synonyms cat --explain", "CARNIVORE\ta broader term of FELINE\n"},
        // A synonym's word in a definition: ruckus, commotion, "a sudden commotion".
        {"synonyms Ruckus --pattern '....' --explain", "STIR\tdefined by a synonym\n"},
        // A clue's word widened to its synonym, which a definition uses: heap, mound, "a mound
        // of stones".
        {"synonyms 'Heap of rocks' --pattern '.....'", "CAIRN\n"},
        // Defined as the sense the clue matched, here by one of its words.
        {"synonyms Knoll --pattern '.....' --explain",
         "MOUND\ta synonym; defined as \"a small natural rise of land\""},
        // A blank filled from a phrase.
        {"synonyms 'Old ___' --explain", "MAID\tfills the blank of OLD MAID\n"},
        // A clue's adjective searched as the name it pertains to: German river, "through
        // germany".
        {"synonyms 'German river' --pattern '....' -n 1", "ELBE\n"},
        // A sibling in the clue's form.
        {"synonyms Lions --pattern '....'", "CATS\n"},
        // The rest of a name whose definition holds the clue's other word, not another's.
        {"synonyms 'Economist Smith' --pattern '....' -n 1 --explain",
         "ADAM\tthe rest of ADAM SMITH, defined as \"Scottish economist"},
        // The rest of a phrase with the word a clue names.
        {"synonyms 'Kind of monster' --pattern '....' -n 1", "GILA\n"},
        // A word of the clue's definition: ruckus, "a noisy disturbance".
        {"synonyms ruckus --pattern '...........' --explain",
         "DISTURBANCE\tused in its definition\n"},
        // A plural of one word's definition taken back to its noun: "lithe-bodied mammals".
        {"synonyms 'Feline kind' --pattern '......' --explain",
         "MAMMAL\tin the definition of FELINE\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = RunCli(c.arguments + m_options);
        EXPECT_EQ(result.exitCode, 0) << c.arguments << "\n" << result.output;
        EXPECT_NE(("\n" + result.output).find("\n" + c.line), std::string::npos)
            << c.arguments << "\n"
            << result.output;
    }
    // Latin names and the clue itself stay out.
    const CommandResult feline = RunCli("synonyms feline" + m_options);
    EXPECT_EQ(feline.output.find("FELIS"), std::string::npos) << feline.output;
    EXPECT_EQ(feline.output.find("FELINE\n"), std::string::npos) << feline.output;
    EXPECT_NE(feline.output.find("CAT\n"), std::string::npos) << feline.output;
    // A plural clue: its nouns' plurals, but no plural of an adjective.
    const CommandResult plural = RunCli("synonyms Commotions" + m_options);
    EXPECT_NE(plural.output.find("STIRS\n"), std::string::npos) << plural.output;
    EXPECT_NE(plural.output.find("STIRRING\n"), std::string::npos) << plural.output;
    EXPECT_EQ(plural.output.find("STIRRINGS"), std::string::npos) << plural.output;
    // A verb phrase inflected on its first word, in the clue and in its answers.
    const CommandResult turns = RunCli("synonyms 'Turns tail'" + m_options);
    EXPECT_NE(turns.output.find("FLEES\n"), std::string::npos) << turns.output;
    EXPECT_NE(turns.output.find("RUNS AWAY\n"), std::string::npos) << turns.output;
    EXPECT_EQ(turns.output.find("AWAYS"), std::string::npos) << turns.output;
    // An irregular form taken back to its lemma, its answers put in it.
    const CommandResult fled = RunCli("synonyms Fled" + m_options);
    EXPECT_NE(fled.output.find("TURNED TAIL\n"), std::string::npos) << fled.output;
    EXPECT_NE(fled.output.find("RAN AWAY\n"), std::string::npos) << fled.output;
    // Nor a binomial whose genus WordNet does not list.
    const CommandResult lion = RunCli("synonyms lion" + m_options);
    EXPECT_EQ(lion.output.find("PANTHERA"), std::string::npos) << lion.output;
    // An abbreviation takes no form of the clue's: DNA, never DNAS.
    const CommandResult acids = RunCli("synonyms 'Nucleic acids'" + m_options);
    EXPECT_NE(acids.output.find("DNA\n"), std::string::npos) << acids.output;
    EXPECT_EQ(acids.output.find("DNAS"), std::string::npos) << acids.output;
    // Nor the lemma of a word of it, though its definition names it (the lion of Africa).
    const CommandResult lions = RunCli("synonyms Lions --pattern '....'" + m_options);
    EXPECT_EQ(("\n" + lions.output).find("\nLION\n"), std::string::npos) << lions.output;
}

// An index of the layout before the lemma table (the lemma kept in the full-text table's own
// text), as a GCIDE index built by an earlier version is, is still searched.
TEST_F(ClueSolving, TheLayoutBeforeTheLemmaTableIsStillRead) {
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open(Path("layout3.sqlite").c_str(), &older), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(older,
                           "PRAGMA user_version=3;"
                           "CREATE VIRTUAL TABLE entries USING fts5(lemma UNINDEXED, definitions, "
                           "words, tokenize='porter unicode61');"
                           "CREATE TABLE taxa(lemma TEXT PRIMARY KEY) WITHOUT ROWID;"
                           "CREATE TABLE joined(letters TEXT, lemma TEXT, PRIMARY KEY (letters, "
                           "lemma)) WITHOUT ROWID;"
                           "CREATE TABLE parts(word TEXT, lemma TEXT, PRIMARY KEY (word, lemma)) "
                           "WITHOUT ROWID;"
                           "INSERT INTO entries(rowid, lemma, definitions, words) VALUES "
                           "(3145728, 'dog', 'a zorblax that barks', ''),"
                           "(4194304, 'bird', 'a zorblax that sings', '');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(older);
    const CommandResult found = RunCli("synonyms 'Barking zorblax' --explain --pattern '...'" +
                                       m_options + " --index " + Path("layout3.sqlite"));
    EXPECT_EQ(found.exitCode, 0) << found.output;
    EXPECT_EQ(found.output.substr(0, 4), "DOG\t") << found.output;
}

// A clue's searches share one read of the index, which ends with the clue, whether it was
// answered or failed: a writer is never kept waiting by a program that sits open.
TEST_F(ClueSolving, TheIndexIsFreeForAWriterOnceAClueIsDone) {
    const std::filesystem::path index = m_wordnet / "letterloom-clues.sqlite";
    ClueSolver solver(m_wordnet, index, "", "");
    const auto writable = [&] {
        sqlite3* writer = nullptr;
        EXPECT_EQ(sqlite3_open(index.c_str(), &writer), SQLITE_OK);
        const int begun = sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(writer);
        return begun == SQLITE_OK;
    };
    const QueryPattern pattern = QueryPattern::Parse("...");
    SolveRequest request;
    request.clue = "Pet's kin";
    request.pattern = &pattern;
    ASSERT_FALSE(solver.Solve(request).empty());
    EXPECT_TRUE(writable());
    // Cut short under the solver, then written back whole in place, the same file.
    const std::string whole = [&] {
        std::ifstream in(index, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::filesystem::resize_file(index, 4096);
    request.clue = "capital of a nation mammal";
    request.pattern = nullptr;
    EXPECT_THROW((void)solver.Solve(request), LookupError);
    std::ofstream(index, std::ios::binary) << whole;
    EXPECT_TRUE(writable());
}

TEST_F(ClueSolving, CluesFromStandardInputAndBadInput) {
    EXPECT_EQ(
        RunCli("synonyms --pattern '...' " + m_options + " <<'EOF'\nfeline\npuzzled\nEOF").output,
        "CAT\n\n");
    std::ofstream(Path("damaged.sqlite")) << "not an index";
    // An index of an older layout.
    std::filesystem::copy_file(m_wordnet / "letterloom-clues.sqlite", Path("older.sqlite"));
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open(Path("older.sqlite").c_str(), &older), SQLITE_OK);
    sqlite3_exec(older, "PRAGMA user_version=1", nullptr, nullptr, nullptr);
    sqlite3_close(older);
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"synonyms ''", "needs a CLUE"},
        {"synonyms '___ !'", "a clue needs a word"},
        {"synonyms one two three four five six seven eight nine ten eleven twelve thirteen",
         "at most 12 words"},
        {"synonyms feline --pattern 'C1T'", "at character 2"},
        {"synonyms feline --index " + Path("absent.sqlite"), "absent.sqlite is missing"},
        {"synonyms feline --index " + Path("damaged.sqlite"), "damaged.sqlite"},
        {"synonyms feline --index " + Path("older.sqlite"), "written by another version"},
        {"synonyms feline --wordnet " + Path("absent"), "absent"},
    };
    for (const auto& c : cases) {
        const CommandResult result = RunCli(
            c.arguments + (c.arguments.find("--wordnet") == std::string::npos ? m_options : ""));
        EXPECT_EQ(result.exitCode, 2) << c.arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        EXPECT_LE(std::count(result.output.begin(), result.output.end(), '\n'), 2) << result.output;
    }
    EXPECT_EQ(RunCli("index -o " + Path("x.sqlite") + " --wordnet " + Path("absent")).exitCode, 2);
}

} // namespace

namespace {

// solve over the fixture's WordNet and a small scored dictionary (a higher score is commoner).
class ClueSolvingWithWords : public ClueSolving {
protected:
    void SetUp() override {
        ClueSolving::SetUp();
        std::ofstream(m_directory / "words.txt")
            << "CAT;90\nCOT;50\nCUT;95\nLION;60\nLOAN;70\nSTIR;40\nSTAR;80\nSILENT;50\n"
               "LISTEN;90\nENLIST;60\nTINSEL;55\nTOILS;40\nQUIET;60\nLAMB;30\n";
        ASSERT_EQ(RunCli("dict build " + Path("words.txt") + " -o " + Path("w.bdc")).exitCode, 0);
        m_options += " -d " + Path("w.bdc");
    }
};

// Words written as wide text in the file are cut into as any word is (each kept while it is
// listed).
TEST_F(ClueSolving, WideTextWordsAreCutIntoAsAnyWord) {
    std::ofstream(Path("wide.bdc"), std::ios::binary) << "\x03\x00\x04LION\xFF\xFE\xFF\x03"
                                                         "C\0U\0T\0\xFF\xFE\xFF\x03"
                                                         "C\0O\0T\0"s;
    EXPECT_EQ(
        RunCli("solve zzz --pattern 'L?O?C?T'" + m_options + " -d " + Path("wide.bdc")).output,
        "LION COT\nLION CUT\n");
}

// A cryptic clue's definition at one end takes the form of its own words, not that of a word of
// the wordplay (stirs); at the end that holds the formed word, the form holds.
TEST_F(ClueSolving, ADefinitionAtOneEndTakesItsOwnForm) {
    std::ofstream(Path("forms.txt")) << "CAT;40\nCATS;40\nLION;60\nLIONS;60\nELBE;90\n";
    ASSERT_EQ(RunCli("dict build " + Path("forms.txt") + " -o " + Path("forms.bdc")).exitCode, 0);
    const std::string dict = m_options + " -d " + Path("forms.bdc");
    const struct {
        const char* clue;
        const char* first;
        const char* after; // further down the whole list
    } cases[] = {
        {"Feline stirs in the Elbe", "LION", "CATS"},
        {"Elbe stirs up felines", "CATS", "LION"},
    };
    for (const auto& c : cases) {
        const std::string solve = std::string("solve '") + c.clue + "' --pattern '....'" + dict;
        const std::string whole = "\n" + RunCli(solve).output;
        const std::size_t after = whole.find("\n" + std::string(c.after) + "\n");
        EXPECT_NE(after, std::string::npos) << c.clue << whole;
        EXPECT_TRUE(whole.starts_with("\n" + std::string(c.first) + "\n")) << c.clue << whole;
        // A limit keeps the head of that list.
        EXPECT_EQ(RunCli(solve + " -n 1").output, std::string(c.first) + "\n") << c.clue;
    }
}

// Where the clue reaches nothing, the dictionary's own phrase (TRUE CAT) comes before a chance
// pairing of words as common or commoner that fits as well; the pairings by their rarest word.
TEST_F(ClueSolving, APhraseOfTheDictionaryBeforeAChancePairing) {
    std::ofstream(Path("pairs.txt")) << "TRUE;95\nCAT;80\nCUT;95\nCOT;90\n";
    ASSERT_EQ(RunCli("dict build " + Path("pairs.txt") + " --wordnet-phrases " +
                     m_wordnet.string() + " -o " + Path("pairs.bdc"))
                  .exitCode,
              0);
    const CommandResult listed =
        RunCli("solve zzz --pattern 'TRUE C?T'" + m_options + " -d " + Path("pairs.bdc"));
    EXPECT_EQ(listed.output, "TRUE CAT\nTRUE CUT\nTRUE COT\n");
}

// More words fit than the list holds: the commonest stay, wherever the list's order puts them,
// and a rare word the clue hides is still found.
TEST_F(ClueSolving, TheCommonestOfManyWordsThatFitStay) {
    std::ofstream words(Path("many.txt"));
    for (int i = 0; i < 20100; ++i) {
        std::string word = "AAAAA";
        for (int place = 4, rest = i; place > 0; --place, rest /= 26) {
            word[static_cast<std::size_t>(place)] = static_cast<char>('A' + rest % 26);
        }
        words << word << ";1\n";
    }
    words << "ZESTY;90\nXYLEM;1\n";
    words.close();
    ASSERT_EQ(RunCli("dict build " + Path("many.txt") + " -o " + Path("many.bdc")).exitCode, 0);
    const std::string dict = m_options + " -d " + Path("many.bdc");
    EXPECT_EQ(RunCli("solve zzz --pattern '.....' -n 1" + dict).output, "ZESTY\n");
    EXPECT_EQ(RunCli("solve 'Sax yle marked tissue' --pattern '.....' -n 1" + dict).output,
              "XYLEM\n");
}

TEST_F(ClueSolvingWithWords, OneListRanksWhatTheClueReachesWithEveryWordThatFits) {
    const struct {
        const char* command;
        const char* output;
    } cases[] = {
        // The clue reaches CAT; CUT and COT fit and stay in the list, the commoner first.
        {"solve feline --pattern 'C?T'", "CAT\nCUT\nCOT\n"},
        // The clue reaches nothing that fits: commonness alone.
        {"solve zzz --pattern 'C?T'", "CUT\nCAT\nCOT\n"},
        // A commotion is a stir, STAR only fits.
        {"solve commotion --pattern 'ST..'", "STIR\nSTAR\n"},
        // A hidden word across two of the clue's words, before a commoner word that fits; one
        // spelt backwards too.
        {"solve 'Some photo ilsa framed' --pattern '.....' -n 1 --explain",
         "TOILS\thidden in \xE2\x80\x98photo ilsa\xE2\x80\x99\n"},
        {"solve 'Celebrity: sir at sea' --pattern '....' -n 1 --explain",
         "STAR\thidden backwards in \xE2\x80\x98sir at sea\xE2\x80\x99\n"},
        // Nor is a word hidden across every word of a clue: none is left for the definition.
        {"solve 'Sir at sea' --pattern 'S..R' --explain", "STAR\t\nSTIR\t\n"},
        // A charade: pieces of the clue's words side by side, before a commoner word.
        {"solve 'Left love, article, advance' --pattern '....' -n 1 --explain",
         "LOAN\tL (\u2018left\u2019) + O (\u2018love\u2019) + AN (\u2018"
         "article\u2019)\n"},
        // A clue with a blank may want A or AN and a word, which no list holds; for another
        // clue the letters cut into A and a word fit as well.
        {"solve 'Gentle as ___' --pattern 'A.AMB'", "A LAMB\n"},
        {"solve 'Gentle lamb' --pattern 'A.AMB'", "A LAMB\n"},
        // No words in the clue: what fits, the commonest first, a word before the letters cut
        // into words, even into commoner words (A STAR).
        {"solve '...' --pattern '.....'",
         "QUIET\nTOILS\nA STAR\nI STAR\nA LOAN\nI LOAN\nA LION\nI LION\nA STIR\nI STIR\nA LAMB\n"
         "I LAMB\n"},
        // An American grid writes a phrase as one run of letters: the words its letters may be
        // cut into fit too.
        {"solve zzz --pattern 'L?O?C?T'", "LION CUT\nLION CAT\nLION COT\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = RunCli(std::string(c.command) + m_options);
        EXPECT_EQ(result.output, c.output) << c.command;
    }
    // A cryptic clue: the definition at one end, the anagram in the rest, said once each.
    const CommandResult cryptic =
        RunCli("solve 'Commotion from tris' --pattern '(4)' -n 1 --explain" + m_options);
    EXPECT_TRUE(cryptic.output.starts_with("STIR\t")) << cryptic.output;
    for (const char* reason : {"definition: \u2018"
                               "commotion\u2019",
                               "anagram of \u2018"
                               "tris\u2019"}) {
        EXPECT_EQ(cryptic.output.find(reason), cryptic.output.rfind(reason)) << cryptic.output;
        EXPECT_NE(cryptic.output.find(reason), std::string::npos) << reason;
    }
    // A word beside the run that says its letters are mixed up is named.
    const std::string mixed =
        RunCli("solve 'Commotion: tris mixed' --pattern '(4)' -n 1 --explain" + m_options).output;
    EXPECT_TRUE(mixed.starts_with("STIR\t")) << mixed;
    EXPECT_TRUE(mixed.ends_with("; anagram of \u2018tris\u2019, \u2018mixed\u2019 says so\n"))
        << mixed;
}

// Where the clue asks for an abbreviation, one short for a word the clue suggests comes before a
// commoner one, a plural too, which no list holds (Norms: Abbr.: STDS, short for STANDARDS).
TEST_F(ClueSolving, AnAbbreviationShortForWhatTheClueSuggestsComesFirst) {
    const std::string dict = ScowlDictionary({{"english-words.10", "standard\nstandards\nsods\n"},
                                              {"english-abbreviations.10", "sqd\nsts\n"},
                                              {"english-abbreviations.50", "std\n"}});
    EXPECT_EQ(RunCli("solve 'Norms: Abbr.' --pattern 'S?D?'" + dict).output, "STDS\nSQDS\nSODS\n");
    const CommandResult explained =
        RunCli("solve 'Norms: Abbr.' --pattern 'S?D?' -n 1 --explain" + dict);
    EXPECT_TRUE(explained.output.starts_with("STDS\tshort for STANDARDS (")) << explained.output;
    EXPECT_EQ(RunCli("solve 'Norm: Abbr.' --pattern 'S..'" + dict).output, "STD\nSQD\nSTS\n");
    // A clue that asks for none: the word first, no plural of an abbreviation.
    EXPECT_EQ(RunCli("solve 'Norms' --pattern 'S?D?'" + dict).output, "SODS\n");
}

// Of the words side by side that fit an answer of several, those a definition says together come
// before commoner ones (Measured by Beaufort: WIND FORCE, the Beaufort scale's "wind force").
TEST_F(ClueSolving, WordsADefinitionSaysTogetherComeBeforeCommonerOnes) {
    const std::string dict = ScowlDictionary({{"english-words.10", "want\nforce\n"},
                                              {"english-words.20", "went\n"},
                                              {"english-words.50", "wind\n"}});
    EXPECT_EQ(RunCli("solve 'Measured by Beaufort' --pattern 'W?N?F?R?E(4,5)'" + dict).output,
              "WIND FORCE\nWANT FORCE\nWENT FORCE\n");
    // A limit cuts that list.
    EXPECT_EQ(RunCli("solve 'Measured by Beaufort' --pattern 'W?N?F?R?E(4,5)' -n 2" + dict).output,
              "WIND FORCE\nWANT FORCE\n");
    EXPECT_TRUE(
        RunCli("solve 'Measured by Beaufort' --pattern 'W?N?F?R?E(4,5)' -n 1 --explain" + dict)
            .output.starts_with("WIND FORCE\tsaid together in a definition"));
    // A phrase of the list is more than a pairing a definition says (said whatever the clue),
    // and both come before the chance pairings.
    const std::filesystem::path phraseNet = m_directory / "phrases";
    std::filesystem::create_directory(phraseNet);
    WriteWordNet(phraseNet, 'n', {{"work_force 0", 1, {}, "the workers of a country"}},
                 {{"work_force", {0}}});
    std::ofstream(Path("force.txt")) << "WANT;95\nFORCE;95\nWORK;95\nWIND;50\n";
    ASSERT_EQ(RunCli("dict build " + Path("force.txt") + " --wordnet-phrases " +
                     phraseNet.string() + " -o " + Path("force.bdc"))
                  .exitCode,
              0);
    EXPECT_EQ(
        RunCli("solve zzz --pattern 'W??? F?R?E'" + m_options + " -d " + Path("force.bdc")).output,
        "WORK FORCE\nWIND FORCE\nWANT FORCE\n");
    // An answer of one word: the words stay in commonness order.
    EXPECT_EQ(RunCli("solve 'Measured by Beaufort' --pattern 'W?N?'" + dict).output,
              "WANT\nWENT\nWIND\n");
    // The index stems the words (wind for winding), the definition's own words decide: "wind
    // force" says nothing of WINDING FORCE.
    const std::string forms = ScowlDictionary(
        {{"english-words.10", "wanting\nforce\n"}, {"english-words.50", "winding\n"}});
    EXPECT_EQ(RunCli("solve 'Measured by Beaufort' --pattern 'W?N?I?G F?R?E'" + forms).output,
              "WANTING FORCE\nWINDING FORCE\n");
}

// Of the entries that fit a clue's blank, one that a definition says between the words around the
// blank comes before commoner ones (Wind ___: FORCE, "a scale of wind force"), once a letter is
// known; with none, the commonest that fit are said beside almost any word, and commonness decides.
TEST_F(ClueSolving, AnEntryADefinitionSaysInTheBlankComesBeforeCommonerOnes) {
    const std::string dict = ScowlDictionary({{"english-words.10", "farce\n"},
                                              {"english-words.20", "forge\n"},
                                              {"english-words.50", "force\n"}});
    EXPECT_EQ(RunCli("solve 'Wind ___' --pattern 'F?R?E'" + dict).output, "FORCE\nFARCE\nFORGE\n");
    EXPECT_EQ(RunCli("solve 'Wind ___' --pattern 'F?R?E' -n 2" + dict).output, "FORCE\nFARCE\n");
    EXPECT_EQ(RunCli("solve 'Wind ___' --pattern 'F?R?E' -n 1 --explain" + dict).output,
              "FORCE\tfills the blank as a definition says it: \u2018wind force\u2019\n");
    EXPECT_EQ(RunCli("solve 'Wind ___' --pattern '.....'" + dict).output, "FARCE\nFORGE\nFORCE\n");
}

// Of two combinations whose rarest word is the same, the one whose other words are commoner comes
// first, where the clue says nothing of either (PEACH AND CREAM before PEACH ANA CREAM).
TEST_F(ClueSolving, OfCombinationsAsRareAsEachOtherTheCommonerWordsComeFirst) {
    std::ofstream(Path("ranked.txt")) << "PEACH;30\nCREAM;60\nAND;90\nANA;50\n";
    ASSERT_EQ(
        RunCli("dict build " + Path("ranked.txt") + " --crossword -o " + Path("r.bdc")).exitCode,
        0);
    EXPECT_EQ(RunCli("solve 'Complexion' --pattern 'PEACH ?N? CREAM'" + m_options + " -d " +
                     Path("r.bdc"))
                  .output,
              "PEACH AND CREAM\nPEACH ANA CREAM\n");
    EXPECT_EQ(RunCli("solve 'Complexion' --pattern 'PEACH ?N? CREAM' -n 1" + m_options + " -d " +
                     Path("r.bdc"))
                  .output,
              "PEACH AND CREAM\n");
}

TEST_F(ClueSolvingWithWords, ALimitCutsTheWholeListAndBatchesEndEachListWithABlankLine) {
    const CommandResult whole = RunCli("solve feline --pattern '....'" + m_options);
    const CommandResult cut = RunCli("solve feline --pattern '....' -n 2" + m_options);
    ASSERT_EQ(whole.exitCode, 0);
    EXPECT_TRUE(whole.output.starts_with(cut.output)) << whole.output << "--\n" << cut.output;
    EXPECT_EQ(std::ranges::count(cut.output, '\n'), 2);
    std::ofstream(m_directory / "lines") << "C?T\tfeline\nQ....\tstir\nZZZ\tfeline\n";
    const CommandResult batch = RunCli("solve - -n 1" + m_options + " < " + Path("lines"));
    EXPECT_EQ(batch.output, "CAT\n\nQUIET\n\n\n");
    EXPECT_EQ(batch.exitCode, 0);
}

} // namespace
