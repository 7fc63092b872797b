#pragma once

// Multi-word entries (OLD MAID, T SHIRT, DADDY LONGLEGS), kept in a dictionary file for the
// command line's searches only, and with them the abbreviations grids use (RSVP, TLC): entries of
// one word, which only the clue solver lists. A phrase in the word records would be matched by the
// program's letter boxes as though its spaces were letters, so phrases live in a block of their
// own, which the program's reader never sees: after the ranks block (or the last record, when there
// is none) and before the record index. The block is its signature "LLPHRAS4", a checksum of the
// tables that follow it (BlockChecksum, as the record index's; 32-bit little-endian like every
// number here), the phrase count, the entries' size in bytes, a table of where each letter count's
// phrases start (64 pairs of byte offset and ordinal), a table of the entries' chunks (each
// kPhrasesInChunk phrases: where the chunk starts, a mask of the letters its phrases hold, bit 0
// for A, and the BlockChecksum of its bytes), and the entries: each phrase as its rank byte (0
// unknown, else as a word's rank), its length byte and its characters (capitals A-Z, words
// separated by single spaces), in order of their letter counts. A search reads, and checks, only
// the chunks that may hold its answers: *Q*Z* reads a fourteenth of the entries. Blocks of the
// layouts before it are still read whole: "LLPHRAS3" (no chunks, one checksum of all that follows
// it), "LLPHRAS2" (the same with SerialChecksum) and "LLPHRAS1" (no checksum and no size). A
// damaged block, or a damaged chunk that a walk meets, is read as none, and says it is damaged, so
// that the phrases are never left out unsaid.

#include "dictionary/word_ranks.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Phrase {
    std::string_view text; // capitals, words separated by single spaces
    std::uint8_t rank;     // as a word's rank: 0 unknown, 10 the commonest
    std::uint8_t letters;  // how many letters it has: its length less its spaces
};
using Phrases = std::vector<Phrase>;

inline constexpr std::string_view kPhrasesSignature = "LLPHRAS4";
inline constexpr std::string_view kThirdPhrasesSignature = "LLPHRAS3";
inline constexpr std::string_view kSecondPhrasesSignature = "LLPHRAS2";
inline constexpr std::string_view kFirstPhrasesSignature = "LLPHRAS1";
inline constexpr std::size_t kLongestPhrase = 255;
inline constexpr std::uint32_t kPhrasesInChunk = 16;

// How many chunks a block of count phrases has.
constexpr std::uint32_t PhraseChunks(std::uint32_t count) {
    return (count + kPhrasesInChunk - 1) / kPhrasesInChunk;
}

// The letters A-Z that text holds, as the record index's character masks give them (bit 0 for A);
// other characters count for none.
std::uint32_t LetterMask(std::string_view text);

// The characters a walk's phrases may start and end with (bit c for character c): the others
// are passed by on the spot, before anything else is asked of them.
struct PhraseEnds {
    std::bitset<256> firsts;
    std::bitset<256> lasts;
};

// An entry written as dictionaries and word lists write phrases (old_maid, T-shirt, St. Peter's,
// "daddy longlegs"), as a phrase: capitals, a space for each run of spaces, underscores and
// hyphens, apostrophes and full stops dropped. None when it is one word, holds anything but
// ASCII letters and those marks, or is longer than kLongestPhrase.
std::optional<std::string> FoldPhrase(std::string_view entry);

// Whether text is a phrase as the block keeps one: capitals, words separated by single spaces.
// The block's layout is checked when it is read; its characters only where a phrase is used.
bool IsFoldedPhrase(std::string_view text);

// The bytes of the block for these phrases (their letters' counts are worked out; they are
// written in order of them).
std::string EncodePhrases(const Phrases& phrases);

// The bytes of the phrases block, after a dictionary's records (afterRecords: from the records'
// end to the file's, the ranks block of wordCount words skipped when there is one); empty when
// there is no block. Where the file ends with a record index, whatever lies between the ranks
// and the index is given, a block or its damaged remains.
// indexStart, when the caller has found the index whole already: where it starts in afterRecords.
std::string_view PhraseBlockAfter(std::string_view afterRecords, std::size_t wordCount,
                                  std::optional<std::size_t> indexStart = std::nullopt);
