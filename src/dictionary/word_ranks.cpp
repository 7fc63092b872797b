/*
 * Writes and reads the rank block that follows a dictionary's word records: the signature, a
 * 32-bit little-endian count and one byte per word.
 */
#include "dictionary/word_ranks.h"

#include "dictionary/little_endian.h"

std::string EncodeWordRanks(const WordRanks& ranks) {
    std::string bytes(kWordRanksSignature);
    AppendUInt32(bytes, static_cast<std::uint32_t>(ranks.size()));
    bytes.append(ranks.begin(), ranks.end());
    return bytes;
}

std::span<const std::uint8_t> WordRanksIn(std::string_view trailer, std::size_t wordCount) {
    if (trailer.size() < kWordRanksHeaderSize || !trailer.starts_with(kWordRanksSignature)) {
        return {};
    }
    const std::uint32_t count = LoadUInt32(reinterpret_cast<const unsigned char*>(trailer.data()) +
                                           kWordRanksSignature.size());
    const std::string_view ranks = trailer.substr(kWordRanksHeaderSize);
    // Bytes past the count are allowed. Only a count that differs from wordCount or runs past the
    // trailer gives no ranks. The span points into trailer's bytes, so those bytes must outlive
    // it.
    if (count != wordCount || ranks.size() < count) {
        return {};
    }
    return {reinterpret_cast<const std::uint8_t*>(ranks.data()), count};
}

WordRanks DecodeWordRanks(std::string_view trailer, std::size_t wordCount) {
    const std::span<const std::uint8_t> ranks = WordRanksIn(trailer, wordCount);
    return {ranks.begin(), ranks.end()};
}
