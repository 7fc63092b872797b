#include "dictionary/dictionary_reader.h"

#include "dictionary/windows_1252.h"
#include "framework/exceptions.h"

#include <array>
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

// Asks the system for the list's pages in one go, where it can, instead of taking a page fault
// for each of the thousands of pages as the words arrive.
void PrefaultStorage(void* storage, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // From the start of the page the storage begins in.
    const std::size_t intoPage = reinterpret_cast<std::uintptr_t>(storage) & (page - 1);
    char* begin = static_cast<char*>(storage) - intoPage;
    if (bytes >= 16 * page) {
        ::madvise(begin, bytes + intoPage, MADV_HUGEPAGE);
        ::madvise(begin, bytes + intoPage, MADV_POPULATE_WRITE);
    }
#else
    (void)storage;
    (void)bytes;
#endif
}

} // namespace

void DecodeWordList(ByteSource& source, WordList& words) {
    words.clear();
    try {
        ArchiveReader reader(source);
        std::uint32_t count = reader.ReadUInt16();
        if (count == 0xFFFF) {
            count = reader.ReadUInt32();
        }
        // Every record takes at least one byte. A count that the rest of the file cannot hold
        // belongs to a damaged file: its list grows as records arrive instead of being sized up
        // front, and the end of the file is reported when it comes.
        if (count <= reader.Remaining()) {
            words.reserve(count);
            PrefaultStorage(words.data(), words.capacity() * sizeof(std::string));
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string word;
            ReadWord(reader, word);
            words.push_back(std::move(word));
        }
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
}
