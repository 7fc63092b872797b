#include "search/fitting_entries.h"

#include "dictionary/phrase_block.h"
#include "search/phrase_finder.h"
#include "search/phrase_matches.h"
#include "search/record_finder.h"

#include <algorithm>
#include <unordered_set>

namespace {

std::vector<FittingEntry> SingleWordEntries(const WordImage& dictionary,
                                            const QueryPattern& pattern, std::size_t most) {
    struct Collect : ResultSteps {
        RecordFinder& finder;
        std::vector<std::pair<std::string_view, std::uint32_t>> fits;
        explicit Collect(RecordFinder& owner) : finder(owner) {}
        void OnResult(std::string_view word) { fits.emplace_back(word, finder.ResultIndex()); }
    };
    const std::string_view bytes = dictionary.Bytes();
    RecordFinder finder(bytes, pattern);
    Collect collect(finder);
    const WordRecords records = finder.Run(collect);
    const std::string_view after = bytes.substr(std::min(records.end, bytes.size()));
    const WordRanks ranks = DecodeWordRanks(after, records.count);
    std::vector<FittingEntry> entries;
    for (const auto& [word, index] : collect.fits) {
        if (entries.size() == most) {
            return entries;
        }
        entries.push_back({std::string(word), index < ranks.size() ? ranks[index] : std::uint8_t{0}});
    }
    PhraseMatches(PhraseBlock(PhraseBlockAfter(after, records.count)))
        .ForEachFit(pattern, [&](const Phrase& phrase) {
            if (entries.size() < most) {
                entries.push_back({std::string(phrase.text), phrase.rank});
            }
        });
    return entries;
}

} // namespace

std::vector<FittingEntry> FittingEntries(WordImage& dictionary, const QueryPattern& pattern,
                                         std::size_t most) {
    if (pattern.WordCount() == 1) {
        return SingleWordEntries(dictionary, pattern, most);
    }
    if (dictionary.words.empty() && dictionary.size != 0) {
        DecodeWordImage(dictionary);
    }
    std::vector<FittingEntry> entries;
    std::unordered_set<std::string> phrases;
    PhraseMatches(PhraseBlock(DictionaryPhraseBlock(dictionary.Bytes())))
        .ForEachFit(pattern, [&](const Phrase& phrase) {
            if (entries.size() < most) {
                entries.push_back({std::string(phrase.text), phrase.rank});
                phrases.emplace(phrase.text);
            }
        });
    // A combination is as rare as its rarest word.
    const WordViews& words = dictionary.words;
    std::string spelt;
    ForEachAnswer(pattern, words, [&](const std::vector<std::uint32_t>& answer) {
        if (entries.size() >= most) {
            return false;
        }
        spelt.clear();
        std::uint8_t rank = 0;
        for (const std::uint32_t index : answer) {
            spelt += spelt.empty() ? "" : " ";
            spelt += AnswerWord(words, index);
            const std::uint8_t wordRank =
                IsOneLetterWord(words, index) ? kOneLetterWordRank : RankSortKey(dictionary.ranks, index);
            rank = std::max(rank, wordRank);
        }
        if (!phrases.contains(spelt)) {
            entries.push_back({spelt, rank == kUnrankedSortKey ? std::uint8_t{0} : rank});
        }
        return true;
    });
    return entries;
}
