#include "search/fitting_entries.h"

#include "dictionary/phrase_block.h"
#include "search/commonest_answers.h"
#include "search/phrase_finder.h"
#include "search/phrase_matches.h"
#include "search/record_finder.h"

#include <algorithm>
#include <array>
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
        entries.push_back(
            {std::string(word), index < ranks.size() ? ranks[index] : std::uint8_t{0}});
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
    // A combination is as rare as its rarest word; the commonest come first, so that a limit
    // keeps the likeliest.
    const WordViews& words = dictionary.words;
    std::string spelt;
    const auto add = [&](const std::vector<std::uint32_t>& answer) {
        if (entries.size() >= most) {
            return false;
        }
        spelt.clear();
        std::uint8_t rank = 0;
        for (const std::uint32_t index : answer) {
            spelt += spelt.empty() ? "" : " ";
            spelt += AnswerWord(words, index);
            rank = std::max(rank, IsOneLetterWord(words, index)
                                      ? kOneLetterWordRank
                                      : RankSortKey(dictionary.ranks, index));
        }
        if (!phrases.contains(spelt)) {
            entries.push_back({spelt, rank == kUnrankedSortKey ? std::uint8_t{0} : rank});
        }
        return true;
    };
    if (pattern.RequiredLetters().empty()) {
        ForEachAnswerCommonestFirst(
            pattern, words, dictionary.ranks,
            [&](const std::vector<std::uint32_t>& answer, unsigned) { return add(answer); });
    } else {
        ForEachAnswer(pattern, words, add);
    }
    return entries;
}

std::vector<FittingEntry> AnagramEntries(WordImage& dictionary, const QueryPattern& pattern,
                                         std::string_view letters, std::size_t most) {
    QueryPattern spelt = pattern;
    spelt.RequireLetters(letters);
    if (spelt.WordCount() == 1) {
        return FittingEntries(dictionary, spelt, most);
    }
    if (dictionary.words.empty() && dictionary.size != 0) {
        DecodeWordImage(dictionary);
    }
    std::vector<FittingEntry> entries;
    PhraseMatches(PhraseBlock(DictionaryPhraseBlock(dictionary.Bytes())))
        .ForEachAnagram(letters, &pattern, [&](const Phrase& phrase) {
            if (entries.size() < most) {
                entries.push_back({std::string(phrase.text), phrase.rank});
            }
        });
    // The words the letters make, each letter used at most as often as given.
    std::array<int, 256> available{};
    for (const char c : letters) {
        ++available[static_cast<unsigned char>(c)];
    }
    WordViews within;
    WordRanks ranks;
    std::array<int, 256> used{};
    for (std::size_t i = 0; i < dictionary.words.size(); ++i) {
        const std::string_view word = dictionary.words[i];
        if (word.size() > letters.size()) {
            continue;
        }
        used.fill(0);
        if (std::ranges::all_of(word, [&](char c) {
                const auto k = static_cast<unsigned char>(c);
                return ++used[k] <= available[k];
            })) {
            within.push_back(word);
            ranks.push_back(RankSortKey(dictionary.ranks, i));
        }
    }
    std::string text;
    ForEachAnswer(spelt, within, [&](const std::vector<std::uint32_t>& answer) {
        text.clear();
        std::uint8_t rank = 0;
        for (const std::uint32_t index : answer) {
            text += text.empty() ? "" : " ";
            text += AnswerWord(within, index);
            rank = std::max(rank, IsOneLetterWord(within, index) ? kOneLetterWordRank
                                                                 : RankSortKey(ranks, index));
        }
        if (std::ranges::none_of(entries, [&](const FittingEntry& e) { return e.text == text; })) {
            entries.push_back({text, rank == kUnrankedSortKey ? std::uint8_t{0} : rank});
        }
        return entries.size() < most;
    });
    return entries;
}
