/*
 * Builds the entries that fit a query pattern, each with a rank. A one-word pattern takes the
 * commonest matching words, found by record index in the file, and merges in the phrase block's
 * matches; an abbreviation that is also a word marks that word's entry instead of adding a second
 * one. A pattern of several words lists the phrase block's matches first, then combinations of
 * words scored by CombinationEntry, with duplicate texts dropped, up to most. The anagram variant
 * requires the given letters and draws only on words those letters can make. The word image is
 * decoded only when a search of several words first needs it.
 */
#include "search/fitting_entries.h"

#include "dictionary/phrase_block.h"
#include "dictionary/rank_scale.h"
#include "search/commonest_answers.h"
#include "search/phrase_finder.h"
#include "search/phrase_matches.h"
#include "search/record_finder.h"
#include "search/words_within.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

// The places of the most commonest of count entries (rankAt gives each one's rank, 0 for none),
// in their order; every place when there are no more.
template <typename RankAt>
std::vector<std::size_t> CommonestPlaces(std::size_t count, std::size_t most, RankAt rankAt) {
    std::vector<std::pair<std::uint8_t, std::size_t>> keys; // sort key, place
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t rank = rankAt(i);
        // Rank 0 means unranked, so it sorts as kUnrankedSortKey rather than as the commonest.
        keys.emplace_back(rank != 0 ? rank : kUnrankedSortKey, i);
    }
    // nth_element compares whole pairs, so equal ranks keep the lower places. The survivors are
    // then put back in place order. For example, with keys (30,0), (10,1), (50,2), (10,3) and most
    // 2, places 1 and 3 are kept.
    if (count > most) {
        std::ranges::nth_element(keys, keys.begin() + static_cast<long>(most));
        keys.resize(most);
        std::ranges::sort(keys, {}, &std::pair<std::uint8_t, std::size_t>::second);
    }
    std::vector<std::size_t> places;
    places.reserve(keys.size());
    for (const auto& key : keys) {
        places.push_back(key.second);
    }
    return places;
}

std::vector<FittingEntry> SingleWordEntries(const WordImage& dictionary, const PhraseBlock& phrases,
                                            const QueryPattern& pattern, std::size_t most) {
    // Each word is stored with the finder's index for it, which is its record position and the key
    // into the rank table.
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
    // records.end is clamped so the substring never starts past the bytes.
    const std::string_view after = bytes.substr(std::min(records.end, bytes.size()));
    const std::span<const std::uint8_t> ranks = WordRanksIn(after, records.count);
    // An index outside the rank table, as happens when the file records no ranks, counts as
    // unranked.
    const auto rankOf = [&ranks](std::uint32_t index) {
        return index < ranks.size() ? ranks[index] : std::uint8_t{0};
    };
    // More words fit than are wanted: the commonest of them.
    std::vector<FittingEntry> entries;
    for (const std::size_t i : CommonestPlaces(collect.fits.size(), most, [&](std::size_t i) {
             return rankOf(collect.fits[i].second);
         })) {
        entries.push_back({std::string(collect.fits[i].first), rankOf(collect.fits[i].second)});
    }
    // The phrase block's entries of one word are its abbreviations; one that is a word too
    // (PTA) marks the word's entry. The words' entries stay where they are while they are
    // looked up: the rest are added after.
    std::unordered_map<std::string_view, std::size_t> wordEntries;
    std::vector<FittingEntry> more;
    PhraseMatches(phrases, true).ForEachFit(pattern, [&](const Phrase& phrase) {
        const bool abbreviation = phrase.text.find(' ') == std::string_view::npos;
        // The map's keys are views into the entries' text. It is built once, on the first
        // abbreviation, and only if one occurs.
        if (abbreviation && wordEntries.empty()) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                wordEntries.emplace(entries[i].text, i);
            }
        }
        if (const auto word = abbreviation ? wordEntries.find(phrase.text) : wordEntries.end();
            word != wordEntries.end()) {
            entries[word->second].abbreviationRank = phrase.rank;
        } else {
            // Every phrase, and every abbreviation that is not among the words, becomes an entry
            // of its own; an abbreviation carries its rank as abbreviationRank as well.
            more.push_back({std::string(phrase.text), phrase.rank, abbreviation,
                            abbreviation ? phrase.rank : std::uint8_t{0}});
        }
    });
    entries.insert(entries.end(), std::make_move_iterator(more.begin()),
                   std::make_move_iterator(more.end()));
    // Adding the phrases can push the total past most, so the commonest are chosen again over the
    // combined set.
    if (entries.size() > most) {
        std::vector<FittingEntry> commonest;
        for (const std::size_t i : CommonestPlaces(
                 entries.size(), most, [&](std::size_t i) { return entries[i].rank; })) {
            commonest.push_back(std::move(entries[i]));
        }
        return commonest;
    }
    return entries;
}

} // namespace

