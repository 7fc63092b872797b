// What letterloom-cli does with hostile dictionaries and failing devices: damaged files that
// claim far more than they hold, output that cannot be written, a dictionary build that cannot
// finish, and words that would act on the terminal.

#include "base/exceptions.h"
#include "base/replace_file.h"
#include "cli_fixture.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/phrase_block.h"
#include "dictionary/record_index.h"
#include "file_contents.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <thread>

using namespace std::string_literals;

namespace {

// A file of the given size that takes no disk space past its first bytes.
void WriteSparse(const std::string& path, const std::string& head, std::uintmax_t size) {
    std::ofstream(path, std::ios::binary) << head;
    std::filesystem::resize_file(path, size);
}

struct SparseCase {
    const char* name;
    std::string head;
    std::uintmax_t size;
};

using HostileDictionary = CliTest;

// The address sanitizer writes the shadow of every allocation, an eighth of its size, so that
// the storage reserved for 64 M words costs 256 MB there, touched or not.
constexpr long kPeakBoundKilobytes = (LETTERLOOM_SANITIZED ? 64L + 256L : 64L) * 1024L;

TEST_F(HostileDictionary, ClaimsOfMillionsOfWordsCommitOnlyWhatIsRead) {
    constexpr std::uintmax_t kMegabyte = 1U << 20;
    const SparseCase cases[] = {
        // 64 M words claimed; the first record's length runs past the end.
        {"BrokenFirstRecord100MB", "\xFF\xFF\x00\x00\x00\x04\xFF\xFF\xFF\xFF\xFF\xFF\x7F"s,
         100 * kMegabyte},
        {"BrokenFirstRecord600MB", "\xFF\xFF\x00\x00\x00\x04\xFF\xFF\xFF\xFF\xFF\xFF\x7F"s,
         600 * kMegabyte},
        // Two words, then a length past the end.
        {"TwoWordsThenBroken",
         "\xFF\xFF\x00\x00\x00\x04\x03"
         "CAT\x03"
         "DOG\xFF\xFF\xFF\xFF\xFF\xFF\x7F"s,
         100 * kMegabyte},
    };
    for (const SparseCase& c : cases) {
        WriteSparse(Path("damaged.bdc"), c.head, c.size);
        const CommandResult dump = RunCli("dict dump " + Path("damaged.bdc"));
        EXPECT_EQ(dump.exitCode, 2) << c.name;
        EXPECT_NE(dump.output.find("An attempt was made to access " + Path("damaged.bdc") +
                                   " past its end."),
                  std::string::npos)
            << c.name << ": " << dump.output;
        // Next to nothing was read: the bound is the program's own size and a little more.
        EXPECT_LT(dump.peakKilobytes, kPeakBoundKilobytes) << c.name;
    }
}

// Records of no characters take a byte of the file each and match nothing: a file of millions of
// them is counted and walked past, never held word by word.
TEST_F(HostileDictionary, EmptyRecordsCostNoMemory) {
    constexpr std::uint32_t kRecords = 32U << 20;
    std::string head = "\xFF\xFF"s;
    for (std::size_t i = 0; i < 4; ++i) {
        head += static_cast<char>(kRecords >> (8 * i));
    }
    WriteSparse(Path("empty.bdc"), head + "\x03"s + "CAT", 6 + 4 + kRecords - 1);
    const struct {
        std::string arguments;
        const char* output;
    } cases[] = {
        {"dict stats " + Path("empty.bdc"), "words: 33554432\nlength 0: 33554431\nlength 3: 1\n"},
        {"anagram TAC -d " + Path("empty.bdc"), "CAT\n"},
    };
    for (const auto& c : cases) {
        const CommandResult run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments;
        EXPECT_EQ(run.output, c.output) << c.arguments;
        // The program, and the file's pages it walked through.
        EXPECT_LT(run.peakKilobytes, kPeakBoundKilobytes + 32L * 1024L) << c.arguments;
    }
}

TEST(HostileDictionaryReader, AFailedLoadGivesBackTheStorageItsCountAskedFor) {
    // A million words claimed and room for them, but the 1002nd record runs past the end.
    const std::string bytes = "\xFF\xFF\x00\x00\x10\x00\x03"
                              "CAT"s +
                              std::string(1000, '\0') + "\xFF\xFF\xFF\xFF\xFF\xFF\x7F"s +
                              std::string(2U << 20, '\0');
    MemoryByteSource source(bytes);
    WordList words;
    EXPECT_THROW(DecodeWordList(source, words), CFileException);
    EXPECT_EQ(words.size(), 1001U);
    EXPECT_EQ(words.capacity(), words.size());
}

TEST_F(HostileDictionary, OutputThatCannotBeWrittenIsAnError) {
    std::ofstream(Path("words.txt")) << "CAT\nDOG\nCOT\n";
    ASSERT_EQ(RunCli("dict build " + Path("words.txt") + " -o " + Path("w.bdc")).exitCode, 0);
    const std::string dictionary = " --dict " + Path("w.bdc");
    for (const std::string& arguments :
         {"--help"s, "dict dump " + Path("w.bdc"), "dict stats " + Path("w.bdc"),
          "find C?T" + dictionary, "anagram TAC" + dictionary, "find --help"s}) {
        const CommandResult result = RunCli(arguments + " >/dev/full");
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_EQ(result.output,
                  "letterloom-cli: write error on standard output: No space left on device\n")
            << arguments;
    }
}

// Standard input that cannot be read is an error, never an empty word list.
TEST_F(HostileDictionary, InputThatCannotBeReadIsAnError) {
    const struct {
        const char* redirection;
        const char* why;
    } cases[] = {{"<&-", "Bad file descriptor"}, {"< /", "Is a directory"}};
    for (const auto& c : cases) {
        const CommandResult build =
            RunCli("dict build - -o " + Path("w.bdc") + " " + c.redirection);
        EXPECT_EQ(build.exitCode, 2) << c.redirection;
        EXPECT_EQ(build.output,
                  "letterloom-cli: cannot read standard input: " + std::string(c.why) + "\n");
        EXPECT_FALSE(std::filesystem::exists(Path("w.bdc")));
    }
}

TEST_F(HostileDictionary, AFailedBuildLeavesTheOldDictionaryWhole) {
    std::ofstream(Path("small.txt")) << "CAT\nDOG\n";
    ASSERT_EQ(RunCli("dict build " + Path("small.txt") + " -o " + Path("w.bdc")).exitCode, 0);
    const std::string good = Contents(Path("w.bdc"));
    {
        std::ofstream big(Path("big.txt"));
        for (int i = 0; i < 20000; ++i) {
            big << "WORD" << i << '\n';
        }
    }
    // A file size limit makes every write past 512 bytes fail, as a full disk does; the signal
    // it sends does not end the build.
    const CommandResult full = RunCommand(
        "sh -c " + ShellQuote("ulimit -f 1; exec " + std::string(LETTERLOOM_CLI) + " dict build " +
                              Path("big.txt") + " -o " + Path("w.bdc")));
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_NE(full.output.find("cannot write dictionary " + Path("w.bdc") + ": cannot write: "),
              std::string::npos)
        << full.output;
    EXPECT_EQ(Contents(Path("w.bdc")), good);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_directory),
                            std::filesystem::directory_iterator()),
              3)
        << "a temporary file was left behind";
}

