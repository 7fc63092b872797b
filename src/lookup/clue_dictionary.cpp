#include "lookup/clue_dictionary.h"

#include "dictionary/dictionary_file.h"
#include "dictionary/rank_scale.h"

#include <exception>

bool ClueDictionary::Open(const std::filesystem::path& path) {
    m_cuts.reset();
    m_path = path;
    bool opened = false;
    try {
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
    return [this](std::string_view word) { return m_ranks ? m_ranks->Rank(word) : kNotListedRank; };
}

const WordCuts& ClueDictionary::Cuts() {
    if (!m_cuts) {
        m_cuts.emplace(m_image);
    }
    return *m_cuts;
}
