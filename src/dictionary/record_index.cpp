/*
 * Writes, checks and reads the record index at a dictionary file's end. EncodeRecordIndex walks
 * the records and writes the five columns one after another, then the count, the records' end, a
 * BlockChecksum over all of those and the signature. Find reads that footer back, matches it
 * against the file's own count and record bounds, and checks that block starts rise and no mask is
 * zero. RecordIndex then reads its values in place, and BlocksThatMayHold turns MayHold into a
 * bitmap of the blocks worth walking.
 */
#include "dictionary/record_index.h"

#include "dictionary/word_records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

// Block starts, then the length, first-character, last-character and all-character masks.
constexpr std::size_t kColumns = 5;
constexpr std::size_t kFooterSize = kRecordIndexFooterSize;

std::uint32_t ReadUInt32(std::string_view bytes, std::size_t at) {
    return LoadUInt32(reinterpret_cast<const unsigned char*>(bytes.data() + at));
}

// The 64-bit FNV-1a offset basis and prime.
constexpr std::uint64_t kBasis = 14695981039346656037ULL;
constexpr std::uint64_t kPrime = 1099511628211ULL;

// The little-endian word at bytes, in one load.
std::uint64_t LoadUInt64(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    // The file is little-endian, so a big-endian host swaps the word to get the same value and the
    // same checksum.
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    return word;
}

std::uint32_t Folded(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// Whether fails(i), 1 or 0, is 0 for each i from first to before count: eight lanes at a time,
// which the compiler takes a few instructions at once.
template <typename Fails> bool NoneFails(std::size_t first, std::size_t count, const Fails& fails) {
    // Lanes only accumulate, with no early exit, and any indices left over go into lane 0: with
    // first 1 and count 10, the lanes take 1 to 8 and lane 0 then takes 9.
    constexpr std::size_t kLanes = 8;
    std::array<std::uint32_t, kLanes> failed{};
    std::size_t at = first;
    for (; at + kLanes <= count; at += kLanes) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            failed[lane] |= fails(at + lane);
        }
    }
    for (; at < count; ++at) {
        failed[0] |= fails(at);
    }
    return std::all_of(failed.begin(), failed.end(), [](std::uint32_t f) { return f == 0; });
}

} // namespace

std::uint32_t BlockChecksum(std::string_view bytes) {
    std::uint64_t first = kBasis;
    std::uint64_t second = kBasis ^ 1;
    std::uint64_t third = kBasis ^ 2;
    std::uint64_t fourth = kBasis ^ 3;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    // A 40-byte block runs this loop once, each chain taking one word, and its last 8 bytes then
    // go one at a time into the first chain.
    for (; end - at >= 32; at += 32) {
        first = (first ^ LoadUInt64(at)) * kPrime;
        second = (second ^ LoadUInt64(at + 8)) * kPrime;
        third = (third ^ LoadUInt64(at + 16)) * kPrime;
        fourth = (fourth ^ LoadUInt64(at + 24)) * kPrime;
    }
    for (; at < end; ++at) {
        first = (first ^ static_cast<unsigned char>(*at)) * kPrime;
    }
    std::uint64_t hash = kBasis;
    for (const std::uint64_t chain : {first, second, third, fourth}) {
        hash = (hash ^ chain) * kPrime;
    }
    return Folded(hash);
}

std::uint32_t SerialChecksum(std::string_view bytes) {
    std::uint64_t hash = kBasis;
    std::size_t at = 0;
    // Whole eight-byte words first, then the leftover bytes singly: 20 bytes take two words and
    // four single bytes.
    for (; at + 8 <= bytes.size(); at += 8) {
        hash = (hash ^ LoadUInt64(bytes.data() + at)) * kPrime;
    }
    for (; at < bytes.size(); ++at) {
        hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kPrime;
    }
    return Folded(hash);
}

