/*
 * Writes and reads the phrase block that sits between a dictionary's words and its record index.
 * FoldPhrase and IsFoldedPhrase define the phrase form. EncodePhrases sorts phrases by letter
 * count and adds group and chunk tables. PhraseBlockAfter and DictionaryPhraseBlock locate the
 * block in a file. LayoutOf and the PhraseBlock constructor check its signature, sizes and seal,
 * then keep views into its tables for the header's ForEach walks. Chunk checksums are checked only
 * when a walk reaches them. Their results, and any damage met, are shared through m_walks by every
 * copy of a block.
 */
#include "dictionary/phrase_block.h"

#include "base/exceptions.h"
#include "dictionary/little_endian.h"
#include "dictionary/record_index.h"
#include "dictionary/word_records.h"

#include <algorithm>
#include <vector>

std::optional<std::string> FoldPhrase(std::string_view entry) {
    std::string phrase;
    bool gap = false;
    std::size_t words = 0;
    for (const char c : entry) {
        if (c == ' ' || c == '_' || c == '-') {
            // A separator only opens a gap once a letter has been kept, so leading and trailing
            // separators vanish and a run of them yields one space: "-old__maid-" folds to OLD
            // MAID.
            gap = !phrase.empty();
        } else if (c == '\'' || c == '.') {
            continue;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            if (gap || phrase.empty()) {
                if (gap) {
                    phrase += ' ';
                }
                ++words;
                gap = false;
            }
            phrase += static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
        } else {
            return std::nullopt;
        }
    }
    // One word, such as RSVP, is refused here; the length test is on the folded text, not the
    // entry.
    if (words < 2 || phrase.size() > kLongestPhrase) {
        return std::nullopt;
    }
    return phrase;
}

std::uint32_t LetterMask(std::string_view text) {
    std::uint32_t mask = 0;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            mask |= CharacterBit(static_cast<unsigned char>(c));
        }
    }
    return mask;
}

std::string EncodePhrases(const Phrases& phrases) {
    const auto letters = [](const Phrase& phrase) {
        // Letters, the text's length less its spaces, are the key the groups are built on;
        // stable_sort keeps the given order among phrases of equal count.
        return phrase.text.size() - static_cast<std::size_t>(std::ranges::count(phrase.text, ' '));
    };
    Phrases ordered = phrases;
    std::ranges::stable_sort(ordered, {}, letters);
    std::string entries;
    std::vector<std::uint32_t> starts(PhraseBlock::kGroups, 0);
    std::vector<std::uint32_t> ordinals(PhraseBlock::kGroups, 0);
    std::size_t group = 0;
    // The extra pass at i == ordered.size() uses count kGroups to fill the remaining groups with
    // the end. With letter counts 5, 5 and 7, groups 0-5 get ordinal 0, groups 6-7 ordinal 2, and
    // groups 8-63 ordinal 3 at the entries' end. An empty group thus points at the next phrase
    // with more letters.
    for (std::size_t i = 0; i <= ordered.size(); ++i) {
        const std::size_t count = i < ordered.size() ? letters(ordered[i]) : PhraseBlock::kGroups;
        for (; group < PhraseBlock::kGroups && group <= count; ++group) {
            starts[group] = static_cast<std::uint32_t>(entries.size());
            ordinals[group] = static_cast<std::uint32_t>(i);
        }
        if (i == ordered.size()) {
            break;
        }
        // Three bytes, rank, length and letter count, precede each text; readers step from phrase
        // to phrase by the length byte.
        entries += static_cast<char>(ordered[i].rank);
        entries += static_cast<char>(ordered[i].text.size());
        entries += static_cast<char>(count);
        entries += ordered[i].text;
    }
    // Each chunk's place, the letters its phrases hold, and the checksum of its bytes.
    std::string chunks;
    std::size_t at = 0;
    // Chunks are cut every kPhrasesInChunk phrases in sorted order. at repeats the entries'
    // 3-plus-length arithmetic, so each row's offset and checksum cover exactly the bytes written
    // for those phrases. The first row's offset is 0, which ChunksInOrder requires.
    for (std::size_t first = 0; first < ordered.size(); first += kPhrasesInChunk) {
        const std::size_t start = at;
        std::uint32_t mask = 0;
        for (std::size_t i = first; i < std::min(first + kPhrasesInChunk, ordered.size()); ++i) {
            mask |= LetterMask(ordered[i].text);
            at += 3 + ordered[i].text.size();
        }
        AppendUInt32(chunks, static_cast<std::uint32_t>(start));
        AppendUInt32(chunks, mask);
        AppendUInt32(chunks, BlockChecksum(std::string_view(entries).substr(start, at - start)));
    }
    std::string tables;
    AppendUInt32(tables, static_cast<std::uint32_t>(ordered.size()));
    AppendUInt32(tables, static_cast<std::uint32_t>(entries.size()));
    for (std::size_t g = 0; g < PhraseBlock::kGroups; ++g) {
        AppendUInt32(tables, starts[g]);
        AppendUInt32(tables, ordinals[g]);
    }
    tables += chunks;
    // The header checksum seals only the counts, the group table and the chunk table; the entries
    // are sealed chunk by chunk.
    std::string bytes(kPhrasesSignature);
    AppendUInt32(bytes, BlockChecksum(tables));
    return bytes + tables + entries;
}

