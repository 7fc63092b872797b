#pragma once

// How common a word of a dictionary is, on the rank scale (rank_scale.h): looked up where the
// file's bytes lie when it is sorted and indexed, else among its decoded words. A word the
// dictionary does not hold is kNotListedRank, one it holds without a rank kUnrankedSortKey.

#include "dictionary/dictionary_reader.h"
#include "dictionary/rank_lookup.h"

#include <optional>
#include <string_view>

class DictionaryCommonness {
public:
    // The image must outlive this; it is decoded when it cannot be searched in place. Throws
    // as the dictionary's reader does when it is damaged.
    explicit DictionaryCommonness(WordImage& image);

    [[nodiscard]] int Rank(std::string_view word) const;

private:
    const WordImage& m_image;
    std::optional<RankLookup> m_lookup;
    bool m_sorted = false;
};
