#pragma once

// The dictionary as the one list of a clue reads it: its bytes, its phrases (checked once, for
// every clue), how common its words are and its words grouped for cutting a run of letters. `solve`
// and the program's clue pane open it alike.

#include "dictionary/dictionary_commonness.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/phrase_block.h"
#include "lookup/thesaurus.h"
#include "search/cut_entries.h"
#include "search/fitting_entries.h"
#include "search/query_pattern.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

class ClueDictionary {
public:
    ClueDictionary() = default;
    ClueDictionary(const ClueDictionary&) = delete;
    ClueDictionary& operator=(const ClueDictionary&) = delete;

    // Reads the file at path. False when it cannot be opened (missing, unreadable, not a file).
    // A damaged file only costs the order and the entries that fit: it is then left empty, every
    // word unlisted.
    bool Open(const std::filesystem::path& path);

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    [[nodiscard]] WordImage& Image() { return m_image; }
    [[nodiscard]] const PhraseBlock& Phrases() const { return m_phrases; }
    // How common a word is on the rank scale: kNotListedRank for one the dictionary lacks, and
    // for every word when there is none. Valid as long as this.
    [[nodiscard]] Commonness RankOf() const;
    // The words its letters may be cut into, for a pattern of one word: grouped at the first
    // call, for every call after.
    [[nodiscard]] const WordCuts& Cuts();
    // The entries that fit a pattern (FittingEntries, at most most of them). Those of the last
    // few patterns are kept: a batch of clues, or a clue pane typed into, asks for the same few
    // lengths again and again. Throws as FittingEntries does.
    [[nodiscard]] std::vector<FittingEntry> Fitting(const QueryPattern& pattern, std::size_t most);

private:
    struct KeptFitting {
        QueryPattern pattern;
        std::size_t most;
        std::vector<FittingEntry> entries;
    };

    std::filesystem::path m_path;
    WordImage m_image;
    PhraseBlock m_phrases;
    std::optional<DictionaryCommonness> m_ranks;
    std::optional<WordCuts> m_cuts;
    std::deque<KeptFitting> m_fitting; // the latest asked for first
};
