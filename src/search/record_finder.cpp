/*
 * Derives the masks a block of the record index must offer for a pattern, and picks the finder's
 * key letter. Lengths, first and last characters and held letters each become bits to test against
 * a block's masks.
 */
#include "search/record_finder.h"

namespace {

// The characters of a set as the index's mask bits.
std::uint32_t CharacterMask(const QueryPattern::CharacterSet& characters) {
    if (characters.all()) {
        return ~std::uint32_t{0};
    }
    std::uint32_t mask = 0;
    for (std::size_t c = 0; c < characters.size(); ++c) {
        if (characters.test(c)) {
            mask |= CharacterBit(static_cast<unsigned char>(c));
        }
    }
    return mask;
}

} // namespace

RecordMasks MasksFor(const QueryPattern& pattern) {
    RecordMasks masks;
    if (const std::size_t fixed = pattern.FixedMatchLength(); fixed != 0) {
        masks.lengths = LengthBit(fixed);
    } else {
        // For a single bit b, ~(b - 1) keeps b and every bit above it, so any length from the
        // shortest match up is allowed.
        masks.lengths = ~(LengthBit(pattern.ShortestMatch()) - 1);
    }
    masks.firsts = CharacterMask(pattern.FirstCharacters());
    masks.lasts = CharacterMask(pattern.LastCharacters());
    for (const char letter : pattern.FixedLetters(0) + pattern.RequiredLetters()) {
        // Only A to Z set bits; other letters demand nothing of a block.
        if (letter >= 'A' && letter <= 'Z') {
            masks.all |= CharacterBit(static_cast<unsigned char>(letter));
        }
    }
    return masks;
}

RecordFinder::RecordFinder(std::string_view bytes, const QueryPattern& pattern)
    : m_bytes(bytes), m_pattern(pattern), m_bytesEnd(bytes.data() + bytes.size()) {
    // A length, first or last letter that the pattern fixes is the quicker test.
    if (pattern.FixedLength(0) == 0 && pattern.OpenAtBothEnds()) {
        // Otherwise m_key stays 0, and Examine never looks for a key.
        m_key = pattern.RarestHeldLetter();
    }
}
