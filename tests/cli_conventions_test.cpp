// letterloom-cli as a shell user meets it: exit codes, short options, queries from standard
// input, one-line errors, --version, anagrams with known letters, and the completion script.

#include "cli_fixture.h"
#include "version.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

class CliConventions : public CliTest {
protected:
    // Builds w.bdc from a fourteen-word list before every test. If the build's ASSERT fails, gtest
    // does not run the test body.
    void SetUp() override {
        CliTest::SetUp();
        std::ofstream(Path("words.txt"))
            << "CAT\nACT\nDOG\nGOD\nTINSEL\nSILENT\nLISTEN\nINLETS\nDORMITORY\nDIRTY\nROOM\n"
               "ZEBRA\nNET\nLIST\n";
        ASSERT_EQ(RunCli("dict build " + Path("words.txt") + " -o " + Path("w.bdc")).exitCode, 0);
        // The leading space lets the option be appended directly after any command text.
        m_dict = " -d " + Path("w.bdc");
    }
    std::string m_dict;
};

TEST_F(CliConventions, ExitCodesAndOneLineErrors) {
    const struct {
        const char* name;
        std::string arguments;
        int exitCode;
        std::string output;
    } cases[] = {
        {"Found", "find C?T" + m_dict, 0, "CAT\n"},
        {"NothingFound", "find Q?Q" + m_dict, 1, ""},
        {"MissingDictionary", "find C?T -d " + Path("absent.bdc"), 2,
         "letterloom-cli: cannot open dictionary " + Path("absent.bdc") +
             ": missing, unreadable, not a file, or in use\n"},
        // The clue's list is the dictionary's entries: no dictionary is no list, not damage.
        {"MissingDictionaryForAClue", "solve cat --pattern C?T -d " + Path("absent.bdc"), 2,
         "letterloom-cli: cannot open dictionary " + Path("absent.bdc") +
             ": missing, unreadable, not a file, or in use\n"},
        {"BadCharacter", "find C1T" + m_dict, 2,
         "letterloom-cli: '1' is not a letter or a pattern sign at character 2 of 'C1T'\n"
         "Try 'letterloom-cli find --help' for more.\n"},
        {"UnknownOption", "anagram CAT --frobnicate" + m_dict, 2,
         "letterloom-cli: unknown option --frobnicate\nTry 'letterloom-cli anagram --help' for "
         "more.\n"},
        // The limit stops the walk at the first two found, in list order; they are then sorted.
        {"ShortOptionsAndLimit", "anagram listen -n 2 -l 3" + m_dict, 0, "SILENT\nTINSEL\n"},
        {"Version", "--version", 0, "letterloom-cli (Letterloom) " LETTERLOOM_VERSION "\n"},
        {"VersionShortInACommand", "find -V", 0,
         "letterloom-cli (Letterloom) " LETTERLOOM_VERSION "\n"},
    };
    // The exit codes are 0 when something is found, 1 when nothing is, and 2 for any error. The
    // expected outputs show each error as one line, after which a usage error adds a hint to try
    // the command's --help.
    for (const auto& c : cases) {
        const CommandResult result = RunCli(c.arguments + "");
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(result.output, c.output) << c.name;
    }
}

TEST_F(CliConventions, QueriesFromStandardInputOneALine) {
    // Each query line gives its own answers, with a blank line between the groups of different
    // queries. So "c?t", "q?q" and "d?g" give CAT, a blank line, nothing, a blank line, then DOG.
    // The exit code is 0 because at least one query found something.
    const CommandResult piped = RunCommand("printf 'c?t\\nq?q\\nd?g\\n' | " +
                                           std::string(LETTERLOOM_CLI) + " find" + m_dict);
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.output, "CAT\n\n\nDOG\n");
    // A lone "-" makes anagram read its letters from standard input, one line per query.
    const CommandResult dash =
        RunCommand("printf 'tac\\n' | " + std::string(LETTERLOOM_CLI) + " anagram -" + m_dict);
    EXPECT_EQ(dash.output, "ACT\nCAT\n");
    const CommandResult none =
        RunCommand("printf 'q?q\\n' | " + std::string(LETTERLOOM_CLI) + " find" + m_dict);
    // When no query line finds anything, the exit code is 1, as for a single query on the command
    // line.
    EXPECT_EQ(none.exitCode, 1);
}

TEST_F(CliConventions, AnagramsWithLettersAlreadyKnown) {
    // The pattern restricts the anagrams: "(9)" asks for one nine-letter word, and "(5,4)" asks
    // for two words, printed with a space between them; the hyphen in the letters is not counted.
    EXPECT_EQ(RunCli("anagram 'dirty room' --pattern '(9)'" + m_dict).output, "DORMITORY\n");
    EXPECT_EQ(RunCli("anagram 'dirty-room' -p '(5,4)'" + m_dict).output, "DIRTY ROOM\n");
    EXPECT_EQ(RunCli("anagram listen -p '.I....'" + m_dict).output, "LISTEN\nSILENT\nTINSEL\n");
    // The apostrophe is not counted as a letter. With --words, the six-letter words come first in
    // alphabetical order, followed by the shorter LIST and NET.
    EXPECT_EQ(RunCli("anagram \"sil'ent\" --words" + m_dict).output,
              "INLETS\nLISTEN\nSILENT\nTINSEL\nLIST\nNET\n");
    // A pattern no anagram fits gives exit 1; a pattern with a character that is not a pattern
    // sign is a usage error and gives exit 2.
    EXPECT_EQ(RunCli("anagram listen -p 'C?T'" + m_dict).exitCode, 1);
    EXPECT_EQ(RunCli("anagram listen -p 'C1T'" + m_dict).exitCode, 2);
}

