/*
 * Answers a word's rank from a dictionary file's bytes through its record index. The constructor
 * checks once that the blocks' first words rise strictly in byte order and finds the rank bytes
 * after the records. Any failure there, or a thrown CException, drops the index, and Rank then
 * answers none.
 */
#include "dictionary/rank_lookup.h"

#include "dictionary/word_records.h"

RankLookup::RankLookup(std::string_view bytes) : m_bytes(bytes), m_index(RecordIndex::Find(bytes)) {
    if (!m_index) {
        return;
    }
    try {
        // The blocks' first words in byte order say the file is sorted: a binary search holds.
        std::string_view previous;
        for (std::size_t block = 0; block < m_index->Blocks(); ++block) {
            const std::string_view first = FirstWord(block);
            if (block != 0 && !(previous < first)) {
                m_index.reset();
                return;
            }
            previous = first;
        }
        m_ranks = WordRanksIn(bytes.substr(m_index->RecordsEnd()), m_index->Count());
    } catch (const CException&) {
        m_index.reset();
    }
}

std::string_view RankLookup::FirstWord(std::size_t block) const {
    WordRecordCursor cursor(m_bytes, m_index->BlockStart(block));
    std::size_t characters = 0;
    bool wide = false;
    const std::size_t size = cursor.Record(characters, wide);
    // A wide record gives an empty view, which sorts before every word, so a wide first word in
    // any block after the first fails the order check.
    return wide ? std::string_view() : m_bytes.substr(characters, size);
}

std::optional<std::uint8_t> RankLookup::Rank(std::string_view word) const {
    if (!m_index || m_index->Blocks() == 0) {
        return std::nullopt;
    }
    try {
        // The last block whose first word is not after the word.
        std::size_t low = 0;
        std::size_t high = m_index->Blocks();
        // With three blocks the middle is 1; a word before block 1's first word sets high to 1,
        // leaving low at block 0.
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            (word < FirstWord(middle) ? high : low) = middle;
        }
        WordRecordCursor cursor(m_bytes, m_index->BlockStart(low));
        for (std::uint32_t k = 0; k < m_index->BlockRecords(low); ++k) {
            std::size_t characters = 0;
            bool wide = false;
            const std::size_t size = cursor.Record(characters, wide);
            if (!wide && m_bytes.substr(characters, size) == word) {
                // The record's number in the file, block times sixteen plus its place in the
                // block, picks its byte among the ranks.
                return RankSortKey(m_ranks, low * kRecordsPerBlock + k);
            }
        }
    } catch (const CException&) {
        return std::nullopt;
    }
    return std::nullopt;
}
