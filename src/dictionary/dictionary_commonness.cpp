/*
 * Rates words by one of two paths chosen once in the constructor: a RankLookup over the image's
 * raw bytes when it reports itself usable, or else a search of the image's decoded words, decoded
 * first when the image holds bytes but no words.
 */
#include "dictionary/dictionary_commonness.h"

#include "dictionary/rank_scale.h"

#include <algorithm>

DictionaryCommonness::DictionaryCommonness(WordImage& image) : m_image(image) {
    m_lookup.emplace(image.Bytes());
    if (!m_lookup->Usable()) {
        m_lookup.reset();
        if (image.words.empty() && image.size != 0) {
            DecodeWordImage(image);
        }
        m_sorted = std::ranges::is_sorted(image.words);
    }
}

int DictionaryCommonness::Rank(std::string_view word) const {
    if (m_lookup) {
        const std::optional<std::uint8_t> rank = m_lookup->Rank(word);
        return rank ? *rank : kNotListedRank;
    }
    const std::vector<std::string_view>& words = m_image.words;
    // Binary search is used only when the words are sorted, else a linear scan; either way the
    // found entry must still equal the word.
    const auto found =
        m_sorted ? std::ranges::lower_bound(words, word) : std::ranges::find(words, word);
    return found != words.end() && *found == word
               ? RankSortKey(m_image.ranks, static_cast<std::size_t>(found - words.begin()))
               : kNotListedRank;
}
