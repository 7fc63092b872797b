#include "dictionary/record_index.h"

#include "dictionary/word_records.h"

#include <array>
#include <limits>
#include <vector>

namespace {

constexpr std::size_t kColumns = 5;
constexpr std::size_t kFooterSize = 8 + kRecordIndexSignature.size();

void AppendUInt32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>(value >> shift & 0xFF);
    }
}

std::uint32_t ReadUInt32(std::string_view bytes, std::size_t at) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

} // namespace

std::optional<RecordIndex> RecordIndex::Find(std::string_view file) {
    if (file.size() < kFooterSize || !file.ends_with(kRecordIndexSignature)) {
        return std::nullopt;
    }
    RecordIndex index;
    const std::size_t footer = file.size() - kFooterSize;
    index.m_count = ReadUInt32(file, footer);
    index.m_recordsEnd = ReadUInt32(file, footer + 4);
    index.m_blocks = (std::size_t{index.m_count} + kRecordsPerBlock - 1) / kRecordsPerBlock;
    const std::size_t columnBytes = index.m_blocks * kColumns * 4;
    if (columnBytes > footer || index.m_recordsEnd > footer - columnBytes) {
        return std::nullopt;
    }
    index.m_columns = reinterpret_cast<const unsigned char*>(file.data() + footer - columnBytes);
    // The count the file starts with, and the blocks in order between its end and the records'.
    std::uint32_t count = 0;
    std::size_t recordsStart = 0;
    try {
        WordRecordCursor cursor(file, 0);
        count = cursor.Count();
        recordsStart = cursor.At();
    } catch (const CException&) {
        return std::nullopt;
    }
    if (count != index.m_count || index.m_recordsEnd < recordsStart) {
        return std::nullopt;
    }
    std::size_t previous = recordsStart;
    for (std::size_t block = 0; block < index.m_blocks; ++block) {
        const std::size_t start = index.BlockStart(block);
        if (block == 0 ? start != recordsStart : start <= previous) {
            return std::nullopt;
        }
        previous = start;
    }
    if (index.m_blocks != 0 && previous >= index.m_recordsEnd) {
        return std::nullopt;
    }
    return index;
}

std::string EncodeRecordIndex(std::string_view file) {
    std::array<std::vector<std::uint32_t>, kColumns> columns;
    std::uint32_t inBlock = 0;
    WordRecordCursor cursor(file, 0);
    const std::uint32_t count = cursor.Count();
    std::size_t at = cursor.At();
    const auto add = [&](std::size_t start, std::string_view characters, bool wide) {
        if (inBlock == 0) {
            columns[0].push_back(static_cast<std::uint32_t>(start));
            for (std::size_t c = 1; c < kColumns; ++c) {
                columns[c].push_back(0);
            }
        }
        inBlock = (inBlock + 1) % kRecordsPerBlock;
        const auto unknown = ~std::uint32_t{0};
        columns[1].back() |= wide ? unknown : LengthBit(characters.size());
        if (wide || characters.empty()) {
            columns[2].back() = columns[3].back() = columns[4].back() = unknown;
            return;
        }
        columns[2].back() |= CharacterBit(static_cast<unsigned char>(characters.front()));
        columns[3].back() |= CharacterBit(static_cast<unsigned char>(characters.back()));
        for (const char c : characters) {
            columns[4].back() |= CharacterBit(static_cast<unsigned char>(c));
        }
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t start = at;
        at = WalkWordRecords(file, at, 1, [&](std::string_view characters, bool wide) {
            add(start, characters, wide);
        });
    }
    if (at > std::numeric_limits<std::uint32_t>::max()) {
        return {};
    }
    std::string out;
    for (const auto& column : columns) {
        for (const std::uint32_t value : column) {
            AppendUInt32(out, value);
        }
    }
    AppendUInt32(out, count);
    AppendUInt32(out, static_cast<std::uint32_t>(at));
    out += kRecordIndexSignature;
    return out;
}
