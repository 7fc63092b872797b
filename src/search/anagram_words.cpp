/*
 * Walks the dictionary file's records once and keeps only the words whose letters fit within the
 * given letters, counting each byte separately. Records in UTF-16LE are first converted to
 * Windows-1252. Each kept word is stored in list order together with its record position, so that
 * after the walk its rank can be read from the rank table that follows the records. While walking,
 * it also notes whether the kept words rise strictly and whether they use only A to Z.
 */
#include "search/anagram_words.h"

#include "dictionary/windows_1252.h"
#include "dictionary/word_ranks.h"
#include "dictionary/word_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Whether a word's letters all occur among some letters, each at least as often.
class LetterFit {
public:
    // The letter counts are tallied once. m_most is the number of letters, so any longer word is
    // refused before anything is counted.
    explicit LetterFit(std::string_view letters) : m_most(letters.size()) {
        for (const char letter : letters) {
            ++m_held[static_cast<unsigned char>(letter)];
        }
    }
    bool operator()(std::string_view word) {
        if (word.size() > m_most) {
            return false;
        }
        bool fits = true;
        std::size_t seen = 0;
        // Counting stops at the first letter that goes over what is held. seen then counts only
        // the entries that were raised, so the reset below clears just those. For example, with
        // the letters AAB, the word ABA takes A to 1, B to 1 and A to 2, which is not more than 2,
        // so it fits.
        for (; seen < word.size() && fits; ++seen) {
            const auto letter = static_cast<unsigned char>(word[seen]);
            fits = ++m_taken[letter] <= m_held[letter];
        }
        for (std::size_t k = 0; k < seen; ++k) {
            m_taken[static_cast<unsigned char>(word[k])] = 0;
        }
        return fits;
    }

private:
    std::size_t m_most;
    std::array<std::uint32_t, 256> m_held{};
    // What the word being looked at has taken so far; back to zero after each word.
    std::array<std::uint32_t, 256> m_taken{};
};

} // namespace

AnagramWords WordsOfLetters(std::string_view dictionary, std::string_view letters) {
    LetterFit fits(letters);
    AnagramWords usable;
    usable.inOrder = true;
    bool others = false;
    std::vector<std::uint32_t> places; // in the file, of each word kept
    std::uint32_t place = 0;
    const WordRecords records =
        ForEachWordRecord(dictionary, [&](std::string_view characters, bool wide) {
            // place advances for every record, empty ones included, so at matches the record's
            // index in the rank table.
            const std::uint32_t at = place++;
            if (characters.empty()) {
                return;
            }
            ++usable.listed;
            // A wide record has two bytes per character. A word with more characters than there
            // are letters cannot fit, so it is dropped before any conversion.
            if (wide && characters.size() / 2 > letters.size()) {
                return;
            }
            std::string converted;
            if (wide) {
                converted = Utf16LeToWindows1252(characters);
            }
            const std::string_view word = wide ? std::string_view(converted) : characters;
            if (!fits(word)) {
                return;
            }
            // Any word that is not greater than the one kept before it, a duplicate included,
            // clears inOrder.
            if (!usable.words.empty() && !(usable.words.back() < word)) {
                usable.inOrder = false;
            }
            for (const char c : word) {
                // The subtraction wraps when converted to unsigned, so a byte below A also lands
                // above 25.
                others |= static_cast<unsigned char>(c - 'A') > 25U;
            }
            usable.words.emplace_back(word);
            places.push_back(at);
        });
    // place now holds the record count. When the file records ranks, each kept word takes the rank
    // found at its record position.
    const std::span<const std::uint8_t> ranks = WordRanksIn(dictionary.substr(records.end), place);
    usable.ranked = !ranks.empty();
    if (usable.ranked) {
        for (const std::uint32_t at : places) {
            usable.ranks.push_back(ranks[at]);
        }
    }
    usable.capitalsOnly = !others;
    return usable;
}
