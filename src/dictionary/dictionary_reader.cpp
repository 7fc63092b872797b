#include "dictionary/dictionary_reader.h"

#include "base/exceptions.h"
#include "dictionary/little_endian.h"
#include "dictionary/phrase_block.h"
#include "dictionary/windows_1252.h"
#include "dictionary/word_records.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Commits the list's storage a stretch at a time as the words arrive, asking the system for each
// stretch's pages in one go instead of taking a page fault for each of them. Only the address
// space is reserved up front: a damaged file's count commits nothing that no word fills.
class StoragePrefault {
public:
    explicit StoragePrefault(WordList& words)
        : m_begin(reinterpret_cast<char*>(words.data())),
          m_end(m_begin + words.capacity() * sizeof(std::string)), m_next(m_begin) {
#ifdef MADV_HUGEPAGE
        if (m_end - m_begin >= kStretch) {
            char* start = PageStart(m_begin);
            ::madvise(start, static_cast<std::size_t>(m_end - start), MADV_HUGEPAGE);
        }
#endif
    }

    // Called with the list's size before each word is added.
    void Reach(std::size_t wordsSoFar) {
        if (static_cast<std::size_t>(m_next - m_begin) >= (wordsSoFar + 1) * sizeof(std::string)) {
            return;
        }
        char* from = PageStart(m_next);
        m_next += std::min<std::ptrdiff_t>(kStretch, m_end - m_next);
#ifdef MADV_POPULATE_WRITE
        if (m_next > from) {
            ::madvise(from, static_cast<std::size_t>(m_next - from), MADV_POPULATE_WRITE);
        }
#endif
    }

private:
    static constexpr std::ptrdiff_t kStretch = std::ptrdiff_t{2} << 20;

    static char* PageStart(char* address) {
        static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        return address - (reinterpret_cast<std::uintptr_t>(address) & (page - 1));
    }

    char* m_begin;
    char* m_end;
    char* m_next; // storage below this has been committed
};

// The source's bytes, all of them, where it cannot show them in place: the records are then
// walked where they lie.
std::string ReadAll(ByteSource& source) {
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(source.Size()));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t n = source.Read(bytes.data() + filled, bytes.size() - filled);
        if (n == 0) {
            break;
        }
        filled += n;
    }
    bytes.resize(filled);
    return bytes;
}

// Decodes the records into words; returns where they end.
std::size_t DecodeRecords(std::string_view bytes, WordList& words) {
    words.clear();
    try {
        // Every record takes at least one byte. A count that the rest of the file cannot hold
        // belongs to a damaged file: its list grows as records arrive instead of being sized up
        // front, and the end of the file is reported when it comes.
        WordRecordCursor cursor(bytes, 0);
        const std::uint32_t count = cursor.Count();
        if (count <= bytes.size() - cursor.At()) {
            words.reserve(count);
        }
        StoragePrefault prefault(words);
        return WalkWordRecords(bytes, cursor.At(), count,
                               [&](std::string_view characters, bool wide) {
                                   prefault.Reach(words.size());
                                   words.emplace_back(wide ? Utf16LeToWindows1252(characters)
                                                           : std::string(characters));
                               });
    } catch (const std::bad_alloc&) {
        words.shrink_to_fit();
        throw CMemoryException();
    } catch (...) {
        // A damaged file keeps the words read before the damage, not the storage its count asked
        // for.
        words.shrink_to_fit();
        throw;
    }
}

} // namespace

WordRanks DecodeWordListWithRanks(ByteSource& source, WordList& words) {
    std::string read;
    std::string_view bytes = source.View();
    if (bytes.empty()) {
        read = ReadAll(source);
        bytes = read;
    }
    const std::size_t end = DecodeRecords(bytes, words);
    WordRanks ranks = DecodeWordRanks(bytes.substr(end), words.size());
    if (source.CutShort()) {
        words.clear();
        words.shrink_to_fit();
        throw CFileException(CFileException::endOfFile);
    }
    return ranks;
}

void DecodeWordList(ByteSource& source, WordList& words) {
    DecodeWordListWithRanks(source, words);
}

void DecodeWordImage(WordImage& image) {
    image.words.clear();
    image.converted.clear();
    image.ranks.clear();
    const std::string_view bytes = image.Bytes();
    // Every record takes a byte at least: a count past that is met by the end of the file.
    const std::size_t most = bytes.size() < 2 ? 0 : bytes.size() - 2;
    if (bytes.size() >= 2) {
        const std::uint32_t count =
            LoadUInt16(reinterpret_cast<const unsigned char*>(bytes.data()));
        image.words.reserve(std::min<std::size_t>(count == 0xFFFF ? most : count, most));
    }
    image.converted.reserve(most / 4);
    const WordRecords records =
        ForEachWordRecord(bytes, [&image](std::string_view characters, bool wide) {
            if (!wide) {
                image.words.push_back(characters);
            } else if (image.converted.size() < image.converted.capacity()) {
                image.converted.push_back(Utf16LeToWindows1252(characters));
                image.words.emplace_back(image.converted.back());
            } else {
                // More wide words than the reservation: views into a moved vector would dangle.
                throw CArchiveException(CArchiveException::badIndex);
            }
        });
    image.ranks = DecodeWordRanks(bytes.substr(records.end), image.words.size());
}
