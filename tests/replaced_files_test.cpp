// How dict build and index put their files in place: what is no regular file is refused before
// any work, links are written through, long names work, two writers of one file each publish a
// whole one, and a failed or interrupted write says why and leaves nothing behind.

#include "base/replace_file.h"
#include "cli_fixture.h"
#include "file_contents.h"
#include "wordnet_fixture.h"

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

class ReplacedFiles : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        m_wordnet = m_directory / "wordnet";
        std::filesystem::create_directory(m_wordnet);
        WriteSmallWordNet(m_wordnet);
        std::ofstream(Path("words.txt")) << "CAT\nDOG\n";
    }

    // The two writers, each writing the target.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>>
    Writers(const std::string& target) const {
        return {{"clue index", "index --wordnet " + m_wordnet.string() + " -o " + target},
                {"dictionary", "dict build " + Path("words.txt") + " -o " + target}};
    }

    // The names in the test's folder, the WordNet and the word list aside.
    [[nodiscard]] std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_directory)) {
            names.insert(entry.path().filename().string());
        }
        names.erase("wordnet");
        names.erase("words.txt");
        return names;
    }

    std::filesystem::path m_wordnet;
};

TEST_F(ReplacedFiles, WhatIsNoRegularFileIsRefusedAndLeftAsItWas) {
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder"));
    std::filesystem::create_symlink("/dev/null", Path("to-device"));
    std::filesystem::create_symlink(Path("nowhere"), Path("dangling"));
    const std::set<std::string> before = Names();
    const struct {
        std::string target;
        std::string why;
    } cases[] = {
        {Path("fifo"), "not a regular file; left unchanged"},
        {Path("folder"), "not a regular file; left unchanged"},
        {Path("to-device"), "not a regular file; left unchanged"},
        {Path("dangling"), "a symbolic link that leads to no file; left unchanged"},
        {"''", "no file name"},
    };
    for (const auto& c : cases) {
        for (const auto& [what, command] : Writers(c.target)) {
            const CommandResult result = RunCli(command);
            EXPECT_EQ(result.exitCode, 2) << command;
            // dict build takes no empty name for its option at all.
            EXPECT_EQ(result.output,
                      c.target == "''" && what == "dictionary"
                          ? "letterloom-cli: dict build needs -o FILE\nTry 'letterloom-cli dict "
                            "build --help' for more.\n"
                          : "letterloom-cli: cannot write " + what + " " +
                                (c.target == "''" ? "" : c.target) + ": " + c.why + "\n");
        }
    }
    EXPECT_EQ(Names(), before);
    struct stat status {};
    ASSERT_EQ(::lstat(Path("fifo").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("to-device")));
}

TEST_F(ReplacedFiles, LinksAreWrittenThroughAndLongNamesWork) {
    std::filesystem::create_symlink(Path("real"), Path("link"));
    for (const auto& [what, command] : Writers(Path("link"))) {
        std::ofstream(Path("real")) << "old";
        const CommandResult result = RunCli(command);
        EXPECT_EQ(result.exitCode, 0) << what << ": " << result.output;
        EXPECT_TRUE(std::filesystem::is_symlink(Path("link"))) << what;
        EXPECT_NE(Contents(Path("real")), "old") << what;
        EXPECT_EQ(Names(), (std::set<std::string>{"link", "real"})) << what;
    }
    // The longest name a folder takes.
    const std::string longName(255, 'n');
    for (const auto& [what, command] : Writers(Path(longName))) {
        const CommandResult result = RunCli(command);
        EXPECT_EQ(result.exitCode, 0) << what << ": " << result.output;
        EXPECT_EQ(Names(), (std::set<std::string>{"link", "real", longName})) << what;
        std::filesystem::remove(Path(longName));
    }
}

// Each writer has a temporary file of its own: neither publishes the other's half-written one.
TEST_F(ReplacedFiles, TwoWritersOfOneFileEachPublishAWholeOne) {
    const std::string index = Writers(Path("clues.sqlite"))[0].second;
    const std::string cli = LETTERLOOM_CLI;
    const CommandResult both =
        RunCommand("sh -c " + ShellQuote(cli + " " + index + " & " + cli + " " + index +
                                         "; s=$?; wait $! && exit $s"));
    EXPECT_EQ(both.exitCode, 0) << both.output;
    EXPECT_EQ(Names(), std::set<std::string>{"clues.sqlite"});
    const CommandResult read = RunCli("synonyms feline --aiksaurus '' --gcide-index '' --wordnet " +
                                      m_wordnet.string() + " --index " + Path("clues.sqlite"));
    EXPECT_EQ(read.exitCode, 0) << read.output;
}

TEST_F(ReplacedFiles, AFailedWriteSaysWhyAndLeavesTheOldFileAndNothingElse) {
    std::ofstream words(Path("words.txt"));
    for (int i = 0; i < 3000; ++i) {
        words << "WORD" << static_cast<char>('A' + i % 26) << static_cast<char>('A' + i / 26 % 26)
              << '\n';
    }
    words.close();
    for (const auto& [what, command] : Writers(Path("out"))) {
        std::ofstream(Path("out")) << "old";
        // Past a file-size limit of 4 KiB.
        const CommandResult result = RunCommand(
            "sh -c " + ShellQuote("ulimit -f 4; " + std::string(LETTERLOOM_CLI) + " " + command));
        EXPECT_EQ(result.exitCode, 2) << what;
        EXPECT_NE(result.output.find("File too large"), std::string::npos)
            << what << ": " << result.output;
        EXPECT_EQ(Contents(Path("out")), "old") << what;
        EXPECT_EQ(Names(), std::set<std::string>{"out"}) << what;
    }
}

// SIGINT and SIGTERM end the writer as they would have, its temporary file removed.
TEST_F(ReplacedFiles, AnInterruptedWriteLeavesNothingBehind) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A signal ignored (as a background job's SIGINT is) is the program's to keep: here
            // it is wanted. A handler already installed, by an earlier replacement in this
            // process, stays.
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
                std::signal(signal, SIG_DFL);
            }
            FileReplacement replacement(Path("out"));
            if (!replacement.Error().empty() || !replacement.Write("half") ||
                !std::filesystem::exists(replacement.TemporaryPath())) {
                ::_exit(3);
            }
            std::raise(signal);
            ::_exit(4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(Names().empty()) << *Names().begin();
    }
}

} // namespace
