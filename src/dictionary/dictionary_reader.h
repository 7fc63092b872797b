#pragma once

// Decodes the dictionary file's byte layout into the word list: a 16- or 32-bit word count, then
// one length-prefixed record per word (8-bit characters, or UTF-16 after the wide-text marker).
// The records are read by one reader, word_records.h's cursor, whatever holds the bytes. Knows
// nothing of where the bytes come from or of how failures reach the user.

#include "base/mapped_bytes.h"
#include "dictionary/byte_source.h"
#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Replaces words with the decoded list. A damaged file throws CFileException (end of file) or
// CArchiveException (a record that is not valid); storage that cannot be had throws
// CMemoryException. After a failure words holds the records read completely before it.
void DecodeWordList(ByteSource& source, WordList& words);

// Decodes as DecodeWordList, then reads the commonness ranks that may follow the last record.
WordRanks DecodeWordListWithRanks(ByteSource& source, WordList& words);

// The words of a whole dictionary file held in memory, as views into its bytes (no copy of the
// 8-bit words; wide-text words are converted into strings the image keeps), with the ranks
// that may follow them: what a command that only reads the words needs. The same words, and
// the same failures, as DecodeWordList.
struct WordImage {
    // The file's bytes: mapped from the file, or read into memory not cleared first.
    MappedBytes mapped;
    std::unique_ptr<char[]> read;
    std::size_t size = 0;
    [[nodiscard]] std::string_view Bytes() const {
        return mapped.Mapped() ? mapped.Bytes() : std::string_view(read.get(), size);
    }
    // Whether the mapped file was cut short while it was read: what was read may be zeros.
    [[nodiscard]] bool Shrunk() const { return mapped.Shrunk(); }
    std::vector<std::string_view> words;
    std::vector<std::string> converted; // wide-text words, reserved so that views stay put
    WordRanks ranks;
};
void DecodeWordImage(WordImage& image);