TEST_F(HostileDictionary, ABuildNeverReplacesADictionaryWhileItIsRead) {
    const std::string path = Path("w.bdc");
    ASSERT_TRUE(ReplaceFile(path, EncodeWordList({"CAT"})).empty());
    const std::string old = Contents(path);
    {
        const auto held = DictionaryFile::Open(path);
        ASSERT_TRUE(held);
        EXPECT_EQ(ReplaceFile(path, EncodeWordList({"DOG"}), std::chrono::milliseconds(50)),
                  "in use by another program; left unchanged");
        EXPECT_EQ(Contents(path), old);
    }
    // Released while the build waits: the build goes on.
    auto held = DictionaryFile::Open(path);
    std::thread release([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.reset();
    });
    EXPECT_EQ(ReplaceFile(path, EncodeWordList({"DOG"})), "");
    release.join();
    EXPECT_EQ(Contents(path), EncodeWordList({"DOG"}));
}

TEST_F(HostileDictionary, AnagramLettersBeyondTheEnginesReachAreRefused) {
    ASSERT_TRUE(ReplaceFile(Path("w.bdc"), EncodeWordList({"CAT", "DOG"})).empty());
    for (const std::string& letters :
         {std::string(128, 'A'), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"s}) {
        const CommandResult result = RunCli("anagram " + letters + " --dict " + Path("w.bdc"));
        EXPECT_EQ(result.exitCode, 2) << letters;
        EXPECT_EQ(result.output, "letterloom-cli: anagram takes at most 127 letters, of at most "
                                 "32 different kinds\n");
    }
    const CommandResult lone = RunCli("anagram CATA --contains A --dict " + Path("w.bdc"));
    EXPECT_EQ(lone.exitCode, 0);
    EXPECT_EQ(lone.output, "CAT A\n");
}

TEST_F(HostileDictionary, DumpEscapesWhatWouldActOnTheTerminal) {
    ASSERT_TRUE(ReplaceFile(Path("w.bdc"),
                            EncodeWordList({"\x1B]0;TITLE\x07", "A\\B", "CAF\xC9", "\x81\x9B"}))
                    .empty());
    const CommandResult dump = RunCli("dict dump " + Path("w.bdc"));
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_EQ(dump.output, "\\x1B]0;TITLE\\x07\nA\\\\B\nCAF\xC3\x89\n\\x81\xE2\x80\xBA\n");
}

// Readers never lock one another out: many command-line runs at once, beside a holder of the
// program's exclusive open, all answer.
TEST_F(HostileDictionary, ReadersShareTheDictionary) {
    ASSERT_TRUE(ReplaceFile(Path("w.bdc"), EncodeWordList({"ACT", "CAT", "DOG", "GOD"})).empty());
    const auto program = DictionaryFile::Open(Path("w.bdc"), DictionaryAccess::Exclusive);
    ASSERT_TRUE(program);
    const std::string cli = std::string(LETTERLOOM_CLI) + " ";
    const std::string dictionary = " -d " + Path("w.bdc");
    // Eight processes at once, each running twenty anagram and find runs in turn; each run that
    // fails leaves a line.
    const std::string loop = "for j in $(seq 20); do " + cli + "anagram TAC" + dictionary +
                             " >/dev/null || echo failed; " + cli + "find C?T" + dictionary +
                             " >/dev/null || echo failed; done";
    std::string script;
    for (int i = 0; i < 8; ++i) {
        script += "(" + loop + ") & ";
    }
    script += "wait";
    const CommandResult runs = RunCommand("sh -c " + ShellQuote(script));
    EXPECT_EQ(runs.exitCode, 0);
    EXPECT_EQ(runs.output, "") << "of 320 runs, failed: "
                               << std::count(runs.output.begin(), runs.output.end(), '\n');
}

TEST_F(HostileDictionary, OnlyARegularFileIsReplaced) {
    std::ofstream(Path("words.txt")) << "CAT\nDOG\n";
    const std::string build = "dict build " + Path("words.txt") + " -o ";
    std::filesystem::create_directory(Path("folder"));
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(Path("nowhere.bdc"), Path("dangling.bdc"));
    for (const std::string& target : {Path("folder"), Path("fifo"), Path("dangling.bdc")}) {
        const CommandResult refused = RunCli(build + target);
        EXPECT_EQ(refused.exitCode, 2) << target;
        EXPECT_NE(refused.output.find("left unchanged"), std::string::npos) << refused.output;
    }
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder")));
    EXPECT_TRUE(std::filesystem::is_fifo(Path("fifo")));
    EXPECT_FALSE(std::filesystem::exists(Path("nowhere.bdc")));
    // A link to a dictionary is written through: the link stays, its file is rebuilt.
    ASSERT_TRUE(ReplaceFile(Path("real.bdc"), EncodeWordList({"OLD"})).empty());
    std::filesystem::create_symlink(Path("real.bdc"), Path("link.bdc"));
    EXPECT_EQ(RunCli(build + Path("link.bdc")).exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.bdc")));
    EXPECT_EQ(RunCli("find '\?\?\?' -d " + Path("real.bdc")).output, "CAT\nDOG\n");
}

// Input that would have a run go deep, wide or long is refused with a message and exit 2, from
// the command line and from standard input alike.
TEST_F(HostileDictionary, QueriesBeyondTheLimitsAreRefused) {
    ASSERT_TRUE(ReplaceFile(Path("w.bdc"), EncodeWordList({"AT", "CAT", "TO"})).empty());
    const std::string dictionary = " -d " + Path("w.bdc");
    std::string manyWords = "2";
    for (int i = 1; i < 40000; ++i) {
        manyWords += ",2";
    }
    std::ofstream(Path("enum.txt")) << manyWords << '\n';
    std::ofstream(Path("queries.txt")) << std::string(5000, '?') << "\nC?T\n"
                                       << std::string(1000000, '*') << '\n';
    const struct {
        const char* name;
        std::string arguments;
        const char* message;
        const char* answers;
    } cases[] = {
        {"40,000 words", "find --enum \"$(cat " + Path("enum.txt") + ")\"",
         "at most 1000 characters", ""},
        {"lines too long", "find - < " + Path("queries.txt"), "a query is at most 1000 characters",
         "CAT\n"},
    };
    for (const auto& c : cases) {
        const CommandResult refused = RunCli(c.arguments + dictionary);
        EXPECT_EQ(refused.exitCode, 2) << c.name;
        EXPECT_NE(refused.output.find(c.message), std::string::npos) << c.name << refused.output;
        EXPECT_NE(refused.output.find(c.answers), std::string::npos) << c.name << refused.output;
    }
    std::string words = "?";
    for (int i = 1; i < 101; ++i) {
        words += " ?";
    }
    const CommandResult wide = RunCli("find '" + words + "'" + dictionary);
    EXPECT_EQ(wide.exitCode, 2);
    EXPECT_NE(wide.output.find("a pattern has at most 100 words"), std::string::npos)
        << wide.output;
}

// Queries from standard input are answered as their lines arrive, and once the reader of the
// answers has gone the rest are left alone.
TEST_F(HostileDictionary, StandardInputIsAnsweredLineByLine) {
    ASSERT_TRUE(ReplaceFile(Path("w.bdc"), EncodeWordList({"CAT", "COT", "DOG"})).empty());
    const std::string fifo = Path("queries");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string out = Path("answers.txt");
    std::thread run([&] { RunCli("find - -d " + Path("w.bdc") + " < " + fifo + " > " + out); });
    {
        std::ofstream queries(fifo);
        queries << "C?T" << std::endl;
        // The answer comes while the next query is still to be written.
        bool answered = false;
        for (int tries = 0; tries < 400 && !answered; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            answered = Contents(out) == "CAT\nCOT\n";
        }
        EXPECT_TRUE(answered) << Contents(out);
        queries << "D?G" << std::endl;
    }
    run.join();
    EXPECT_EQ(Contents(out), "CAT\nCOT\n\nDOG\n");

    // A reader that goes after the first line: with SIGPIPE ignored the run stops at the first
    // answer it cannot write, with exit 2; with SIGPIPE at its default the signal ends it.
    std::ofstream many(Path("many.txt"));
    for (int i = 0; i < 100000; ++i) { // answers that overflow any pipe buffer
        many << "C?T\n";
    }
    many.close();
    const std::string find =
        std::string(LETTERLOOM_CLI) + " find - -d " + Path("w.bdc") + " < " + Path("many.txt");
    const CommandResult ignored = RunCommand(
        "sh -c " + ShellQuote("trap '' PIPE; (" + find + "; echo status $? >&2) | head -n 1"));
    EXPECT_NE(ignored.output.find("status 2"), std::string::npos) << ignored.output;
    const CommandResult killed =
        RunCommand("sh -c " + ShellQuote("(" + find + "; echo status $? >&2) | head -n 1"));
    EXPECT_NE(killed.output.find("status 141"), std::string::npos) << killed.output;
}

// What the user typed, or a file held, reaches the terminal escaped in every message.
TEST_F(HostileDictionary, MessagesEscapeControlCharacters) {
    ASSERT_TRUE(ReplaceFile(Path("w.bdc"), EncodeWordList({"CAT"})).empty());
    const CommandResult pattern = RunCli("find 'C\x1B]0;T\x07T[' -d " + Path("w.bdc"));
    EXPECT_EQ(pattern.exitCode, 2);
    EXPECT_EQ(pattern.output.find('\x1B'), std::string::npos) << pattern.output;
    EXPECT_NE(pattern.output.find("\\x1B"), std::string::npos) << pattern.output;
    const CommandResult missing = RunCli("find C?T -d " + ShellQuote(Path("\x1B[2J.bdc")));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.output.find('\x1B'), std::string::npos) << missing.output;
}

// A newline in a file name is shown, not obeyed: a message stays one line.
TEST_F(HostileDictionary, MessagesStayOnOneLine) {
    const CommandResult missing = RunCli("find C?T -d " + ShellQuote(Path("two\nlines.bdc")));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(std::ranges::count(missing.output, '\n'), 1) << missing.output;
    EXPECT_NE(missing.output.find("two\\x0Alines.bdc"), std::string::npos) << missing.output;
}

// What no file system call foresaw is one line and exit status 2, never an abort: a folder given
// for a word list or for word counts, an option whose value is missing at the end.
TEST_F(HostileDictionary, ArgumentsThatCannotBeReadAreOneLineOfTrouble) {
    std::ofstream(Path("words.txt")) << "CAT\n";
    const std::string build = "dict build " + Path("words.txt") + " -o " + Path("w.bdc");
    const std::pair<std::string, std::string> cases[] = {
        {"dict build " + m_directory.string() + " -o " + Path("w.bdc"),
         "letterloom-cli: cannot read word list " + m_directory.string() + ": Is a directory\n"},
        {build + " --word-counts " + m_directory.string(),
         "letterloom-cli: cannot read word counts " + m_directory.string() + ": Is a directory\n"},
        {build + " --wordnet-phrases",
         "letterloom-cli: --wordnet-phrases needs a value\nTry 'letterloom-cli dict build "
         "--help' for more.\n"},
    };
    for (const auto& [command, message] : cases) {
        const CommandResult result = RunCli(command);
        EXPECT_EQ(result.exitCode, 2) << command;
        EXPECT_EQ(result.output, message);
        EXPECT_FALSE(std::filesystem::exists(Path("w.bdc"))) << command;
    }
}

// A phrase block whose tables do not check out (its signature, checksum, count, size or the
// tables) is said to be damaged and its phrases left out; the words are searched all the same. A
// damaged chunk of phrases is said by the searches that read it, and by them alone.
TEST_F(HostileDictionary, ADamagedPhraseBlockIsSaidNeverDroppedUnsaid) {
    std::string whole = EncodeWordList({"CAT", "OLD"});
    const std::size_t block = whole.size();
    whole += EncodePhrases({{"OLD MAID", 0, 0}, {"HOT SOUP", 0, 0}});
    const std::size_t blockEnd = whole.size();
    whole += EncodeRecordIndex(whole);
    ASSERT_TRUE(ReplaceFile(Path("w.bdc"), whole).empty());
    const std::string find = "find '(3,4)' -d " + Path("w.bdc");
    const std::string anagram = "anagram OLDMAID -p '(3,4)' -d " + Path("w.bdc");
    EXPECT_EQ(RunCli(find).output, "OLD MAID\nHOT SOUP\n");
    EXPECT_EQ(RunCli(anagram).output, "OLD MAID\n");
    const std::string warning = "letterloom-cli: warning: the phrases of " + Path("w.bdc") +
                                " are damaged and were left out; build the dictionary again\n";
    // The entries are 22 bytes, after the chunk's start, letters and checksum.
    struct Damage {
        std::size_t at;
        bool inTables; // else in the chunk of phrases
    };
    for (const auto& [at, inTables] : {Damage{3, true},
                                       {9, true},
                                       {13, true},
                                       {17, true},
                                       {40, true},
                                       {blockEnd - block - 30, true},
                                       {blockEnd - block - 2, false}}) {
        std::string damaged = whole;
        damaged[block + at] = static_cast<char>(damaged[block + at] ^ 0x04);
        ASSERT_TRUE(ReplaceFile(Path("w.bdc"), damaged).empty());
        const CommandResult found = RunCli(find);
        EXPECT_EQ(found.exitCode, 1) << at;
        EXPECT_EQ(found.output, warning) << at;
        EXPECT_EQ(RunCli(anagram).output, warning) << at;
        const CommandResult word = RunCli("find C?T -d " + Path("w.bdc"));
        EXPECT_EQ(word.exitCode, 0) << at;
        EXPECT_EQ(word.output, (inTables ? warning : "") + "CAT\n") << at;
    }
}

// Files written before the chunked phrases and the four-chain checksum are still searched whole:
// phrase blocks "LLPHRAS3" (one checksum of it all) and "LLPHRAS2" (sealed with one chain) give
// their phrases, and an index "LLINDEX3" is passed by, the records walked.
TEST_F(HostileDictionary, TheLayoutsBeforeTheChunkedPhrasesAreStillRead) {
    const auto seal = [](std::string& bytes, std::size_t at, std::uint32_t sum) {
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<char>(sum >> (8 * i));
        }
    };
    const std::string chunked = EncodePhrases({{"OLD MAID", 0, 0}, {"HOT SOUP", 0, 0}});
    // The same block without its chunk table (one chunk of 12 bytes) and sealed whole.
    const std::size_t tablesEnd = 20 + PhraseBlock::kGroups * 8;
    std::string unchunked = chunked.substr(0, tablesEnd) + chunked.substr(tablesEnd + 12);
    for (const bool serial : {false, true}) {
        std::string phrases = unchunked;
        phrases.replace(0, 8, serial ? kSecondPhrasesSignature : kThirdPhrasesSignature);
        const std::string_view sealed = std::string_view(phrases).substr(12);
        seal(phrases, 8, serial ? SerialChecksum(sealed) : BlockChecksum(sealed));
        std::string whole = EncodeWordList({"CAT", "COT", "OLD"}) + phrases;
        std::string index = EncodeRecordIndex(whole);
        if (serial) {
            index.replace(index.size() - 8, 8, "LLINDEX3");
            seal(index, index.size() - 12,
                 SerialChecksum(std::string_view(index).substr(0, index.size() - 12)));
        }
        whole += index;
        ASSERT_TRUE(ReplaceFile(Path("w.bdc"), whole).empty());
        EXPECT_EQ(RunCli("find '(3,4)' -d " + Path("w.bdc")).output, "OLD MAID\nHOT SOUP\n");
        EXPECT_EQ(RunCli("find C?T -d " + Path("w.bdc")).output, "CAT\nCOT\n");
        EXPECT_EQ(RunCli("find '*D' -d " + Path("w.bdc")).output, "OLD\nOLD MAID\n");
    }
}

