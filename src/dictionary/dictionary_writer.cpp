/*
 * Builds the bytes of a dictionary file. EncodeWordList writes the word count and each word behind
 * its length. EncodeDictionary then appends the ranks, the phrase block and, last of all, a record
 * index worked out over everything before it.
 */
#include "dictionary/dictionary_writer.h"

#include "dictionary/little_endian.h"
#include "dictionary/record_index.h"

#include <cstdint>

namespace {

// Lengths below 255 take one byte. 255 through 65533 take a 0xFF marker and 16 bits, so 300
// becomes FF 2C 01. Longer ones take a three-byte marker and 32 bits.
void AppendLength(std::string& out, std::uint32_t length) {
    if (length < 0xFF) {
        out += static_cast<char>(length);
    } else if (length < 0xFFFE) {
        out += '\xFF';
        AppendUInt16(out, length);
    } else {
        out += "\xFF\xFF\xFF";
        AppendUInt32(out, length);
    }
}

} // namespace

std::string EncodeWordList(const WordList& words) {
    // Six bytes covers the widest count form, and each word needs at least one length byte.
    std::size_t size = 6;
    for (const std::string& word : words) {
        size += word.size() + 1;
    }
    std::string out;
    out.reserve(size);
    const auto count = static_cast<std::uint32_t>(words.size());
    // Counts up to 65534 fit in 16 bits; the value 0xFFFF itself says that a 32-bit count follows.
    if (count < 0xFFFF) {
        AppendUInt16(out, count);
    } else {
        AppendUInt16(out, 0xFFFF);
        AppendUInt32(out, count);
    }
    for (const std::string& word : words) {
        AppendLength(out, static_cast<std::uint32_t>(word.size()));
        out += word;
    }
    return out;
}

std::string EncodeDictionary(const WordList& words, const WordRanks& ranks,
                             std::string_view phraseBlock, bool ranksAlways) {
    std::string bytes = EncodeWordList(words);
    if (ranksAlways || !ranks.empty()) {
        bytes += EncodeWordRanks(ranks);
    }
    bytes += phraseBlock;
    // The index is computed from all the bytes before it, so it has to be appended after
    // everything else.
    bytes += EncodeRecordIndex(bytes);
    return bytes;
}
