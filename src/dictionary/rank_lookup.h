#pragma once

// How common a word of a dictionary file is, looked up where the file's bytes lie: a binary
// search over the blocks of its record index, reading a block's first word each step and then
// up to sixteen records, so that a look-up costs microseconds and nothing is decoded first. A
// file without an index, or whose words are not in byte order, answers nothing (Found false):
// the caller decodes it instead.

#include "dictionary/record_index.h"
#include "dictionary/word_ranks.h"

#include <optional>
#include <string_view>

class RankLookup {
public:
    // Throws nothing: a damaged or unsorted file makes a lookup that can answer nothing.
    explicit RankLookup(std::string_view bytes);

    // Whether the file can be searched so.
    [[nodiscard]] bool Usable() const { return m_index.has_value(); }
    // The word's rank (RankSortKey's order), or none when the file does not hold it.
    [[nodiscard]] std::optional<std::uint8_t> Rank(std::string_view word) const;

private:
    [[nodiscard]] std::string_view FirstWord(std::size_t block) const;

    std::string_view m_bytes;
    std::optional<RecordIndex> m_index;
    std::span<const std::uint8_t> m_ranks; // in the file
};
