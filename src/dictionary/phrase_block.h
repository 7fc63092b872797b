#pragma once

// Multi-word entries (OLD MAID, T SHIRT, DADDY LONGLEGS), kept in a dictionary file for the
// command line's searches only, and with them the abbreviations grids use (RSVP, TLC): entries of
// one word, which only the clue solver lists. A phrase in the word records would be matched by the
// program's letter boxes as though its spaces were letters, so phrases live in a block of their
// own, which the program's reader never sees: after the ranks block (or the last record, when there
// is none) and before the record index. The block is its signature "LLPHRAS3", a checksum of all
// that follows it (BlockChecksum, as the record index's; 32-bit little-endian like every number
// here), the phrase count, the entries' size in bytes, a table of where each letter count's
// phrases start (64 pairs of byte offset and ordinal), and the entries: each phrase as its rank
// byte (0 unknown, else as a word's rank), its length byte and its characters (capitals A-Z,
// words separated by single spaces), in order of their letter counts. Blocks of the layouts
// before it are still read: "LLPHRAS2" (the same with SerialChecksum) and "LLPHRAS1" (no
// checksum and no size). A damaged block is read as none, and says it is damaged, so that the
// phrases are never left out unsaid.

#include "dictionary/word_ranks.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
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

inline constexpr std::string_view kPhrasesSignature = "LLPHRAS3";
inline constexpr std::string_view kSecondPhrasesSignature = "LLPHRAS2";
inline constexpr std::string_view kFirstPhrasesSignature = "LLPHRAS1";
inline constexpr std::size_t kLongestPhrase = 255;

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
// layout as it goes and says whether it held to the block's end; a phrase's characters are
// checked (IsFoldedPhrase) by whoever uses it.
class PhraseBlock {
public:
    PhraseBlock() = default;
    explicit PhraseBlock(std::string_view block);

    [[nodiscard]] bool Empty() const { return m_count == 0; }
    // Whether there were bytes for a block that is not one whole: its phrases are left out.
    [[nodiscard]] bool Damaged() const { return m_damaged; }
    [[nodiscard]] std::size_t Count() const { return m_count; }
    // The entries' bytes, which every phrase's text lies in.
    [[nodiscard]] std::string_view Entries() const { return m_entries; }

    static constexpr std::size_t kGroups = 64;

    // Hands each phrase of fewest to most letters to onPhrase; false when the block turns out
    // damaged (the phrases handed over so far are then not to be trusted). With a key letter, only
    // the phrases that hold it: the next place of it is looked for once a phrase lies past the
    // last one found, so most phrases are passed by on their two length bytes. With ends, only
    // the phrases that start and end as they allow.
    template <typename OnPhrase>
    bool ForEach(OnPhrase&& onPhrase, std::size_t fewest = 0, std::size_t most = 255, char key = 0,
                 const PhraseEnds* ends = nullptr) const {
        const std::size_t group = std::min(fewest, kGroups - 1);
        const char* at =
            m_entries.data() + std::min<std::size_t>(m_starts[group], m_entries.size());
        const char* const end = m_entries.data() + m_entries.size();
        const char* held = key == 0 ? nullptr : at; // the key's next place; end: none left
        std::uint8_t previous = 0;
        for (std::uint32_t i = m_ordinals[group]; i < m_count; ++i) {
            if (held != nullptr) {
                PassBy(at, i, held, end, most);
            }
            if (end - at < 3) {
                return false;
            }
            const auto length = static_cast<std::uint8_t>(at[1]);
            const auto letters = static_cast<std::uint8_t>(at[2]);
            if (length == 0 || letters > length || end - at - 3 < length || letters < previous) {
                return false;
            }
            if (letters > most) {
                break;
            }
            previous = letters;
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
        return true;
    }

private:
    // Steps at, the phrase i, over the phrases that end before held, the key's next place, on
    // their length bytes alone: as far as the longest phrase would still lie within the block,
    // and no further than the last phrase or one of more than most letters.
    void PassBy(const char*& at, std::uint32_t& i, const char* held, const char* end,
                std::size_t most) const {
        if (end - at < 3 + 255) {
            return;
        }
        const char* const last = end - (3 + 255); // the longest phrase fits after it
        const auto next = [](const char* phrase) {
            return phrase + 3 + static_cast<std::uint8_t>(phrase[1]);
        };
        if (held <= last + 3 && most >= 255) {
            // A phrase that ends before held then starts by last: one test a phrase.
            while (next(at) <= held && i + 1 < m_count) {
                at = next(at);
                ++i;
            }
            return;
        }
        while (at <= last && next(at) <= held && static_cast<std::uint8_t>(at[2]) <= most &&
               i + 1 < m_count) {
            at = next(at);
            ++i;
        }
    }

    std::string_view m_entries;
    std::uint32_t m_count = 0;
    std::uint32_t m_starts[kGroups] = {};   // byte offsets into m_entries
    std::uint32_t m_ordinals[kGroups] = {}; // the first phrase of each group
    bool m_damaged = false;
};