std::string_view PhraseBlockAfter(std::string_view afterRecords, std::size_t wordCount,
                                  std::optional<std::size_t> indexStart) {
    std::string_view block = afterRecords;
    // An index start beyond the bytes is ignored rather than used to cut them.
    if (indexStart && *indexStart <= block.size()) {
        block = block.substr(0, *indexStart);
    }
    // The ranks block is skipped only when its header count equals wordCount and one byte per word
    // follows the header.
    if (block.size() >= kWordRanksHeaderSize && block.starts_with(kWordRanksSignature) &&
        LoadUInt32(reinterpret_cast<const unsigned char*>(block.data()) +
                   kWordRanksSignature.size()) == wordCount &&
        block.size() - kWordRanksHeaderSize >= wordCount) {
        block.remove_prefix(kWordRanksHeaderSize + wordCount);
    }
    // With the index known, everything before it is returned even if it is no valid block, so that
    // the reader meets it and can report damage.
    if (indexStart) {
        return block;
    }
    // Without a known index, an index found at the end bounds the block. With none, bytes count
    // only if they begin with a known signature, so trailing bytes of other kinds are not taken
    // for a block.
    if (const std::optional<std::size_t> index = RecordIndexStart(block)) {
        return block.substr(0, *index);
    }
    return block.starts_with(kPhrasesSignature) || block.starts_with(kThirdPhrasesSignature) ||
                   block.starts_with(kSecondPhrasesSignature) ||
                   block.starts_with(kFirstPhrasesSignature)
               ? block
               : std::string_view();
}

bool IsFoldedPhrase(std::string_view text) {
    // previous starts as a letter, so the first character meets only the A-Z test; a space right
    // after a space is refused.
    if (text.empty() || text.front() == ' ' || text.back() == ' ') {
        return false;
    }
    char previous = 'A';
    for (const char c : text) {
        if (c == ' ' ? previous == ' ' : c < 'A' || c > 'Z') {
            return false;
        }
        previous = c;
    }
    return true;
}

