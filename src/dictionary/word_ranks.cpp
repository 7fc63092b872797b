#include "dictionary/word_ranks.h"

#include "dictionary/little_endian.h"

std::string EncodeWordRanks(const WordRanks& ranks) {
    std::string bytes(kWordRanksSignature);
    AppendUInt32(bytes, static_cast<std::uint32_t>(ranks.size()));
    bytes.append(ranks.begin(), ranks.end());
    return bytes;
}

WordRanks DecodeWordRanks(std::string_view trailer, std::size_t wordCount) {
    if (trailer.size() < kWordRanksHeaderSize || !trailer.starts_with(kWordRanksSignature)) {
        return {};
    }
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        count |= std::uint32_t{static_cast<std::uint8_t>(trailer[kWordRanksSignature.size() + i])}
                 << (8 * i);
    }
    const std::string_view ranks = trailer.substr(kWordRanksHeaderSize);
    if (count != wordCount || ranks.size() < count) {
        return {};
    }
    return {ranks.begin(), ranks.begin() + count};
}
