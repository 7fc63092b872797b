#pragma once

// The records of a dictionary file held in memory, walked in place: each word's bytes handed on
// as they lie in the file, with nothing copied or gathered first. A command that looks at each
// word once pays for one pass over the bytes. The same records, and the same failures, as the
// word-list decoder: a damaged file throws CFileException (end of file) or CArchiveException (a
// record that is not valid).

#include "base/exceptions.h"
#include "dictionary/little_endian.h"

#include <cstdint>
#include <string_view>

struct WordRecords {
    std::uint32_t count = 0;    // the words the file holds
    std::size_t end = 0;        // where the last record ends
    std::size_t indexStart = 0; // where a record index found whole starts; 0 when none was
};

// Reads the counts and lengths of the file's layout from a place in its bytes.
class WordRecordCursor {
public:
    WordRecordCursor(std::string_view bytes, std::size_t at)
        : m_data(reinterpret_cast<const unsigned char*>(bytes.data())), m_size(bytes.size()),
          m_at(at) {}

    [[nodiscard]] std::size_t At() const { return m_at; }

    // The word count at the start of the file.
    std::uint32_t Count() {
        const std::uint32_t count = UInt16();
        return count == 0xFFFF ? UInt32() : count;
    }

    // Passes over the next record; returns how many bytes its characters take, their place
    // (through characters) and whether they are wide text.
    std::size_t Record(std::size_t& characters, bool& wide) {
        // Most records are a length byte and the characters.
        std::size_t byteCount = 0;
        wide = false;
        if (m_at < m_size && m_data[m_at] < 0xFF && m_data[m_at] < m_size - m_at) {
            byteCount = m_data[m_at++];
        } else {
            std::uint64_t count = Length(wide);
            if (wide) {
                bool again = false;
                count = Length(again);
                if (again) {
                    throw CArchiveException(CArchiveException::badIndex);
                }
            }
            const std::uint64_t bytesOfCount = count * (wide ? 2 : 1);
            if (bytesOfCount > m_size - m_at) {
                throw CFileException(CFileException::endOfFile);
            }
            byteCount = static_cast<std::size_t>(bytesOfCount);
        }
        characters = m_at;
        m_at += byteCount;
        return byteCount;
    }

private:
    void Need(std::size_t count) const {
        if (m_size - m_at < count) {
            throw CFileException(CFileException::endOfFile);
        }
    }
    std::uint16_t UInt16() {
        Need(2);
        const std::uint16_t value = LoadUInt16(m_data + m_at);
        m_at += 2;
        return value;
    }
    std::uint32_t UInt32() {
        Need(4);
        const std::uint32_t value = LoadUInt32(m_data + m_at);
        m_at += 4;
        return value;
    }
    // A length, or with wideMarker the marker that a wide-text length follows.
    std::uint64_t Length(bool& wideMarker) {
        wideMarker = false;
        Need(1);
        const std::uint8_t shortLength = m_data[m_at++];
        if (shortLength < 0xFF) {
            return shortLength;
        }
        const std::uint16_t value = UInt16();
        if (value == 0xFFFE) {
            wideMarker = true;
            return 0;
        }
        return value == 0xFFFF ? UInt32() : value;
    }

    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_at;
};

// Calls onRecord(characters, wide) for count records from a place in the bytes: 8-bit
// characters, or with wide the UTF-16 bytes of a wide-text word. Returns where they end.
template <typename OnRecord>
std::size_t WalkWordRecords(std::string_view bytes, std::size_t at, std::uint32_t count,
                            OnRecord&& onRecord) {
    WordRecordCursor cursor(bytes, at);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::size_t characters = 0;
        bool wide = false;
        const std::size_t byteCount = cursor.Record(characters, wide);
        onRecord(std::string_view(bytes.data() + characters, byteCount), wide);
    }
    return cursor.At();
}

// Calls onRecord(characters, wide) for each record of the file in turn. Returns the count and
// where the records end.
template <typename OnRecord>
WordRecords ForEachWordRecord(std::string_view bytes, OnRecord&& onRecord) {
    WordRecordCursor cursor(bytes, 0);
    WordRecords records;
    records.count = cursor.Count();
    records.end = WalkWordRecords(bytes, cursor.At(), records.count, onRecord);
    return records;
}
