#pragma once

// How common each word of a dictionary is, kept in the dictionary file itself: a block after the
// last word record, which the program's reader never interprets. The block is its signature
// "LLRANKS1", a 32-bit little-endian count, and one byte per word in file order: the word's
// commonness rank, a SCOWL size level (10 the most common words, 95 the rarest), 0 when unknown.
// A block whose count differs from the file's word count belongs to another list and is ignored.

#include "dictionary/rank_scale.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using WordRanks = std::vector<std::uint8_t>;

inline constexpr std::string_view kWordRanksSignature = "LLRANKS1";
inline constexpr std::size_t kWordRanksHeaderSize = kWordRanksSignature.size() + 4;

// The bytes of the block for these ranks.
std::string EncodeWordRanks(const WordRanks& ranks);

// The ranks held by the bytes after a dictionary's last record, where they lie, or none when
// they hold no block for wordCount words.
std::span<const std::uint8_t> WordRanksIn(std::string_view trailer, std::size_t wordCount);
// The same ranks, copied.
WordRanks DecodeWordRanks(std::string_view trailer, std::size_t wordCount);

inline std::uint8_t RankSortKey(std::span<const std::uint8_t> ranks, std::size_t index) {
    return index < ranks.size() && ranks[index] != 0 ? ranks[index] : kUnrankedSortKey;
}
