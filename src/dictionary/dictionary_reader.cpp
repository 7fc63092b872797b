#include "dictionary/dictionary_reader.h"

#include "base/exceptions.h"
#include "dictionary/windows_1252.h"
#include "dictionary/word_records.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {

class ArchiveReader {
public:
    explicit ArchiveReader(ByteSource& source) : m_source(source), m_unread(source.Size()) {}

    // Bytes of the source not yet consumed: what any later field can at most occupy.
    [[nodiscard]] std::uint64_t Remaining() const { return (m_end - m_position) + m_unread; }

    std::uint8_t ReadByte() {
        if (m_position == m_end) {
            Refill();
        }
        return static_cast<std::uint8_t>(m_buffer[m_position++]);
    }

    std::uint16_t ReadUInt16() {
        const std::uint16_t low = ReadByte();
        return static_cast<std::uint16_t>(low | ReadByte() << 8);
    }

    std::uint32_t ReadUInt32() {
        const std::uint32_t low = ReadUInt16();
        return low | static_cast<std::uint32_t>(ReadUInt16()) << 16;
    }

    // Reads byteCount bytes into word, which is sized for them here.
    void ReadInto(std::string& word, std::size_t byteCount) {
        if (m_end - m_position >= byteCount) {
            word.assign(m_buffer.data() + m_position, byteCount);
            m_position += byteCount;
            return;
        }
        word.resize(byteCount);
        char* destination = word.data();
        while (byteCount != 0) {
            if (m_position == m_end) {
                Refill();
            }
            const std::size_t chunk = std::min(byteCount, m_end - m_position);
            std::memcpy(destination, m_buffer.data() + m_position, chunk);
            m_position += chunk;
            destination += chunk;
            byteCount -= chunk;
        }
    }

    // Reads what the source holds after the last field, up to limit bytes; never fails at its end.
    std::string ReadRest(std::size_t limit) {
        std::string rest(m_buffer.data() + m_position,
                         std::min(limit, static_cast<std::size_t>(m_end - m_position)));
        m_position = m_end;
        while (rest.size() < limit) {
            const std::size_t n = m_source.Read(m_buffer.data(), m_buffer.size());
            if (n == 0) {
                break;
            }
            rest.append(m_buffer.data(), std::min(n, limit - rest.size()));
        }
        return rest;
    }

private:
    void Refill() {
        m_position = 0;
        m_end = m_source.Read(m_buffer.data(), m_buffer.size());
        if (m_end == 0) {
            throw CFileException(CFileException::endOfFile);
        }
        m_unread -= std::min<std::uint64_t>(m_unread, m_end);
    }

    ByteSource& m_source;
    std::array<char, 4096> m_buffer{};
    std::size_t m_position = 0;
    std::size_t m_end = 0;
    std::uint64_t m_unread;
};

struct RecordLength {
    std::uint32_t length;
    bool wideMarker;
};

RecordLength ReadLength(ArchiveReader& reader) {
    const std::uint8_t shortLength = reader.ReadByte();
    if (shortLength < 0xFF) {
        return {shortLength, false};
    }
    const std::uint16_t length = reader.ReadUInt16();
    if (length == 0xFFFE) {
        return {0, true};
    }
    if (length == 0xFFFF) {
        return {reader.ReadUInt32(), false};
    }
    return {length, false};
}

void ReadWord(ArchiveReader& reader, std::string& word) {
    RecordLength record = ReadLength(reader);
    const bool wide = record.wideMarker;
    if (wide) {
        record = ReadLength(reader);
        if (record.wideMarker) {
            throw CArchiveException(CArchiveException::badIndex);
        }
    }
    if (record.length == 0) {
        return;
    }
    const std::uint64_t byteCount = std::uint64_t{record.length} * (wide ? 2 : 1);
    // A length that runs past the end of the file is refused before any storage is taken for it.
    if (byteCount > reader.Remaining()) {
        throw CFileException(CFileException::endOfFile);
    }
    if (!wide) {
        reader.ReadInto(word, static_cast<std::size_t>(byteCount));
        return;
    }
    std::string units;
    reader.ReadInto(units, static_cast<std::size_t>(byteCount));
    word = Utf16LeToWindows1252(units);
}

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

} // namespace

namespace {

void DecodeRecords(ArchiveReader& reader, WordList& words) {
    words.clear();
    try {
        std::uint32_t count = reader.ReadUInt16();
        if (count == 0xFFFF) {
            count = reader.ReadUInt32();
        }
        // Every record takes at least one byte. A count that the rest of the file cannot hold
        // belongs to a damaged file: its list grows as records arrive instead of being sized up
        // front, and the end of the file is reported when it comes.
        if (count <= reader.Remaining()) {
            words.reserve(count);
        }
        StoragePrefault prefault(words);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string word;
            ReadWord(reader, word);
            prefault.Reach(words.size());
            words.push_back(std::move(word));
        }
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

void DecodeWordList(ByteSource& source, WordList& words) {
    ArchiveReader reader(source);
    DecodeRecords(reader, words);
}

WordRanks DecodeWordListWithRanks(ByteSource& source, WordList& words) {
    ArchiveReader reader(source);
    DecodeRecords(reader, words);
    return DecodeWordRanks(reader.ReadRest(kWordRanksHeaderSize + words.size()), words.size());
}

void WordImageRelease::operator()(char* bytes) const {
    if (mappedSize != 0) {
        ::munmap(bytes, mappedSize);
    } else {
        delete[] bytes;
    }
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
            static_cast<std::uint8_t>(bytes[0]) | static_cast<std::uint8_t>(bytes[1]) << 8;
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