// --sort common with a limit keeps only the best answers while it collects: the same answers as
// the head of the whole sorted list.
TEST_F(HostileDictionary, ALimitedCommonSortIsTheHeadOfTheFullOne) {
    // Words of six letters at four commonness levels, from a SCOWL-like tree.
    std::filesystem::create_directory(Path("scowl"));
    std::mt19937 random(3);
    for (const char* size : {"10", "35", "60", "80"}) {
        std::ofstream list(Path("scowl/english-words.") + size);
        for (int i = 0; i < 100; ++i) {
            std::string word(1 + random() % 4, 'a');
            for (char& c : word) {
                c = static_cast<char>('a' + random() % 6);
            }
            list << word << '\n';
        }
    }
    ASSERT_EQ(
        RunCli("dict build --scowl " + Path("scowl") + " --size 80 -o " + Path("w.bdc")).exitCode,
        0);
    for (const char* search :
         {"find '(2,2)'", "find '(3,3)'", "find '(2,1,2)'", "find 'C*'", "find 'A. ..'",
          "anagram abcdef", "anagram abcdefabc", "anagram abcdefab --pattern '(4,4)'"}) {
        const std::string command = search + std::string(" --sort common -d ") + Path("w.bdc");
        const CommandResult all = RunCli(command);
        ASSERT_EQ(all.exitCode, 0) << search;
        ASSERT_GT(std::ranges::count(all.output, '\n'), 7) << search;
        std::size_t at = 0;
        for (int line = 0; line < 7; ++line) {
            at = all.output.find('\n', at) + 1;
        }
        EXPECT_EQ(RunCli(command + " -n 7").output, all.output.substr(0, at)) << search;
    }
}