namespace {

constexpr std::size_t kChunkBytes = 12; // a chunk's start, letters and checksum

// Where a block's tables lie, once its signature is known and its seal checks out.
struct BlockLayout {
    std::string_view block; // cut to its size, where the layout gives one
    std::size_t header;     // the bytes before the group table
    std::size_t chunkCount; // the chunk table's rows, after the group table
    bool checked;           // a layout with a checksum, count and size
};

// LLPHRAS1 is taken unchecked, with a header of signature and 4-byte count. The other three
// layouts share a 20-byte header (8-byte signature, checksum, count, entries' size) and a 512-byte
// group table. Only LLPHRAS4 adds a chunk table of 12 bytes per chunk.
std::optional<BlockLayout> LayoutOf(std::string_view block) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
    const std::size_t groupTable = PhraseBlock::kGroups * 8;
    const bool chunked = block.starts_with(kPhrasesSignature);
    const bool second = block.starts_with(kSecondPhrasesSignature);
    if (!chunked && !second && !block.starts_with(kThirdPhrasesSignature)) {
        if (block.starts_with(kFirstPhrasesSignature)) {
            return BlockLayout{block, kFirstPhrasesSignature.size() + 4, 0, false};
        }
        return std::nullopt;
    }
    // Signature, checksum, count and the entries' size; the size bounds the block.
    const std::size_t header = kPhrasesSignature.size() + 12;
    if (block.size() < header + groupTable) {
        return std::nullopt;
    }
    std::size_t chunkCount = 0;
    if (chunked) {
        // Each phrase takes at least four bytes: a count no block could hold is damage.
        const std::uint32_t count = LoadUInt32(bytes + kPhrasesSignature.size() + 4);
        if (count > block.size() / 4) {
            return std::nullopt;
        }
        chunkCount = PhraseChunks(count);
    }
    const std::size_t tables = groupTable + chunkCount * kChunkBytes;
    const std::size_t size = LoadUInt32(bytes + kPhrasesSignature.size() + 8);
    // Checked in two steps so that the subtraction cannot wrap around.
    if (block.size() < header + tables || size > block.size() - header - tables) {
        return std::nullopt;
    }
    // Bytes past the entries are cut off, so whatever follows the block is never read as entries.
    block = block.substr(0, header + tables + size);
    // The chunked layout seals its tables here and each chunk's bytes in the table; the layouts
    // before it seal everything here.
    const std::string_view sealed = chunked ? block.substr(kPhrasesSignature.size() + 4, 8 + tables)
                                            : block.substr(kPhrasesSignature.size() + 4);
    // LLPHRAS2 seals with SerialChecksum and the others with BlockChecksum, stored right after the
    // signature. For LLPHRAS4 the seal covers the count, the size and both tables (8 + tables
    // bytes); for the older layouts, everything after the checksum.
    if ((second ? SerialChecksum(sealed) : BlockChecksum(sealed)) !=
        LoadUInt32(bytes + kPhrasesSignature.size())) {
        return std::nullopt;
    }
    return BlockLayout{block, header, chunkCount, true};
}

} // namespace

// Empty bytes mean there is no block and are not damage; any other input counts as damaged until
// every check below passes.
PhraseBlock::PhraseBlock(std::string_view block) {
    if (block.empty()) {
        return;
    }
    m_damaged = true;
    const std::optional<BlockLayout> layout = LayoutOf(block);
    if (!layout) {
        return;
    }
    block = layout->block;
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
    const std::size_t header = layout->header;
    const bool checked = layout->checked;
    const std::size_t chunkCount = layout->chunkCount;
    const std::size_t table = kGroups * 8;
    if (block.size() < header + table) {
        return;
    }
    // The count follows the checksum in the checked layouts and follows the signature directly in
    // LLPHRAS1.
    const std::uint32_t count = LoadUInt32(bytes + kPhrasesSignature.size() + (checked ? 4 : 0));
    std::uint32_t starts[kGroups] = {};
    std::uint32_t ordinals[kGroups] = {};
    for (std::size_t g = 0; g < kGroups; ++g) {
        starts[g] = LoadUInt32(bytes + header + g * 8);
        ordinals[g] = LoadUInt32(bytes + header + g * 8 + 4);
    }
    block.remove_prefix(header + table);
    const unsigned char* const chunks =
        chunkCount != 0 ? reinterpret_cast<const unsigned char*>(block.data()) : nullptr;
    // From here block holds the entries alone, which the group starts and chunk offsets are
    // measured from.
    block.remove_prefix(chunkCount * kChunkBytes);
    // Each phrase takes at least four bytes: a count no block could hold is damage, and so is a
    // table whose groups run backwards or past the phrases.
    if (count > block.size() / 4) {
        return;
    }
    for (std::size_t g = 0; g < kGroups; ++g) {
        // Group starts and ordinals must not decrease and must stay within the entries and the
        // count, so ForEach can begin at any group without leaving the bytes.
        if (starts[g] > block.size() || ordinals[g] > count ||
            (g != 0 && (starts[g] < starts[g - 1] || ordinals[g] < ordinals[g - 1]))) {
            return;
        }
    }
    std::copy(std::begin(starts), std::end(starts), m_starts);
    std::copy(std::begin(ordinals), std::end(ordinals), m_ordinals);
    m_entries = block;
    m_count = count;
    m_chunks = chunks;
    if (chunks != nullptr && !ChunksInOrder()) {
        *this = PhraseBlock();
        m_damaged = true;
        return;
    }
    m_damaged = false;
    // Only a block that passed every check gets m_walks, with one flag per chunk (none for
    // unchunked layouts). Copies share it, so a chunk verified through one copy is not summed
    // again by another.
    m_walks = std::make_shared<Walks>(chunkCount);
}