// The rank is the rarest word, plus a word's cost for each further word, plus a small share of the
// others' ranks, with each rank capped at 120. For example, ranks 30 and 50 give 50 + 20 + (80 -
// 50) / 8 = 73, and ranks 10, 20 and 40 give 40 + 40 + (70 - 40) / 16 = 81. The result is capped
// at kLowestRank and is 0 when the rarest word is unranked.
FittingEntry CombinationEntry(const WordViews& words, const WordRanks& ranks,
                              const std::vector<std::uint32_t>& answer) {
    FittingEntry entry;
    entry.combination = true;
    SpellAnswer(words, answer, entry.text);
    // An unranked word counts as a little rarer than the rarest ranked one among the others.
    constexpr unsigned kOtherUnranked = 120;
    constexpr unsigned kOthersShare = 8;
    unsigned rarest = 0;
    unsigned sum = 0;
    for (const std::uint32_t index : answer) {
        const unsigned rank =
            IsOneLetterWord(words, index) ? kOneLetterWordRank : RankSortKey(ranks, index);
        rarest = std::max(rarest, rank);
        sum += std::min(rank, kOtherUnranked);
    }
    const auto others = static_cast<unsigned>(answer.size() - 1);
    const unsigned rank = rarest + kWordCost * others +
                          (sum - std::min(rarest, kOtherUnranked)) / (kOthersShare * others);
    entry.rank = rarest == kUnrankedSortKey
                     ? std::uint8_t{0}
                     : static_cast<std::uint8_t>(std::min<unsigned>(rank, kLowestRank));
    return entry;
}

std::vector<FittingEntry> FittingEntries(WordImage& dictionary, const PhraseBlock& phrases,
                                         const QueryPattern& pattern, std::size_t most) {
    if (pattern.WordCount() == 1) {
        return SingleWordEntries(dictionary, phrases, pattern, most);
    }
    // Decoding happens only once: when the image has no words yet and the file is not empty.
    if (dictionary.words.empty() && dictionary.size != 0) {
        DecodeWordImage(dictionary);
    }
    std::vector<FittingEntry> entries;
    std::unordered_set<std::string> listed;
    // Phrases come first, up to most. Their texts are kept in listed so that a combination
    // spelling the same text is not added again.
    PhraseMatches(phrases, true).ForEachFit(pattern, [&](const Phrase& phrase) {
        if (entries.size() < most) {
            entries.push_back({std::string(phrase.text), phrase.rank});
            listed.emplace(phrase.text);
        }
    });
    // The commonest combinations come first, so that a limit keeps the likeliest.
    const auto add = [&](const std::vector<std::uint32_t>& answer) {
        // Returning false stops the walk once most entries are held.
        if (entries.size() >= most) {
            return false;
        }
        FittingEntry entry = CombinationEntry(dictionary.words, dictionary.ranks, answer);
        // A combination that repeats a phrase is skipped, but the walk goes on.
        if (!listed.contains(entry.text)) {
            entries.push_back(std::move(entry));
        }
        return true;
    };
    // With required letters the whole walk is used, because most of the cheapest choices would
    // lack those letters.
    if (pattern.RequiredLetters().empty()) {
        ForEachAnswerCommonestFirst(
            pattern, dictionary.words, dictionary.ranks,
            [&](const std::vector<std::uint32_t>& answer, unsigned) { return add(answer); });
    } else {
        ForEachAnswer(pattern, dictionary.words, add);
    }
    return entries;
}

std::vector<FittingEntry> AnagramEntries(WordImage& dictionary, const PhraseBlock& phrases,
                                         const QueryPattern& pattern, std::string_view letters,
                                         std::size_t most) {
    // The copy must contain the letters. A one-word pattern is then handled as an ordinary fit
    // with that requirement.
    QueryPattern spelt = pattern;
    spelt.RequireLetters(letters);
    if (spelt.WordCount() == 1) {
        return FittingEntries(dictionary, phrases, spelt, most);
    }
    if (dictionary.words.empty() && dictionary.size != 0) {
        DecodeWordImage(dictionary);
    }
    std::vector<FittingEntry> entries;
    std::unordered_set<std::string> listed;
    PhraseMatches(phrases).ForEachAnagram(letters, &pattern, [&](const Phrase& phrase) {
        if (entries.size() < most) {
            entries.push_back({std::string(phrase.text), phrase.rank});
            listed.emplace(phrase.text);
        }
    });
    // Only the words the letters make take part.
    const LetterBudget budget(letters);
    WordViews within;
    WordRanks ranks;
    for (std::size_t i = 0; i < dictionary.words.size(); ++i) {
        if (budget.Makes(dictionary.words[i])) {
            within.push_back(dictionary.words[i]);
            ranks.push_back(RankSortKey(dictionary.ranks, i));
        }
    }
    ForEachAnswer(spelt, within, [&](const std::vector<std::uint32_t>& answer) {
        FittingEntry entry = CombinationEntry(within, ranks, answer);
        // insert skips any text already listed, whether a phrase or an earlier combination, and
        // the walk stops once most entries are held.
        if (listed.insert(entry.text).second) {
            entries.push_back(std::move(entry));
        }
        return entries.size() < most;
    });
    return entries;
}
