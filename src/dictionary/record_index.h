#pragma once

// An index of a dictionary's records, kept at the very end of the file, so that a pass looking
// for words of some shape can step over the runs of records that hold none. The records are
// taken in blocks of 16 in file order; for each block the index holds where its first record
// starts and four masks of what its words hold: their lengths (bit n for n characters, bit 31 for
// 31 or more), their first characters, their last characters, and every character they hold (for
// characters bits 0-25 stand for A-Z and bit 26 for any other). A block holding a wide-text word,
// or an empty one, has every bit of its character masks set.
//
// Layout, after everything else in the file: five columns of 32-bit little-endian values, one
// value a block (starts, lengths, firsts, lasts, characters), then the word count, where the
// records end, a checksum (BlockChecksum of the columns, the count and the records' end) and the
// signature "LLINDEX4". A reader that does not know the index never reads it: the ranks block
// before it is read by its own count, and nothing else follows the records. An index whose
// checksum fails, or of an older layout ("LLINDEX1" without one, "LLINDEX2" with a byte-wise one,
// "LLINDEX3" with one chain of FNV-1a), is not used: the records are walked as they lie.

#include "dictionary/little_endian.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kRecordsPerBlock = 16;
inline constexpr std::string_view kRecordIndexSignature = "LLINDEX4";
// The count, the records' end, the checksum and the signature.
inline constexpr std::size_t kRecordIndexFooterSize = 12 + kRecordIndexSignature.size();

// The checksum of a block of the file, as the index's footer holds it for its columns, count and
// records' end (and the phrase block for its own bytes): four chains of 64-bit FNV-1a, each
// taking every fourth eight-byte word (little-endian), the bytes past the last whole group of four
// words one at a time in the first, the chains then taken in turn into one, folded to 32 bits.
// Four chains, because a search checks the whole index and the phrase block at every start, and
// one chain waits on each multiplication in turn.
std::uint32_t BlockChecksum(std::string_view bytes);
// The checksum of the layouts before it (a phrase block "LLPHRAS2", still read): one chain of
// 64-bit FNV-1a over eight bytes at a time, the rest a byte at a time, folded to 32 bits.
std::uint32_t SerialChecksum(std::string_view bytes);
// Where the index's columns start in bytes that end with an index whose checksum holds (the whole
// file, or any tail of it that holds the index), or none.
std::optional<std::size_t> RecordIndexStart(std::string_view bytes);

// The bit of a character in the character masks.
constexpr std::uint32_t CharacterBit(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? std::uint32_t{1} << (c - 'A') : std::uint32_t{1} << 26;
}
// The bit of a length in the length masks.
constexpr std::uint32_t LengthBit(std::size_t length) {
    return std::uint32_t{1} << (length < 31 ? length : 31);
}

// What the words a pass looks for may hold: a block is walked when one of its words may have one
// of these lengths, first and last characters, and its words hold every character of all.
struct RecordMasks {
    std::uint32_t lengths = ~std::uint32_t{0};
    std::uint32_t firsts = ~std::uint32_t{0};
    std::uint32_t lasts = ~std::uint32_t{0};
    std::uint32_t all = 0;
};

// Whether a record may lie in a block with these masks, as the writer makes them: a block that
// says otherwise of one of its own records is damaged. With letters false, only the record's
// length and its first and last characters are held against the masks (a walk that looks no
// further into the record checks no more).
inline bool RecordFitsMasks(std::string_view characters, bool wide, const RecordMasks& block,
                            bool letters = true) {
    constexpr auto kAll = ~std::uint32_t{0};
    if (wide || characters.empty()) {
        return (wide ? block.lengths == kAll : (block.lengths & LengthBit(0)) != 0) &&
               block.firsts == kAll && block.lasts == kAll && block.all == kAll;
    }
    if ((block.lengths & LengthBit(characters.size())) == 0 ||
        (block.firsts & CharacterBit(static_cast<unsigned char>(characters.front()))) == 0 ||
        (block.lasts & CharacterBit(static_cast<unsigned char>(characters.back()))) == 0) {
        return false;
    }
    if (!letters) {
        return true;
    }
    static constexpr auto kBits = [] {
        std::array<std::uint32_t, 256> bits{};
        for (std::size_t c = 0; c < bits.size(); ++c) {
            bits[c] = CharacterBit(static_cast<unsigned char>(c));
        }
        return bits;
    }();
    std::uint32_t held = 0;
    for (const char c : characters) {
        held |= kBits[static_cast<unsigned char>(c)];
    }
    return (block.all & held) == held;
}

class RecordIndex {
public:
    // The index at the end of a dictionary file's bytes, or none when they end without one that
    // fits the file's count and records.
    static std::optional<RecordIndex> Find(std::string_view file);

    [[nodiscard]] std::uint32_t Count() const { return m_count; }
    [[nodiscard]] std::size_t RecordsEnd() const { return m_recordsEnd; }
    // Where the index's columns start in the file.
    [[nodiscard]] std::size_t Start() const { return m_start; }
    [[nodiscard]] std::size_t Blocks() const { return m_blocks; }
    // Where the block's first record starts, and where its last one ends.
    [[nodiscard]] std::size_t BlockStart(std::size_t block) const { return Value(0, block); }
    [[nodiscard]] std::size_t BlockEnd(std::size_t block) const {
        return block + 1 < m_blocks ? Value(0, block + 1) : m_recordsEnd;
    }
    // How many records the block holds: 16, or fewer in the last.
    [[nodiscard]] std::uint32_t BlockRecords(std::size_t block) const {
        const std::size_t first = block * kRecordsPerBlock;
        return static_cast<std::uint32_t>(std::min(kRecordsPerBlock, m_count - first));
    }
    // The masks the index holds for the block.
    [[nodiscard]] RecordMasks Masks(std::size_t block) const {
        return {Value(1, block), Value(2, block), Value(3, block), Value(4, block)};
    }
    // Whether a word of the block may be one the masks describe. Without a branch, so that
    // BlocksThatMayHold takes several blocks at once.
    [[nodiscard]] bool MayHold(std::size_t block, const RecordMasks& wanted) const {
        const auto meets = [](std::uint32_t held, std::uint32_t mask) {
            return static_cast<std::uint32_t>((held & mask) != 0);
        };
        return (meets(Value(1, block), wanted.lengths) & meets(Value(2, block), wanted.firsts) &
                meets(Value(3, block), wanted.lasts) &
                static_cast<std::uint32_t>((Value(4, block) & wanted.all) == wanted.all)) != 0;
    }

    // The blocks that MayHold a word the masks describe: bit b % 64 of word b / 64 for block b.
    [[nodiscard]] std::vector<std::uint64_t> BlocksThatMayHold(const RecordMasks& wanted) const;

private:
    [[nodiscard]] std::uint32_t Value(std::size_t column, std::size_t block) const {
        return LoadUInt32(m_columns + (column * m_blocks + block) * 4);
    }

    const unsigned char* m_columns = nullptr;
    std::size_t m_start = 0;
    std::size_t m_blocks = 0;
    std::uint32_t m_count = 0;
    std::size_t m_recordsEnd = 0;
};

// The index for a dictionary file's bytes, to be appended to them: empty when the file is too
// large for 32-bit places. Throws as the word-list decoder does on a damaged record.
std::string EncodeRecordIndex(std::string_view file);