// The block of a whole dictionary file's bytes, found after its words; empty when it keeps none,
// or when the file is damaged (the search that reaches the damage says so).
std::string_view DictionaryPhraseBlock(std::string_view bytes);

// The phrases of a block (as PhraseBlockAfter finds it), walked where they lie. A walk checks the
// layout and the chunks it reads as it goes and says whether it held to the block's end; a
// phrase's characters are checked (IsFoldedPhrase) by whoever uses it.
class PhraseBlock {
public:
    PhraseBlock() = default;
    explicit PhraseBlock(std::string_view block);

    [[nodiscard]] bool Empty() const { return m_count == 0; }
    // Whether there were bytes for a block that is not one whole, or a walk (of this block or a
    // copy of it) met damage: its phrases are left out.
    [[nodiscard]] bool Damaged() const { return m_damaged || (m_walks && m_walks->met.load()); }
    [[nodiscard]] std::size_t Count() const { return m_count; }
    // The entries' bytes, which every phrase's text lies in.
    [[nodiscard]] std::string_view Entries() const { return m_entries; }

    static constexpr std::size_t kGroups = 64;

    // Hands each phrase of fewest to most letters to onPhrase; false when the block turns out
    // damaged (the phrases handed over so far are then not to be trusted). With a key letter, only
    // the phrases that hold it: the next place of it is looked for once a phrase lies past the
    // last one found, so most phrases are passed by on their two length bytes. With ends, only
    // the phrases that start and end as they allow. With letters (a LetterMask), the chunks whose
    // phrases do not hold them all are passed by unread; some phrases without them may still be
    // handed over.
    template <typename OnPhrase>
    bool ForEach(OnPhrase&& onPhrase, std::size_t fewest = 0, std::size_t most = 255, char key = 0,
                 const PhraseEnds* ends = nullptr, std::uint32_t letters = 0) const {
        const std::size_t group = std::min(fewest, kGroups - 1);
        const std::uint32_t first = m_ordinals[group];
        Walk walk{m_entries.data() + std::min<std::size_t>(m_starts[group], m_entries.size()),
                  m_entries.data() + m_entries.size(), first, m_count};
        if (m_chunks == nullptr) {
            return Met(WalkPhrases(onPhrase, walk, fewest, most, key, ends) != Step::Damaged);
        }
        // The phrases of more than most letters start at the next group's ordinal.
        const std::uint32_t stop = most + 1 < kGroups ? m_ordinals[most + 1] : m_count;
        for (std::uint32_t chunk = first / kPhrasesInChunk;
             first < stop && chunk * kPhrasesInChunk < stop; ++chunk) {
            const Chunk read = ChunkAt(chunk);
            if ((read.letters & letters) != letters) {
                continue;
            }
            if (!ChunkWhole(chunk, read)) {
                return Met(false);
            }
            const char* const chunkEnd = m_entries.data() + read.end;
            if (chunk * kPhrasesInChunk > first) {
                walk.at = m_entries.data() + read.start;
                walk.ordinal = chunk * kPhrasesInChunk;
            }
            walk.end = chunkEnd;
            walk.last = std::min((chunk + 1) * kPhrasesInChunk, m_count);
            const Step step = WalkPhrases(onPhrase, walk, fewest, most, key, ends);
            if (step == Step::Damaged || (step == Step::On && walk.at != chunkEnd)) {
                return Met(false);
            }
            if (step == Step::Done) {
                break;
            }
        }
        return true;
    }

private:
    // Where a walk stands: at the phrase of that ordinal, its bytes up to end, its last phrase
    // before last.
    struct Walk {
        const char* at;
        const char* end;
        std::uint32_t ordinal;
        std::uint32_t last;
        std::uint8_t previous = 0; // the letters of the phrase before
    };
    // What a walk over a run of phrases came to: on to the next run, done (a phrase of more
    // than most letters), or damage met.
    enum class Step { On, Done, Damaged };
    struct Chunk {
        std::uint32_t start; // byte offsets into m_entries
        std::uint32_t end;
        std::uint32_t letters;
        std::uint32_t checksum;
    };

