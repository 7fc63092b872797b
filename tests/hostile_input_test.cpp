// What letterloom-cli does with hostile dictionaries and failing devices: damaged files that
// claim far more than they hold, output that cannot be written, a dictionary build that cannot
// finish, and words that would act on the terminal.

#include "base/exceptions.h"
#include "cli_fixture.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/replace_file.h"

#include <fstream>
#include <sstream>
#include <thread>

using namespace std::string_literals;

namespace {

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A file of the given size that takes no disk space past its first bytes.
void WriteSparse(const std::string& path, const std::string& head, std::uintmax_t size) {
    std::ofstream(path, std::ios::binary) << head;
    std::filesystem::resize_file(path, size);
}

struct DamagedCase {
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
    const DamagedCase cases[] = {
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
    for (const DamagedCase& c : cases) {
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
    // A file size limit makes every write past 512 bytes fail, as a full disk does.
    const CommandResult full = RunCommand(
        "sh -c " + ShellQuote("trap '' XFSZ; ulimit -f 1; exec " + std::string(LETTERLOOM_CLI) +
                              " dict build " + Path("big.txt") + " -o " + Path("w.bdc")));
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

} // namespace
