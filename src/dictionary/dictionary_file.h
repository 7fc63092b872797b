#pragma once

// The dictionary file on disk: finding it beside the executable, opening it, and reading it into
// the word list. The program opens it so that no other opener can hold it meanwhile, for the
// load only; other readers (letterloom-cli) never exclude anyone, and a writer replaces the file
// by rename, so a reader keeps the contents it opened.

#include "base/mapped_bytes.h"
#include "base/problem.h"
#include "dictionary/byte_source.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class CException;

// How a reader holds the file while it is open.
enum class DictionaryAccess {
    Exclusive, // an exclusive advisory lock: fails while another opener holds one (the program)
    Shared,    // no lock: never excludes, and is never excluded by, any other reader
};

// An open dictionary file, held as its access says until it is destroyed.
class DictionaryFile final : public ByteSource {
public:
    // Opens an existing regular file for reading. Returns null when the file is missing, is a
    // directory or some other kind of file, is not readable, or (exclusive access) is held
    // locked by another opener.
    static std::unique_ptr<DictionaryFile>
    Open(const std::filesystem::path& path, DictionaryAccess access = DictionaryAccess::Exclusive);

    ~DictionaryFile() override;
    DictionaryFile(const DictionaryFile&) = delete;
    DictionaryFile& operator=(const DictionaryFile&) = delete;

    // Throws CFileException with the class of the operating system's error.
    std::size_t Read(char* buffer, std::size_t count) override;
    [[nodiscard]] std::uint64_t Size() const override { return m_size; }
    // The whole file mapped read-only, mapped at the first call; empty when it cannot be mapped.
    // Pages the reader never reaches are never read or committed.
    [[nodiscard]] std::string_view View() override;
    [[nodiscard]] bool CutShort() const override { return m_mapped.Shrunk(); }
    // The first size bytes mapped read-only; none when they cannot be mapped.
    [[nodiscard]] MappedBytes Map(std::size_t size) const;

private:
    DictionaryFile(int descriptor, std::uint64_t size) : m_descriptor(descriptor), m_size(size) {}

    int m_descriptor;
    std::uint64_t m_size;
    MappedBytes m_mapped;
};

// The path of name in directory: the exact name when it exists, else the first entry whose name
// matches it without regard to ASCII letter case, else the exact name.
std::filesystem::path FindInDirectory(const std::filesystem::path& directory,
                                      std::string_view name);

// Why the dictionary at path could not be opened, as the end of a sentence naming it: "is missing",
// "cannot be read: Permission denied", "is not a file", "is in use by another program".
std::string DictionaryOpenProblem(const std::filesystem::path& path);

// Reads the dictionary file at path into words. Returns false, leaving words empty, when the file
// cannot be opened; a damaged file throws as DecodeWordList does, and the file is closed either
// way. With ranks, also reads the commonness ranks that may follow the words (none when absent).
bool ReadDictionaryFile(const std::filesystem::path& path, WordList& words,
                        WordRanks* ranks = nullptr,
                        DictionaryAccess access = DictionaryAccess::Exclusive);

// Maps the whole dictionary file at path into image and decodes it in place: for a command that
// only reads the words, sharing the file with every other reader. Fails and throws as
// ReadDictionaryFile does. With decode false only the bytes are mapped, for a caller that walks
// the records itself.
bool ReadDictionaryImage(const std::filesystem::path& path, WordImage& image, bool decode = true);

// The same, or the problem: a file that cannot be opened ("cannot open dictionary PATH: missing,
// unreadable, not a file, or in use") or that is damaged (DamagedDictionary).
Outcome<WordImage> OpenDictionaryImage(const std::filesystem::path& path, bool decode = true);
// A dictionary that cannot be opened: "cannot open dictionary PATH: missing, unreadable, not a
// file, or in use".
Problem CannotOpenDictionary(const std::filesystem::path& path);
// What a failure that a dictionary's bytes threw says of the file at path: "damaged dictionary:
// " and the failure, naming the file.
Problem DamagedDictionary(const CException& failure, const std::filesystem::path& path);
