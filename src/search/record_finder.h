#pragma once

// The word finder over a dictionary file's bytes: the words of its records that fit a
// single-word pattern, looked at where they lie, in file order. Where the file has a record
// index, only the blocks of records that may hold a match are walked; the others are reported to
// the hooks as passed over (SkipWords). Within a walked block the quick tests run first: length,
// first and last characters, and for a pattern open at both ends the rarest letter every match
// holds, found a block of bytes at a time.

#include "dictionary/record_index.h"
#include "dictionary/windows_1252.h"
#include "dictionary/word_records.h"
#include "search/query_pattern.h"
#include "search/walk_hooks.h"
#include "search/word_finder.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RecordFinder {
public:
    // pattern must be of one word and outlive the finder, as must bytes.
    RecordFinder(std::string_view bytes, const QueryPattern& pattern);

    // Walks the records: BeforeWord, OnResult (a view of the word, valid as long as the finder
    // and the bytes) and AfterWord for each record examined, SkipWords for each run of blocks
    // passed over. Returns the file's word count and where its records end. Throws as the word-list
    // decoder does on a damaged record, CArchiveException when a block does not end where the
    // index says.
    template <WalkHooks Hooks> WordRecords Run(Hooks& hooks);

    // During OnResult: the word's place in the file, from 0.
    [[nodiscard]] std::uint32_t ResultIndex() const { return m_index; }

private:
    // mayMatch: whether a record of 8-bit characters passes the pattern's quick test
    // (QueryPattern::MayMatch), asked once a record by the walk.
    // Walks the records of one block of the index, handing each to onRecord.
    template <typename OnRecord>
    void WalkBlock(const RecordIndex& blocks, std::size_t block, std::string_view recordBytes,
                   const OnRecord& onRecord);
    template <WalkHooks Hooks>
    bool Examine(std::string_view characters, bool wide, bool mayMatch, Hooks& hooks);
    // Whether the record holds the key letter: the next place of it in the bytes is looked for
    // only once a record lies past the last one found.
    bool HoldsKey(std::string_view characters) {
        if (m_next != nullptr && m_next < characters.data()) {
            m_next = static_cast<const char*>(
                std::memchr(characters.data(), m_key,
                            static_cast<std::size_t>(m_bytesEnd - characters.data())));
        }
        return m_next != nullptr && m_next < characters.data() + characters.size();
    }

    std::string_view m_bytes;
    const QueryPattern& m_pattern;
    char m_key = 0; // a letter every match holds, the rarest; 0: none is looked for
    const char* m_bytesEnd;
    const char* m_next = nullptr;
    std::uint32_t m_index = 0;
    bool m_stopped = false;
    std::deque<std::string> m_converted; // wide-text words that fit, kept for their views
};

// What a block of records must offer for a word of it to pass the pattern's quick test and hold
// the letters every match holds.
RecordMasks MasksFor(const QueryPattern& pattern);

template <WalkHooks Hooks>
bool RecordFinder::Examine(std::string_view characters, bool wide, bool mayMatch, Hooks& hooks) {
    const std::uint32_t at = m_index;
    if (!hooks.BeforeWord()) {
        return false;
    }
    if (!wide) {
        // The quick tests first, made here for each of hundreds of thousands of records.
        if (mayMatch && (m_key == 0 || HoldsKey(characters)) &&
            m_pattern.MatchesPhrase(characters) && m_pattern.HoldsRequiredLetters(characters)) {
            hooks.OnResult(characters);
        }
    } else if (std::string word = Utf16LeToWindows1252(characters); FitsWhole(m_pattern, word)) {
        hooks.OnResult(std::string_view(m_converted.emplace_back(std::move(word))));
    }
    hooks.AfterWord(true, at);
    m_index = at + 1;
    return true;
}

template <WalkHooks Hooks> WordRecords RecordFinder::Run(Hooks& hooks) {
    m_index = 0;
    m_next = m_key == 0 ? nullptr : m_bytes.data() - 1;
    const auto onRecord = [&](std::string_view characters, bool wide, bool mayMatch) {
        if (!m_stopped && !Examine(characters, wide, mayMatch, hooks)) {
            m_stopped = true;
        }
    };
    const std::optional<RecordIndex> blocks = RecordIndex::Find(m_bytes);
    if (!blocks) {
        return ForEachWordRecord(m_bytes, [&](std::string_view characters, bool wide) {
            onRecord(characters, wide, !wide && m_pattern.MayMatch(characters));
        });
    }
    const std::string_view recordBytes = m_bytes.substr(0, blocks->RecordsEnd());
    // The blocks passed over since the last one walked, up to upTo, are reported as one run.
    std::size_t unreported = 0;
    const auto passOver = [&](std::size_t upTo) {
        if (upTo > unreported) {
            const std::size_t first = unreported * kRecordsPerBlock;
            const std::size_t last = (upTo - 1) * kRecordsPerBlock + blocks->BlockRecords(upTo - 1);
            hooks.SkipWords(true, last - 1, last - first);
        }
    };
    const std::vector<std::uint64_t> walked = blocks->BlocksThatMayHold(MasksFor(m_pattern));
    for (std::size_t word = 0; word < walked.size() && !m_stopped; ++word) {
        for (std::uint64_t bits = walked[word]; bits != 0 && !m_stopped; bits &= bits - 1) {
            const std::size_t block = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            passOver(block);
            unreported = block + 1;
            WalkBlock(*blocks, block, recordBytes, onRecord);
        }
    }
    if (!m_stopped) {
        passOver(blocks->Blocks());
    }
    return {blocks->Count(), blocks->RecordsEnd(), blocks->Start()};
}

template <typename OnRecord>
void RecordFinder::WalkBlock(const RecordIndex& blocks, std::size_t block,
                             std::string_view recordBytes, const OnRecord& onRecord) {
    m_index = static_cast<std::uint32_t>(block * kRecordsPerBlock);
    // What the index says of a block walked is checked against the records as far as the walk
    // reads them (a record's letters once it passes the quick test): an index that lies about
    // them is damage, never a wrong answer.
    const RecordMasks masks = blocks.Masks(block);
    bool truthful = true;
    const std::size_t end = WalkWordRecords(
        recordBytes, blocks.BlockStart(block), blocks.BlockRecords(block),
        [&](std::string_view characters, bool wide) {
            const bool mayMatch = !wide && m_pattern.MayMatch(characters);
            truthful = truthful && RecordFitsMasks(characters, wide, masks, wide || mayMatch);
            onRecord(characters, wide, mayMatch);
        });
    if (!truthful || end != blocks.BlockEnd(block)) {
        throw CArchiveException(CArchiveException::badIndex);
    }
}
