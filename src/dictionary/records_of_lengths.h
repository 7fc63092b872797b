#pragma once

// The records of a dictionary file that may have one of some lengths, each with its place in the
// file: with a record index, only the blocks whose length mask holds one of them are walked (the
// words of two letters lie in a few hundred of the default list's twenty-five thousand blocks),
// each checked against what the index says of it; without one, or where most blocks hold such a
// length, every record. The caller looks at each record's own length.

#include "base/exceptions.h"
#include "dictionary/record_index.h"
#include "dictionary/word_records.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// onRecord(characters, wide, place) for each record walked, in file order. Returns the file's
// word count and where its records end. Throws as the word-list decoder does on a damaged
// record, CArchiveException when a block is not as the index says.
template <typename OnRecord>
WordRecords ForEachRecordOfLengths(std::string_view bytes, std::uint32_t lengths,
                                   OnRecord&& onRecord) {
    const auto everyRecord = [&] {
        std::uint32_t place = 0;
        return ForEachWordRecord(bytes, [&](std::string_view characters, bool wide) {
            onRecord(characters, wide, place++);
        });
    };
    const std::optional<RecordIndex> blocks = RecordIndex::Find(bytes);
    if (!blocks) {
        return everyRecord();
    }
    RecordMasks wanted;
    wanted.lengths = lengths;
    const std::vector<std::uint64_t> walked = blocks->BlocksThatMayHold(wanted);
    // Where most blocks hold such a length, one walk of every record costs less than going
    // from block to block.
    std::size_t walkedCount = 0;
    for (const std::uint64_t bits : walked) {
        walkedCount += static_cast<std::size_t>(std::popcount(bits));
    }
    if (walkedCount * 4 > blocks->Blocks() * 3) {
        return everyRecord();
    }
    const std::string_view recordBytes = bytes.substr(0, blocks->RecordsEnd());
    for (std::size_t word = 0; word < walked.size(); ++word) {
        for (std::uint64_t bits = walked[word]; bits != 0; bits &= bits - 1) {
            const std::size_t block = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            const RecordMasks masks = blocks->Masks(block);
            auto place = static_cast<std::uint32_t>(block * kRecordsPerBlock);
            bool truthful = true;
            const std::size_t end =
                WalkWordRecords(recordBytes, blocks->BlockStart(block), blocks->BlockRecords(block),
                                [&](std::string_view characters, bool wide) {
                                    truthful =
                                        truthful && RecordFitsMasks(characters, wide, masks, wide);
                                    onRecord(characters, wide, place++);
                                });
            if (!truthful || end != blocks->BlockEnd(block)) {
                throw CArchiveException(CArchiveException::badIndex);
            }
        }
    }
    return {blocks->Count(), blocks->RecordsEnd(), blocks->Start()};
}
