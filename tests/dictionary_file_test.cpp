/*
 * Checks reading a dictionary from disk and finding its file by name. Each test gets its own
 * scratch directory, which SetUp wipes and recreates and TearDown removes. Tests build their
 * inputs with Write, often from EncodeWordList output, before calling ReadDictionaryFile or
 * FindInDirectory. The cases cover a good file, paths that cannot be opened, a file locked through
 * another descriptor, a damaged file that throws, name lookup, and the text of the framework's
 * exception messages.
 */
#include "base/exceptions.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_writer.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class DictionaryFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep concurrent runs and tests from sharing a
        // directory, and remove_all first clears anything left from an earlier run.
        m_directory = std::filesystem::temp_directory_path() /
                      ("letterloom-dict-" + std::to_string(::getpid()) + "-" +
                       testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_directory);
        std::filesystem::create_directories(m_directory);
    }
    void TearDown() override { std::filesystem::remove_all(m_directory); }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::filesystem::path path = m_directory / name;
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path m_directory;
};

TEST_F(DictionaryFileTest, ReadsAWellFormedFile) {
    // The stale entry shows that a successful read replaces the list rather than appending to it.
    WordList words{"stale"};
    ASSERT_TRUE(ReadDictionaryFile(Write("LETRLOOM.BDC", EncodeWordList({"CAT", "DOG"})), words));
    EXPECT_EQ(words, (WordList{"CAT", "DOG"}));
}

TEST_F(DictionaryFileTest, FilesThatCannotBeOpenedGiveAnEmptyListQuietly) {
    const std::filesystem::path directory = m_directory / "LETRLOOM.BDC";
    std::filesystem::create_directory(directory);
    const std::filesystem::path fifo = m_directory / "fifo.bdc";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // A missing path, a directory and a FIFO with no writer each fail without throwing, and the
    // list is still emptied.
    for (const std::filesystem::path& path : {m_directory / "missing.bdc", directory, fifo}) {
        WordList words{"stale"};
        EXPECT_FALSE(ReadDictionaryFile(path, words)) << path;
        EXPECT_TRUE(words.empty()) << path;
    }
}

TEST_F(DictionaryFileTest, AFileHeldByAnotherOpenerCannotBeOpened) {
    const std::filesystem::path path = Write("LETRLOOM.BDC", EncodeWordList({"CAT"}));
    const int holder = ::open(path.c_str(), O_RDONLY);
    // An exclusive flock held through another descriptor makes the read return false instead of
    // waiting. Once that descriptor is closed, the same read succeeds.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    WordList words;
    EXPECT_FALSE(ReadDictionaryFile(path, words));
    ::close(holder);
    EXPECT_TRUE(ReadDictionaryFile(path, words));
    EXPECT_EQ(words, WordList{"CAT"});
}

TEST_F(DictionaryFileTest, TheFileIsReleasedAfterADamagedRead) {
    // Six bytes: a count of 5 as two little-endian bytes, a one-byte length of 3 and CAT, then the
    // end, so the second record is missing.
    const std::filesystem::path path = Write("LETRLOOM.BDC", std::string("\x05\x00\x03"
                                                                         "CAT",
                                                                         6));
    WordList words;
    EXPECT_THROW(ReadDictionaryFile(path, words), CFileException);
    // Words decoded before the failure stay in the list.
    EXPECT_EQ(words, WordList{"CAT"});
    const int other = ::open(path.c_str(), O_RDONLY);
    // LOCK_NB makes this call fail at once rather than block if the failed read had kept its lock.
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "the lock outlived the failed read";
    ::close(other);
}

TEST_F(DictionaryFileTest, NameIsFoundExactlyFirstThenIgnoringCase) {
    // With no matching file, the name is simply joined to the directory. A lowercase file is found
    // when it is the only match, and an exact match wins once both exist.
    EXPECT_EQ(FindInDirectory(m_directory, "LETRLOOM.BDC"), m_directory / "LETRLOOM.BDC");
    Write("letrloom.bdc", "");
    EXPECT_EQ(FindInDirectory(m_directory, "LETRLOOM.BDC"), m_directory / "letrloom.bdc");
    Write("LETRLOOM.BDC", "");
    EXPECT_EQ(FindInDirectory(m_directory, "LETRLOOM.BDC"), m_directory / "LETRLOOM.BDC");
    // A directory that does not exist also gives the joined path.
    EXPECT_EQ(FindInDirectory(m_directory / "nowhere", "X"), m_directory / "nowhere" / "X");
}

TEST(FileErrorText, ReadErrorsNameTheirClass) {
    EXPECT_EQ(CFileException(CFileException::OsErrorToCause(EIO)).GetErrorMessage(),
              "A hardware I/O error was reported while accessing an unnamed file.");
    EXPECT_EQ(CFileException(CFileException::sharingViolation).GetErrorMessage(),
              "A sharing violation occurred while accessing an unnamed file.");
    EXPECT_EQ(CMemoryException().GetErrorMessage(), "Out of memory.");
    EXPECT_EQ(CMemoryException().Icon(), MessageIcon::Exclamation);
}

} // namespace
