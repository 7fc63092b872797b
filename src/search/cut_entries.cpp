#include "search/cut_entries.h"

#include "dictionary/rank_scale.h"
#include "dictionary/records_of_lengths.h"
#include "dictionary/windows_1252.h"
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

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::size_t kKeys = 256;
// A to Z, then every other first character.
constexpr std::size_t kInitials = 27;
// The longest word a cut takes.
constexpr std::size_t kLongestWord = 30;

std::size_t Initial(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<std::size_t>(c - 'A') : kInitials - 1;
}

// A word's group among the words of its length: its first letter and rank.
std::uint32_t Slot(std::size_t initial, std::size_t key) {
    return static_cast<std::uint32_t>(initial * kKeys + key);
}

// What a word adds to a combination's rarity, as CombinationEntry counts it.
unsigned Cost(const WordViews& words, const WordRanks& ranks, std::uint32_t index) {
    return WordCost(words, ranks, index) - kWordCost;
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
        entries.push_back(CombinationEntry(words, ranks, combinations[i].second));
    }
}

} // namespace

WordCuts::WordCuts(const WordImage& dictionary)
    : m_dictionary(dictionary), m_ofLength(kLongestWord + 1), m_groups(kLongestWord + 1) {
}

void WordCuts::ReadLengths(std::size_t longest) const {
    std::array<bool, kLongestWord + 1> wanted{};
    std::uint32_t lengths = 0;
    for (std::size_t length = 2; length <= std::min(longest, kLongestWord); ++length) {
        wanted[length] = !m_ofLength[length].has_value();
        lengths |= wanted[length] ? LengthBit(length) : 0;
    }
    if (lengths == 0) {
        return;
    }
    std::array<std::vector<std::uint32_t>, kLongestWord + 1> read;
    std::vector<std::uint32_t> places; // each word's place in the file, for its rank
    const std::string_view bytes = m_dictionary.Bytes();
    // Room for every word at once, so that a walk of many lengths copies none as it grows: what
    // is not filled is never touched.
    if (bytes.size() >= 2) {
        const std::uint32_t count = WordRecordCursor(bytes, 0).Count();
        const std::size_t most = std::min<std::size_t>(count, bytes.size());
        places.reserve(most);
        m_words.reserve(m_words.size() + most);
    }
    const WordRecords records = ForEachRecordOfLengths(
        bytes, lengths, [&](std::string_view characters, bool wide, std::uint32_t at) {
            std::string_view word = characters;
            if (wide) {
                m_converted.push_back(Utf16LeToWindows1252(characters));
                word = m_converted.back();
            }
            if (word.size() >= 2 && word.size() <= kLongestWord && wanted[word.size()]) {
                read[word.size()].push_back(static_cast<std::uint32_t>(m_words.size()));
                m_words.push_back(word);
                places.push_back(at);
            } else if (wide) {
                m_converted.pop_back();
            }
        });
    const std::span<const std::uint8_t> ranks =
        WordRanksIn(bytes.substr(std::min(records.end, bytes.size())), records.count);
    for (const std::uint32_t at : places) {
        m_ranks.push_back(at < ranks.size() ? ranks[at] : std::uint8_t{0});
    }
    for (std::size_t length = 2; length <= kLongestWord; ++length) {
        if (wanted[length]) {
            m_ofLength[length] = std::move(read[length]);
        }
    }
}

const WordCuts::Groups& WordCuts::GroupsOf(std::size_t length) const {
    std::optional<Groups>& groups = m_groups[length];
    if (groups) {
        return *groups;
    }
    const WordViews& words = m_words;
    const WordRanks& ranks = m_ranks;
    const std::vector<std::uint32_t>& ofLength = *m_ofLength[length];
    // Phrases are cut into their own words, never taken whole.
    std::vector<std::uint32_t> slots(ofLength.size(), kNone);
    std::vector<std::uint32_t> starts(Slot(kInitials, 0) + 1, 0);
    for (std::size_t at = 0; at < ofLength.size(); ++at) {
        const std::string_view word = words[ofLength[at]];
        if (word.find(' ') == std::string_view::npos) {
            slots[at] = Slot(Initial(word.front()), RankSortKey(ranks, ofLength[at]));
            ++starts[slots[at] + 1];
        }
    }
    for (std::size_t slot = 1; slot < starts.size(); ++slot) {
        starts[slot] += starts[slot - 1];
    }
    std::vector<std::uint32_t> indices(starts.back());
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (std::size_t at = 0; at < ofLength.size(); ++at) {
        if (slots[at] != kNone) {
            indices[next[slots[at]]++] = ofLength[at];
        }
    }
    return groups.emplace(Groups{std::move(starts), std::move(indices)});
}

std::vector<std::uint32_t> WordCuts::Fitting(const QueryPattern& cut, std::size_t place,
                                             std::size_t most) const {
    const WordViews& words = m_words;
    std::vector<std::uint32_t> fits;
    const std::size_t length = cut.FixedLength(place);
    if (length == 1) {
        for (const std::string_view word : {"A", "I"}) {
            if (cut.MatchesWord(place, word)) {
                fits.push_back(static_cast<std::uint32_t>(words.size() +
                                                          static_cast<std::size_t>(word[0] - 'A')));
            }
        }
        return fits;
    }
    if (length > kLongestWord) {
        return fits;
    }
    // Only the groups of the first letters the place takes, all of them rank by rank.
    std::vector<std::size_t> initials;
    const QueryPattern::CharacterSet& first = cut.FirstOfWord(place);
    for (std::size_t initial = 0; initial < kInitials; ++initial) {
        if (initial + 1 == kInitials || first.test(static_cast<unsigned char>('A' + initial))) {
            initials.push_back(initial);
        }
    }
    const Groups& groups = GroupsOf(length);
    for (std::size_t key = 0; key < kKeys; ++key) {
        for (const std::size_t initial : initials) {
            const std::uint32_t slot = Slot(initial, key);
            for (std::uint32_t at = groups.starts[slot]; at < groups.starts[slot + 1]; ++at) {
                if (fits.size() == most) {
                    return fits;
                }
                if (cut.MatchesWord(place, words[groups.indices[at]])) {
                    fits.push_back(groups.indices[at]);
                }
            }
        }
    }
    return fits;
}

bool WordCuts::Cuts(const QueryPattern& pattern) {
    return pattern.WordCount() == 1 && !pattern.ShapesWords() && pattern.FixedLength(0) >= 2;
}

std::vector<FittingEntry> WordCuts::Entries(const QueryPattern& pattern, std::size_t most) const {
    if (!Cuts(pattern) || most == 0) {
        return {};
    }
    const std::size_t length = pattern.FixedLength(0);
    // Every length a cut may ask for is read before any is cut: the one-letter words' places
    // follow the last word read.
    ReadLengths(length - 1);
    const WordViews& words = m_words;
    const WordRanks& ranks = m_ranks;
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
                run->second = Fitting(cut, place, each);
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