    template <typename OnPhrase>
    Step WalkPhrases(OnPhrase& onPhrase, Walk& walk, std::size_t fewest, std::size_t most, char key,
                     const PhraseEnds* ends) const {
        const char* at = walk.at;
        const char* const end = walk.end;
        const char* held = key == 0 ? nullptr : at; // the key's next place; end: none left
        for (std::uint32_t i = walk.ordinal; i < walk.last; ++i) {
            if (held != nullptr) {
                PassBy(at, i, held, end, most, walk.last);
            }
            if (end - at < 3) {
                return Step::Damaged;
            }
            const auto length = static_cast<std::uint8_t>(at[1]);
            const auto letters = static_cast<std::uint8_t>(at[2]);
            if (length == 0 || letters > length || end - at - 3 < length ||
                letters < walk.previous) {
                return Step::Damaged;
            }
            if (letters > most) {
                return Step::Done;
            }
            walk.previous = letters;
            const char* const text = at + 3;
            at = text + length;
            if (held != nullptr && held < text) {
                held = static_cast<const char*>(
                    std::memchr(text, key, static_cast<std::size_t>(end - text)));
                held = held == nullptr ? end : held;
            }
            if (letters >= fewest && (held == nullptr || held < at) &&
                (ends == nullptr || (ends->firsts[static_cast<unsigned char>(text[0])] &&
                                     ends->lasts[static_cast<unsigned char>(at[-1])]))) {
                onPhrase(Phrase{std::string_view(text, length), static_cast<std::uint8_t>(text[-3]),
                                letters});
            }
        }
        walk.at = at;
        return Step::On;
    }

    // Steps at, the phrase i, over the phrases that end before held, the key's next place, on
    // their length bytes alone: as far as the longest phrase would still lie within the bytes,
    // and no further than the phrase before last or one of more than most letters.
    static void PassBy(const char*& at, std::uint32_t& i, const char* held, const char* end,
                       std::size_t most, std::uint32_t last) {
        if (end - at < 3 + 255) {
            return;
        }
        const char* const lastStart = end - (3 + 255); // the longest phrase fits after it
        const auto next = [](const char* phrase) {
            return phrase + 3 + static_cast<std::uint8_t>(phrase[1]);
        };
        if (held <= lastStart + 3 && most >= 255) {
            // A phrase that ends before held then starts by lastStart: one test a phrase.
            while (next(at) <= held && i + 1 < last) {
                at = next(at);
                ++i;
            }
            return;
        }
        while (at <= lastStart && next(at) <= held && static_cast<std::uint8_t>(at[2]) <= most &&
               i + 1 < last) {
            at = next(at);
            ++i;
        }
    }

    // Whether the chunk table's starts run forward within the entries, from the first, and hold
    // each group's start.
    [[nodiscard]] bool ChunksInOrder() const;
    // The chunk's place and letters, as its table gives them (checked when the block was read).
    [[nodiscard]] Chunk ChunkAt(std::uint32_t chunk) const;
    // Whether the chunk's bytes match its checksum: worked out once, by the first walk to read it.
    [[nodiscard]] bool ChunkWhole(std::uint32_t index, const Chunk& chunk) const;
    // Notes damage a walk met, for Damaged(); whole, as given.
    bool Met(bool whole) const {
        if (!whole && m_walks) {
            m_walks->met.store(true);
        }
        return whole;
    }

    std::string_view m_entries;
    std::uint32_t m_count = 0;
    std::uint32_t m_starts[kGroups] = {};    // byte offsets into m_entries
    std::uint32_t m_ordinals[kGroups] = {};  // the first phrase of each group
    const unsigned char* m_chunks = nullptr; // the chunk table, when the block has one
    bool m_damaged = false;
    // What the walks of the block and its copies have found: damage, and the chunks that held.
    struct Walks {
        explicit Walks(std::size_t chunks) : whole(chunks) {}
        std::atomic<bool> met{false};
        std::vector<std::atomic<bool>> whole;
    };
    std::shared_ptr<Walks> m_walks;
};
