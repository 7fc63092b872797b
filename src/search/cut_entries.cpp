#include "search/cut_entries.h"

#include "dictionary/rank_scale.h"
#include "dictionary/word_ranks.h"
#include "search/commonest_answers.h"
#include "search/phrase_finder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

namespace {

// The longest pattern cut into three words: a longer one has too many cuts to try, and its
// answer is seldom of three words.
constexpr std::size_t kLongestThreeWordCut = 8;

// The list's single words shorter than the pattern, by length, each length's commonest first
// (equals in the list's order): a cut's place takes the first of them that fit it.
class WordsByLength {
public:
    WordsByLength(const WordViews& words, const WordRanks& ranks, std::size_t shorterThan)
        : m_words(words), m_byLength(shorterThan) {
        constexpr std::size_t kKeys = 256;
        std::vector<std::array<std::uint32_t, kKeys>> counts(shorterThan);
        // Each word's place in the count, or none: read once, placed in a second pass.
        std::vector<std::uint16_t> keys(words.size(), kNone);
        for (std::uint32_t i = 0; i < words.size(); ++i) {
            const std::string_view word = words[i];
            if (word.size() > 1 && word.size() < shorterThan &&
                word.find(' ') == std::string_view::npos) {
                keys[i] = RankSortKey(ranks, i);
                ++counts[word.size()][keys[i]];
            }
        }
        std::vector<std::array<std::uint32_t, kKeys>> starts(shorterThan);
        for (std::size_t length = 0; length < shorterThan; ++length) {
            std::uint32_t at = 0;
            for (std::size_t key = 0; key < kKeys; ++key) {
                starts[length][key] = at;
                at += counts[length][key];
            }
            m_byLength[length].resize(at);
        }
        for (std::uint32_t i = 0; i < words.size(); ++i) {
            if (keys[i] != kNone) {
                m_byLength[words[i].size()][starts[words[i].size()][keys[i]]++] = i;
            }
        }
    }

    // The commonest words, at most most, that fit the cut's place; the one-letter words A and I
    // where the place has one letter.
    std::vector<std::uint32_t> Fitting(const QueryPattern& cut, std::size_t place,
                                       std::size_t most) const {
        std::vector<std::uint32_t> fits;
        const std::size_t length = cut.FixedLength(place);
        if (length == 1) {
            for (const std::string_view word : {"A", "I"}) {
                if (cut.MatchesWord(place, word)) {
                    fits.push_back(static_cast<std::uint32_t>(
                        m_words.size() + static_cast<std::size_t>(word[0] - 'A')));
                }
            }
            return fits;
        }
        for (const std::uint32_t index : m_byLength[length]) {
            if (fits.size() == most) {
                break;
            }
            if (cut.MatchesWord(place, m_words[index])) {
                fits.push_back(index);
            }
        }
        return fits;
    }

private:
    static constexpr std::uint16_t kNone = 0xFFFF;

    const WordViews& m_words;
    std::vector<std::vector<std::uint32_t>> m_byLength;
};

unsigned Cost(const WordViews& words, const WordRanks& ranks, std::uint32_t index) {
    return IsOneLetterWord(words, index) ? kOneLetterWordRank
                                         : WordCost(words, ranks, index) - kWordCost;
}

// The most commonest choices of a word a place, each as rare as its rarest word; a one-letter
// word begins or joins words (A TAD, AS A MAN), never ends them, and stands once.
void AddCommonest(const std::vector<const std::vector<std::uint32_t>*>& places,
                  const WordViews& words, const WordRanks& ranks, std::size_t most,
                  std::vector<FittingEntry>& entries) {
    std::vector<std::pair<unsigned, std::vector<std::uint32_t>>> combinations;
    std::vector<std::uint32_t> answer(places.size());
    const auto choose = [&](auto& self, std::size_t place, unsigned rarest,
                            bool oneLetterTaken) -> void {
        if (place == places.size()) {
            combinations.emplace_back(rarest, answer);
            return;
        }
        for (const std::uint32_t index : *places[place]) {
            const bool oneLetter = IsOneLetterWord(words, index);
            if (oneLetter && (oneLetterTaken || place + 1 == places.size())) {
                continue;
            }
            answer[place] = index;
            self(self, place + 1, std::max(rarest, Cost(words, ranks, index)),
                 oneLetterTaken || oneLetter);
        }
    };
    choose(choose, 0, 0, false);
    const std::size_t kept = std::min(most, combinations.size());
    std::ranges::partial_sort(combinations, combinations.begin() + static_cast<long>(kept),
                              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < kept; ++i) {
        const auto& [rarest, chosen] = combinations[i];
        FittingEntry entry;
        SpellAnswer(words, chosen, entry.text);
        const unsigned rank = rarest + kWordCost * static_cast<unsigned>(chosen.size() - 1);
        entry.rank = rarest == kUnrankedSortKey
                         ? std::uint8_t{0}
                         : static_cast<std::uint8_t>(std::min<unsigned>(rank, kLowestRank));
        entries.push_back(std::move(entry));
    }
}

} // namespace

std::vector<FittingEntry> CutEntries(WordImage& dictionary, const QueryPattern& pattern,
                                     std::size_t most) {
    const std::size_t length = pattern.FixedLength(0);
    if (pattern.WordCount() != 1 || pattern.ShapesWords() || length < 2 || most == 0) {
        return {};
    }
    if (dictionary.words.empty() && dictionary.size != 0) {
        DecodeWordImage(dictionary);
    }
    const WordViews& words = dictionary.words;
    const WordRanks& ranks = dictionary.ranks;
    const WordsByLength byLength(words, ranks, length);
    // Each run of the pattern's letters (its start and length) has the same words in any cut:
    // found once for each number of them asked for.
    std::map<std::array<std::size_t, 3>, std::vector<std::uint32_t>> runs;
    std::vector<FittingEntry> entries;
    const auto add = [&](const std::vector<std::size_t>& lengths) {
        const QueryPattern cut = pattern.CutInto(lengths);
        // The best most combinations take their words from the first most of each place (fewer
        // for three places, whose combinations are many more).
        const std::size_t each = lengths.size() == 2 ? most : std::max<std::size_t>(most / 4, 4);
        std::vector<const std::vector<std::uint32_t>*> places;
        std::size_t start = 0;
        for (std::size_t place = 0; place < lengths.size(); ++place) {
            auto [run, added] = runs.try_emplace({start, lengths[place], each});
            if (added) {
                run->second = byLength.Fitting(cut, place, each);
            }
            if (run->second.empty()) {
                return;
            }
            places.push_back(&run->second);
            start += lengths[place];
        }
        AddCommonest(places, words, ranks, most, entries);
    };
    for (std::size_t first = 1; first < length; ++first) {
        add({first, length - first});
        for (std::size_t second = 1; length <= kLongestThreeWordCut && first + second < length;
             ++second) {
            add({first, second, length - first - second});
        }
    }
    return entries;
}
