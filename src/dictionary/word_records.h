#pragma once

// The records of a dictionary file held in memory, walked in place: each word's bytes handed on
// as they lie in the file, with nothing copied or gathered first. A command that looks at each
// word once pays for one pass over the bytes. The same records, and the same failures, as the
// word-list decoder: a damaged file throws CFileException (end of file) or CArchiveException (a
// record that is not valid).

#include "base/exceptions.h"

#include <cstdint>
#include <string_view>

struct WordRecords {
    std::uint32_t count = 0; // the words the file holds
    std::size_t end = 0;     // where the last record ends
};

// Calls onRecord(characters, wide) for each record in turn: 8-bit characters, or with wide the
// UTF-16 bytes of a wide-text word. Returns the count and where the records end.
template <typename OnRecord>
WordRecords ForEachWordRecord(std::string_view bytes, OnRecord&& onRecord) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    const auto need = [&](std::size_t count) {
        if (size - at < count) {
            throw CFileException(CFileException::endOfFile);
        }
    };
    const auto uint16 = [&]() {
        need(2);
        const auto value = static_cast<std::uint16_t>(data[at] | data[at + 1] << 8);
        at += 2;
        return value;
    };
    const auto uint32 = [&]() {
        const std::uint32_t low = uint16();
        return low | static_cast<std::uint32_t>(uint16()) << 16;
    };
    // A length, or with wideMarker the marker that a wide-text length follows.
    const auto length = [&](bool& wideMarker) -> std::uint64_t {
        wideMarker = false;
        need(1);
        const std::uint8_t shortLength = data[at++];
        if (shortLength < 0xFF) {
            return shortLength;
        }
        const std::uint16_t value = uint16();
        if (value == 0xFFFE) {
            wideMarker = true;
            return 0;
        }
        return value == 0xFFFF ? uint32() : value;
    };
    WordRecords records;
    records.count = uint16();
    if (records.count == 0xFFFF) {
        records.count = uint32();
    }
    for (std::uint32_t i = 0; i < records.count; ++i) {
        // Most records are a length byte and the characters: one place calls onRecord, so that
        // it is made part of the loop.
        std::size_t byteCount = 0;
        bool wide = false;
        if (at < size && data[at] < 0xFF && data[at] < size - at) {
            byteCount = data[at++];
        } else {
            std::uint64_t count = length(wide);
            if (wide) {
                bool again = false;
                count = length(again);
                if (again) {
                    throw CArchiveException(CArchiveException::badIndex);
                }
            }
            const std::uint64_t bytesOfCount = count * (wide ? 2 : 1);
            if (bytesOfCount > size - at) {
                throw CFileException(CFileException::endOfFile);
            }
            byteCount = static_cast<std::size_t>(bytesOfCount);
        }
        onRecord(std::string_view(bytes.data() + at, byteCount), wide);
        at += byteCount;
    }
    records.end = at;
    return records;
}
