#pragma once

// The answers to a pattern over a dictionary file's words and phrases, as find lists them: in
// the results dialog's order, or the commonest first (a phrase counted as one word, an answer of
// several words by the sum of what its words cost); with a limit, exactly the first of that
// whole list. A choice of words that spells one of the dictionary's phrases is listed once, as
// the phrase, which comes first.

#include "dictionary/dictionary_reader.h"
#include "dictionary/phrase_block.h"
#include "dictionary/word_ranks.h"
#include "dictionary/word_records.h"
#include "search/phrase_matches.h"
#include "search/query_pattern.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

class PatternAnswers {
public:
    // Takes each answer in order; false once no more are wanted.
    using Write = std::function<bool(std::string_view)>;
    // Whether a dictionary of this many words with these ranks can be sorted commonest first;
    // asked once, by the first query that would sort.
    using CanRank = std::function<bool(std::size_t wordCount, const WordRanks& ranks)>;
    // Told once, when the phrase block turns out damaged: as it is read, or when a walk meets a
    // damaged chunk of it.
    using PhrasesDamaged = std::function<void(const PhraseBlock&)>;

    // dictionary holds the file's bytes (its words decoded here when a query of several words
    // first needs them) and must outlive this.
    PatternAnswers(WordImage& dictionary, PhrasesDamaged phrasesDamaged);

    // Hands the answers in order to write until it returns false: the commonest first when
    // canRank is given and says so; limit 0 for all. Returns whether anything fits. Throws
    // CException when the dictionary is damaged, a file cut short while it was read included.
    bool List(const QueryPattern& pattern, std::size_t limit, const CanRank& canRank,
              const Write& write);

private:
    bool ListSingleWord(const QueryPattern& pattern, const CanRank& canRank, const Write& write);
    bool ListSeveralWords(const QueryPattern& pattern, std::size_t limit, const CanRank& canRank,
                          const Write& write);
    bool SortsByCommonness(const CanRank& canRank, std::size_t wordCount, const WordRanks& ranks);
    // The dictionary's phrases, read when a query first needs them: after the records, when a
    // pass has said where they end.
    const PhraseMatches& Phrases(const WordRecords* records = nullptr);
    // Hands the phrases that fit to emit, and says damage the walk met.
    void ForEachFittingPhrase(const QueryPattern& pattern, const WordRecords* records,
                              const std::function<void(const Phrase&)>& emit);
    void SayIfPhrasesDamaged();
    void ThrowIfCutShort() const;

    WordImage& m_dictionary;
    PhrasesDamaged m_phrasesDamaged;
    bool m_damageSaid = false;
    std::optional<bool> m_ranked;
    std::optional<PhraseMatches> m_phrases;
};