// A dictionary cut short in place while a batch has it mapped: the next query that reads past
// its new end reports the file as damaged, with exit 2; the process lives on to say so.
TEST_F(HostileDictionary, ADictionaryCutShortDuringABatchIsDamage) {
    WordList words;
    for (int i = 0; i < 20000; ++i) {
        std::string word = "CAAAAT";
        for (int n = i, at = 4; n != 0; n /= 26, --at) {
            word[static_cast<std::size_t>(at)] = static_cast<char>('A' + n % 26);
        }
        words.push_back(word);
    }
    ASSERT_TRUE(ReplaceFile(Path("w.bdc"), EncodeWordList(words)).empty());
    const std::string fifo = Path("queries");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CommandResult batch{};
    std::thread run([&] {
        batch = RunCli("find - -d " + Path("w.bdc") + " < " + fifo + " > " + Path("out.txt"));
    });
    {
        std::ofstream queries(fifo);
        queries << "CAAAAT" << std::endl;
        bool answered = false;
        for (int tries = 0; tries < 400 && !answered; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            answered = Contents(Path("out.txt")) == "CAAAAT\n";
        }
        EXPECT_TRUE(answered);
        // Cut short in place, as a careless copy or a full disk would.
        std::filesystem::resize_file(Path("w.bdc"), 100);
        queries << "C*Z?T" << std::endl;
    }
    run.join();
    EXPECT_EQ(batch.exitCode, 2);
    EXPECT_NE(batch.output.find("damaged dictionary: An attempt was made to access " +
                                Path("w.bdc") + " past its end."),
              std::string::npos)
        << batch.output;
}

} // namespace