std::optional<std::size_t> RecordIndexStart(std::string_view bytes) {
    if (bytes.size() < kFooterSize || !bytes.ends_with(kRecordIndexSignature)) {
        return std::nullopt;
    }
    const std::size_t footer = bytes.size() - kFooterSize;
    // Rounds the count up to whole blocks: 33 records make 3 blocks and 3 × 5 × 4 = 60 column
    // bytes.
    const std::size_t blocks =
        (std::size_t{ReadUInt32(bytes, footer)} + kRecordsPerBlock - 1) / kRecordsPerBlock;
    const std::size_t columnBytes = blocks * kColumns * 4;
    // Testing columnBytes against footer first keeps the subtraction from wrapping; the checksum
    // covers the columns and the 8 bytes of count and records' end after them.
    if (columnBytes > footer ||
        BlockChecksum(bytes.substr(footer - columnBytes, columnBytes + 8)) !=
            ReadUInt32(bytes, footer + 8)) {
        return std::nullopt;
    }
    return footer - columnBytes;
}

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
    // Values are read in place, so the file's bytes must outlive the index.
    index.m_columns = reinterpret_cast<const unsigned char*>(file.data() + footer - columnBytes);
    index.m_start = footer - columnBytes;
    if (BlockChecksum(file.substr(footer - columnBytes, columnBytes + 8)) !=
        ReadUInt32(file, footer + 8)) {
        return std::nullopt;
    }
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
    // The first block must start where the records do, and the last must start before they end.
    if (index.m_blocks != 0 && (index.BlockStart(0) != recordsStart ||
                                index.BlockStart(index.m_blocks - 1) >= index.m_recordsEnd)) {
        return std::nullopt;
    }
    // Each block starts past the one before, and holds a word, so each of its masks has a bit
    // set.
    const unsigned char* const starts = index.m_columns;
    const unsigned char* const masks = starts + index.m_blocks * 4;
    // From block 1, each start is compared with the one before; an equal start fails too.
    const bool ascending = NoneFails(1, index.m_blocks, [starts](std::size_t block) {
        return static_cast<std::uint32_t>(LoadUInt32(starts + block * 4) <=
                                          LoadUInt32(starts + (block - 1) * 4));
    });
    // The four mask columns follow the starts without a gap, so one run of Blocks() × 4 values
    // covers them all.
    const bool held = NoneFails(0, index.m_blocks * (kColumns - 1), [masks](std::size_t at) {
        return static_cast<std::uint32_t>(LoadUInt32(masks + at * 4) == 0);
    });
    if (!ascending || !held) {
        return std::nullopt;
    }
    return index;
}

std::vector<std::uint64_t> RecordIndex::BlocksThatMayHold(const RecordMasks& wanted) const {
    std::vector<std::uint64_t> bits((m_blocks + 63) / 64);
    const auto holds = [&](std::size_t block) {
        return static_cast<std::uint32_t>(MayHold(block, wanted));
    };
    // Eight blocks at a time, each lane on its own, which the compiler takes together.
    constexpr std::size_t kLanes = 8;
    std::size_t block = 0;
    for (; block + kLanes <= m_blocks; block += kLanes) {
        std::array<std::uint32_t, kLanes> lanes{};
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            lanes[lane] = holds(block + lane);
        }
        std::uint64_t eight = 0;
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            eight |= std::uint64_t{lanes[lane]} << lane;
        }
        // block is a multiple of 8 here, so its eight bits start at bit 56 at most and never cross
        // into the next word.
        bits[block / 64] |= eight << (block % 64);
    }
    for (; block < m_blocks; ++block) {
        bits[block / 64] |= std::uint64_t{holds(block)} << (block % 64);
    }
    return bits;
}

std::string EncodeRecordIndex(std::string_view file) {
    std::array<std::vector<std::uint32_t>, kColumns> columns;
    WordRecordCursor cursor(file, 0);
    const std::uint32_t count = cursor.Count();
    constexpr auto kUnknown = ~std::uint32_t{0};
    for (std::uint32_t i = 0; i < count; ++i) {
        // Every sixteenth record opens a block: its start is kept and its four masks begin at
        // zero.
        if (i % kRecordsPerBlock == 0) {
            columns[0].push_back(static_cast<std::uint32_t>(cursor.At()));
            for (std::size_t c = 1; c < kColumns; ++c) {
                columns[c].push_back(0);
            }
        }
        std::size_t place = 0;
        bool wide = false;
        const std::size_t length = cursor.Record(place, wide);
        const std::string_view characters(file.data() + place, length);
        // A wide record sets every length bit, as RecordFitsMasks expects of its block.
        columns[1].back() |= wide ? kUnknown : LengthBit(characters.size());
        if (wide || characters.empty()) {
            // Wide or empty records set every character mask, so no character test passes the
            // block over.
            columns[2].back() = columns[3].back() = columns[4].back() = kUnknown;
            continue;
        }
        columns[2].back() |= CharacterBit(static_cast<unsigned char>(characters.front()));
        columns[3].back() |= CharacterBit(static_cast<unsigned char>(characters.back()));
        for (const char c : characters) {
            columns[4].back() |= CharacterBit(static_cast<unsigned char>(c));
        }
    }
    const std::size_t recordsEnd = cursor.At();
    // Starts and the records' end are kept as 32-bit values, so records ending past that give an
    // empty index.
    if (recordsEnd > std::numeric_limits<std::uint32_t>::max()) {
        return {};
    }
    // Column by column, so the value for (column, block) lies at (column × blocks + block) × 4,
    // where RecordIndex reads it.
    std::string out;
    for (const auto& column : columns) {
        for (const std::uint32_t value : column) {
            AppendUInt32(out, value);
        }
    }
    AppendUInt32(out, count);
    AppendUInt32(out, static_cast<std::uint32_t>(recordsEnd));
    // Covers what has been written so far (columns, count, records' end), the same span Find
    // checks.
    AppendUInt32(out, BlockChecksum(out));
    out += kRecordIndexSignature;
    return out;
}