TEST_F(CliConventions, MultiWordPatternsAndLetterFilters) {
    EXPECT_EQ(RunCli("find 'C?T D?G'" + m_dict).output, "CAT DOG\n");
    EXPECT_EQ(RunCli("find --enum 3,3 --with ZG" + m_dict).exitCode, 1);
    // Of the three-letter words CAT, ACT, DOG, GOD and NET, only NET has neither A nor O.
    EXPECT_EQ(RunCli("find '...(3)' --without AO" + m_dict).output, "NET\n");
    EXPECT_EQ(RunCli("find '*' --with ZB" + m_dict).output, "ZEBRA\n");
}

TEST(CliCompletion, LoadsInBashAndCompletesCommandsAndOptions) {
    // Sources the completion script and calls its function twice with COMP_WORDS and COMP_CWORD
    // set by hand, echoing COMPREPLY after each call, so that the two outputs come out as two
    // lines.
    const std::string script = std::string("source ") + LETTERLOOM_COMPLETION +
                               "; COMP_WORDS=(letterloom-cli an); COMP_CWORD=1; _letterloom_cli; "
                               "echo \"${COMPREPLY[@]}\"; COMP_WORDS=(letterloom-cli find --wi); "
                               "COMP_CWORD=2; _letterloom_cli; echo \"${COMPREPLY[@]}\"";
    const CommandResult result = RunCommand("bash -c " + ShellQuote(script));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "anagram\n--with --without\n");
}

std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> LongOptions(const std::string& text) {
    // Catches a long option only where it follows the start of the text, whitespace, a comma, an
    // opening bracket or a double quote, and only when it has at least two characters after the
    // dashes. Short options such as -n are not collected.
    static const std::regex kOption("(^|[\\s,\\[\"])(--[a-z][a-z-]+)");
    std::set<std::string> options;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kOption);
         it != std::sregex_iterator(); ++it) {
        options.insert((*it)[2]);
    }
    return options;
}

// The options a command's --help lists, its parser takes, the manual page describes and the
// completion offers are the same.
TEST(CliOptions, UsageParserManualPageAndCompletionAgree) {
    const std::string manual = ReadFile(LETTERLOOM_MANUAL);
    const std::string completion = ReadFile(LETTERLOOM_COMPLETION);
    const struct {
        std::string command;
        std::string branch; // the completion's case for the command
    } commands[] = {
        {"find", "find"},         {"anagram", "anagram"}, {"define", "define"},
        {"synonyms", "synonyms"}, {"solve", "solve"},     {"dict build", "\"dict build\""},
    };
    for (const auto& c : commands) {
        const std::set<std::string> usage = LongOptions(RunCli(c.command + " --help").output);
        ASSERT_FALSE(usage.empty()) << c.command;
        // A command's branch in the completion script is found as a line indented by eight spaces
        // that starts with the branch name and a closing parenthesis.
        const std::size_t start = completion.find("        " + c.branch + ")");
        ASSERT_NE(start, std::string::npos) << c.command << ": no completion";
        const std::set<std::string> completed =
            LongOptions(completion.substr(start, completion.find(";;", start) - start));
        for (const std::string& option : usage) {
            // The "x" fills a possible argument, and standard input is /dev/null so that a command
            // reading queries from it does not wait.
            const CommandResult parsed = RunCli(c.command + " " + option + " x </dev/null");
            EXPECT_EQ(parsed.output.find("unknown option"), std::string::npos)
                << c.command << " " << option << ": " << parsed.output;
            // The manual page writes each hyphen escaped as "\-", so the option is searched for in
            // that form.
            EXPECT_NE(manual.find(std::regex_replace(option, std::regex("-"), "\\-")),
                      std::string::npos)
                << c.command << " " << option << " is not in the manual page";
            // --help is the only listed option the completion is allowed to leave out.
            EXPECT_TRUE(completed.contains(option) || option == "--help")
                << c.command << " " << option << " is not completed";
        }
        for (const std::string& option : completed) {
            EXPECT_TRUE(usage.contains(option))
                << c.command << ": the completion offers " << option << ", --help does not";
        }
    }
    // Each command takes only its own options: one of another command's is refused.
    std::set<std::string> everyOption;
    // The union of every command's long options; each command must refuse all those that are not
    // its own.
    for (const auto& c : commands) {
        everyOption.merge(LongOptions(RunCli(c.command + " --help").output));
    }
    for (const auto& c : commands) {
        const std::set<std::string> own = LongOptions(RunCli(c.command + " --help").output);
        for (const std::string& option : everyOption) {
            if (!own.contains(option)) {
                const CommandResult refused = RunCli(c.command + " " + option + " x </dev/null");
                // Another command's option must be a usage error, with exit 2 and an "unknown
                // option" message.
                EXPECT_EQ(refused.exitCode, 2) << c.command << " " << option;
                EXPECT_NE(refused.output.find("unknown option"), std::string::npos)
                    << c.command << " " << option << ": " << refused.output;
            }
        }
    }
}

} // namespace