bool PhraseBlock::ChunksInOrder() const {
    const std::uint32_t chunkCount = PhraseChunks(m_count);
    // The first chunk must start at offset 0, and each following start must not fall below the one
    // before it.
    if (chunkCount != 0 && LoadUInt32(m_chunks) != 0) {
        return false;
    }
    std::uint32_t previous = 0;
    for (std::uint32_t chunk = 0; chunk < chunkCount; ++chunk) {
        const Chunk read = ChunkAt(chunk);
        if (read.start < previous || read.end < read.start || read.end > m_entries.size()) {
            return false;
        }
        previous = read.start;
    }
    // A group's first phrase lies in the chunk its ordinal puts it in.
    for (std::size_t g = 0; g < kGroups; ++g) {
        if (m_ordinals[g] < m_count) {
            // A group's ordinal fixes its chunk, and its byte start must lie within that chunk's
            // range. With 16 phrases a chunk, ordinal 37 falls in chunk 2.
            const Chunk read = ChunkAt(m_ordinals[g] / kPhrasesInChunk);
            if (m_starts[g] < read.start || m_starts[g] > read.end) {
                return false;
            }
        }
    }
    return true;
}

PhraseBlock::Chunk PhraseBlock::ChunkAt(std::uint32_t chunk) const {
    const unsigned char* const at = m_chunks + std::size_t{chunk} * kChunkBytes;
    // A chunk ends where the next row starts, except the last, which ends at the entries' end.
    // With 40 phrases, chunk 2 holds phrases 32-39 and is last, since 3 × 16 ≥ 40.
    const bool last = (chunk + 1) * kPhrasesInChunk >= m_count;
    return Chunk{LoadUInt32(at),
                 last ? static_cast<std::uint32_t>(m_entries.size()) : LoadUInt32(at + kChunkBytes),
                 LoadUInt32(at + 4), LoadUInt32(at + 8)};
}

bool PhraseBlock::ChunkWhole(std::uint32_t index, const Chunk& chunk) const {
    // Relaxed ordering is enough here: walks racing on the same chunk each sum the same bytes and
    // store the same result.
    std::atomic<bool>& whole = m_walks->whole[index];
    if (whole.load(std::memory_order_relaxed)) {
        return true;
    }
    const bool held =
        BlockChecksum(m_entries.substr(chunk.start, chunk.end - chunk.start)) == chunk.checksum;
    whole.store(held, std::memory_order_relaxed);
    return held;
}

std::string_view DictionaryPhraseBlock(std::string_view bytes) {
    // A whole index gives the records' end and the index start, so the records need not be walked;
    // the index start is passed as an offset within the bytes after the records.
    if (const std::optional<RecordIndex> index = RecordIndex::Find(bytes)) {
        return PhraseBlockAfter(bytes.substr(index->RecordsEnd()), index->Count(),
                                index->Start() - index->RecordsEnd());
    }
    try {
        // Otherwise every record is walked to find where they end; a record that throws is read as
        // a file with no block.
        const WordRecords records = ForEachWordRecord(bytes, [](std::string_view, bool) {});
        return PhraseBlockAfter(bytes.substr(records.end), records.count);
    } catch (const CException&) {
        return {};
    }
}
