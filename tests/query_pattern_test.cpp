// The command line's patterns: one table of patterns with what they match over a small list, the
// errors that point at the character at fault, and a check against grep -E over the pinned list.

#include "cli_fixture.h"
#include "dictionary/word_list.h"
#include "search/query_pattern.h"

#include <fstream>
#include <vector>

namespace {

// Matches come back in this list's order, so each expected list below follows it.
const WordList kWords = {"CAT",   "COT",  "CUT", "CART", "COAT",  "CHAT", "CT",
                         "ZEBRA", "ZONE", "DOG", "BAT",  "OX",    "EPEE", "CAFE",
                         "TO",    "TOO",  "IT",  "ICE",  "RHYTHM"};

// Only word 0 of the pattern is tried, so each pattern here is meant as a single word.
WordList SingleWordMatches(const std::string& text) {
    const QueryPattern pattern = QueryPattern::Parse(text);
    WordList matches;
    for (const std::string& word : kWords) {
        if (pattern.MatchesWord(0, word)) {
            matches.push_back(word);
        }
    }
    return matches;
}

struct PatternCase {
    const char* name;
    const char* pattern;
    WordList matches;
};

// A question mark, a dot or an underscore takes one letter, and a star takes any run, none
// included, so "*O*" takes TO and OX. A # takes a consonant and an @ takes a vowel, as the grep
// check below spells out.
TEST(QueryPattern, MatchesAsASolverMeansIt) {
    const PatternCase cases[] = {
        {"QuestionMarks", "C?T", {"CAT", "COT", "CUT"}},
        {"DotsAndUnderscores", "c._t", {"CART", "COAT", "CHAT"}},
        {"StarAnyRunNoneIncluded", "C*T", {"CAT", "COT", "CUT", "CART", "COAT", "CHAT", "CT"}},
        {"StarInTheMiddleAndEnd", "*O*", {"COT", "COAT", "ZONE", "DOG", "OX", "TO", "TOO"}},
        {"SetOfLetters", "C[AU]T", {"CAT", "CUT"}},
        {"NegatedSet", "C[^A]T", {"COT", "CUT"}},
        {"VowelsAndConsonants", "#@#", {"CAT", "COT", "CUT", "DOG", "BAT"}},
        {"AccentsFolded", "\xC3\xA9p\xC3\xA9\x65", {"EPEE"}},
        {"LowerCaseIsCapitals", "caf?", {"CAFE"}},
        {"StarThenLetters", "*HM", {"RHYTHM"}},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(SingleWordMatches(c.pattern), c.matches) << c.name;
    }
}

TEST(QueryPattern, WordsOfAnAnswerAndEnumerations) {
    const QueryPattern spaced = QueryPattern::Parse("C?T DOG");
    EXPECT_EQ(spaced.WordCount(), 2U);
    EXPECT_TRUE(spaced.MatchesPhrase("CAT DOG"));
    EXPECT_FALSE(spaced.MatchesPhrase("CATDOG"));
    const QueryPattern slashed = QueryPattern::Parse("C?T/D?G");
    EXPECT_TRUE(slashed.MatchesPhrase("COT DIG"));
    const QueryPattern enumeration = QueryPattern::Parse("(2,1,4)");
    EXPECT_TRUE(enumeration.ShapesWords());
    EXPECT_TRUE(enumeration.MatchesPhrase("AT A LOSS"));
    EXPECT_FALSE(enumeration.MatchesPhrase("ATA LOSS"));
    const QueryPattern cut = QueryPattern::Parse("CATDOG(3,3)");
    EXPECT_TRUE(cut.MatchesPhrase("CAT DOG"));
    // A hyphen parts words as a comma does, and word 1 is the second one, four letters long.
    EXPECT_EQ(QueryPattern::FromEnumeration("3-4").FixedLength(1), 4U);
    EXPECT_FALSE(QueryPattern::Parse("C?T").ShapesWords());
    // A run of letters cut into words keeps each place's letters and sets.
    const QueryPattern run = QueryPattern::Parse("[CB]?TD@G");
    const std::vector<std::size_t> lengths = {3, 3};
    // The six places of [CB]?TD@G split 3 and 3, so BAT DIG fits, while CAT DSG fails on the @ and
    // CA TDOG fails on the word lengths.
    const QueryPattern runCut = run.CutInto(lengths);
    EXPECT_TRUE(runCut.ShapesWords());
    EXPECT_TRUE(runCut.MatchesPhrase("BAT DIG"));
    EXPECT_FALSE(runCut.MatchesPhrase("CAT DSG"));
    EXPECT_FALSE(runCut.MatchesPhrase("CA TDOG"));
    // Lengths that do not add up to six, or that leave a word empty, throw, as does cutting a
    // pattern that is already two words.
    for (const std::vector<std::size_t>& wrong :
         {std::vector<std::size_t>{3, 2}, std::vector<std::size_t>{6, 0}}) {
        EXPECT_THROW((void)run.CutInto(wrong), PatternError);
    }
    EXPECT_THROW((void)spaced.CutInto(lengths), PatternError);
}

TEST(QueryPattern, RequiredAndForbiddenLetters) {
    QueryPattern pattern = QueryPattern::Parse("*");
    // Required letters count with repeats: ICE has one E of the two asked for, so it fails.
    pattern.RequireLetters("EE");
    pattern.ForbidLetters("Z");
    EXPECT_TRUE(pattern.HoldsRequiredLetters("EPEE"));
    EXPECT_FALSE(pattern.HoldsRequiredLetters("ZONE"));
    EXPECT_FALSE(pattern.HoldsRequiredLetters("ICE"));
}

struct ErrorCase {
    const char* name;
    const char* pattern;
    const char* message;
    std::size_t position;
};

// Positions count characters from 0: in "CAT  DOG", 4 is the second space, and in "C?T(4)", 3 is
// the opening parenthesis.
TEST(QueryPattern, ErrorsPointAtTheCharacter) {
    const ErrorCase cases[] = {
        {"Digit", "C1T", "'1' is not a letter or a pattern sign", 1},
        {"Dash", "A-B", "'-' is not a letter or a pattern sign", 1},
        {"UnclosedSet", "C[AE", "'[' without its ']'", 1},
        {"DigitInSet", "C[A1]T", "'1' is not a letter", 3},
        {"EmptyWord", "CAT  DOG", "a word of the pattern is empty", 4},
        {"BadEnumeration", "(3,x)", "an enumeration is word lengths separated by commas, as 3,4",
         3},
        {"EnumerationMismatch", "C?T(4)", "the enumeration does not fit the pattern", 3},
    };
    for (const ErrorCase& c : cases) {
        try {
            (void)QueryPattern::Parse(c.pattern);
            ADD_FAILURE() << c.name << " parsed";
        } catch (const PatternError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
            EXPECT_EQ(error.Position(), c.position) << c.name;
        }
    }
}

// Single-word patterns against grep -E over the pinned list, as text.
TEST_F(CliTest, FindAgreesWithGrepOverThePinnedList) {
    // The pinned list is built into a dictionary once, and every find below reads it.
    ASSERT_EQ(RunCli("dict build " LETTERLOOM_PINNED_WORDS " -o " + Path("p.bdc")).exitCode, 0);
    // Each pattern sits beside the extended expression for the same words: a star becomes [A-Z]*,
    // a question mark [A-Z], # the consonant ranges and @ [AEIOU].
    const std::pair<const char*, const char*> patterns[] = {
        {"C*T", "C[A-Z]*T"},
        {"?[AEIOU]?[^E]S", "[A-Z][AEIOU][A-Z][A-DF-Z]S"},
        {"#@#@#@", "[B-DF-HJ-NP-TV-Z][AEIOU][B-DF-HJ-NP-TV-Z][AEIOU][B-DF-HJ-NP-TV-Z][AEIOU]"},
        {"*Q*Z*", "[A-Z]*Q[A-Z]*Z[A-Z]*"},
        {"S*ING", "S[A-Z]*ING"},
    };
    for (const auto& [pattern, expression] : patterns) {
        const CommandResult find =
            RunCli("find " + ShellQuote(pattern) + " --dict " + Path("p.bdc"));
        // The -x flag makes grep match whole lines, and sorting under the C locale puts its
        // answers in byte order, the order find's output must have to compare equal.
        const CommandResult grep = RunCommand("grep -xE " + ShellQuote(expression) + " " +
                                              LETTERLOOM_PINNED_WORDS + " | LC_ALL=C sort");
        EXPECT_EQ(find.output, grep.output) << pattern;
        // Two empty outputs would agree, so each pattern must find something.
        EXPECT_NE(find.output, "") << pattern;
    }
}

} // namespace
