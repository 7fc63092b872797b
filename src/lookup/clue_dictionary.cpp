/*
 * Loads the dictionary image with its phrases and ranks, and serves derived data from it: word
 * cuts, built lazily, and fitting entries, memoised for the last eight patterns. Open clears every
 * cache first, since each one was built from the previous image.
 */
#include "lookup/clue_dictionary.h"

#include "dictionary/dictionary_file.h"
#include "dictionary/rank_scale.h"

#include <algorithm>
#include <exception>

bool ClueDictionary::Open(const std::filesystem::path& path) {
    m_cuts.reset();
    m_fitting.clear();
    m_path = path;
    bool opened = false;
    try {
        // ReadDictionaryImage's result is kept even when a later step throws. A damaged file can
        // therefore report true while the ranks and phrases are left empty.
        opened = ReadDictionaryImage(path, m_image, false);
        if (opened) {
            m_ranks.emplace(m_image);
            m_phrases = PhraseBlock(DictionaryPhraseBlock(m_image.Bytes()));
        }
    } catch (const std::exception&) {
        m_cuts.reset();
        m_ranks.reset();
        m_phrases = PhraseBlock();
        m_image = WordImage();
    }
    return opened;
}

Commonness ClueDictionary::RankOf() const {
    // The function captures this, so it must not outlive the dictionary.
    return [this](std::string_view word) { return m_ranks ? m_ranks->Rank(word) : kNotListedRank; };
}

const WordCuts& ClueDictionary::Cuts() {
    if (!m_cuts) {
        m_cuts.emplace(m_image);
    }
    return *m_cuts;
}

std::vector<FittingEntry> ClueDictionary::Fitting(const QueryPattern& pattern, std::size_t most) {
    constexpr std::size_t kKept = 8;
    const auto kept = std::ranges::find_if(m_fitting, [&](const KeptFitting& fitting) {
        return fitting.most == most && fitting.pattern == pattern;
    });
    if (kept != m_fitting.end()) {
        // A hit moves to the front, and the other kept results keep their order.
        std::rotate(m_fitting.begin(), kept, kept + 1);
        return m_fitting.front().entries;
    }
    std::vector<FittingEntry> entries = FittingEntries(m_image, m_phrases, pattern, most);
    // Once eight are kept, the least recently used one is dropped before the new result goes in
    // front.
    if (m_fitting.size() == kKept) {
        m_fitting.pop_back();
    }
    m_fitting.push_front({pattern, most, entries});
    return entries;
}
