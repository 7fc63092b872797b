#include "search/anagram_search.h"

#include <algorithm>

AnagramWalk::AnagramWalk(WordListView words, std::string_view letters, AnagramOptions options)
    : m_words(words), m_count(words.size()), m_options(std::move(options)) {
    m_lane.fill(-1);
    int lanes = 0;
    for (const char letter : letters) {
        auto& lane = m_lane[static_cast<unsigned char>(letter)];
        if (lane < 0) {
            lane = lanes < kLanes ? lanes++ : kLanes;
        }
    }
    m_laneWords = static_cast<std::size_t>(std::max(1, (lanes + 7) / 8));
    m_laneA = m_lane['A'];
    m_laneI = m_lane['I'];
    // Counts stay below 128, so that no lane of the counts borrows from the next.
    m_valid = !letters.empty() && letters.size() <= kMaxLetters && ToCounts(letters, m_letters);
    m_letterTotal = letters.size();
    if (!m_valid) {
        return;
    }

    // Once per search: the words that fit the letters at all, in list order.
    for (std::size_t i = 0; i < m_count; ++i) {
        const std::string& word = m_words[i];
        if (word == m_options.contains) {
            m_containsInList = true;
            m_containsLast = i;
        }
        if (word.empty() || word.size() > letters.size() || word.size() < m_options.minLength) {
            continue;
        }
        // A word fits when each of its letters occurs among the letters at least as often.
        Candidate candidate{
            static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(word.size()), 0, {}};
        if (ToCounts(word, candidate.counts) && Fits(candidate.counts, m_letters)) {
            for (const char letter : word) {
                candidate.lanes |= std::uint32_t{1} << m_lane[static_cast<unsigned char>(letter)];
            }
            m_candidates.push_back(candidate);
        }
    }
    // Each word takes a letter at least, so no walk goes deeper than a level a letter. Level d
    // is rebuilt only once the walk below it has returned, and the levels themselves never move.
    m_levels.resize(m_letterTotal + 1);
    m_path.resize(m_letterTotal + 1);
    m_phraseEnds.resize(m_letterTotal + 1);
    m_rememberBranches = m_options.maxWords == 0 && m_options.contains.empty();
    m_packedCounts.reserve(m_candidates.size() * m_laneWords);
    for (const Candidate& candidate : m_candidates) {
        m_packedCounts.insert(m_packedCounts.end(), candidate.counts.words.begin(),
                              candidate.counts.words.begin() +
                                  static_cast<std::ptrdiff_t>(m_laneWords));
    }
    Level& top = m_levels[0];
    top.members.resize(m_candidates.size());
    top.cover.resize(m_candidates.size());
    std::uint32_t cover = 0;
    for (std::size_t k = m_candidates.size(); k-- > 0;) {
        top.members[k] = static_cast<std::uint32_t>(k);
        cover |= m_candidates[k].lanes;
        top.cover[k] = cover;
    }
}

std::uint32_t AnagramWalk::NeededLanes(const Counts& left) const {
    std::uint32_t lanes = 0;
    for (std::size_t w = 0; w < m_laneWords; ++w) {
        // The high bit of each byte lane that holds a count, gathered into the byte's own bit.
        constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t held = (((left.words[w] & kLow) + kLow) | left.words[w]) & ~kLow;
        lanes |= static_cast<std::uint32_t>(((held >> 7) * 0x0102040810204080ULL) >> 56) << (8 * w);
    }
    const auto single = [&left](int lane) {
        return lane >= 0 &&
               ((left.words[static_cast<std::size_t>(lane / 8)] >> (8 * (lane % 8))) & 0xFF) == 1;
    };
    if (single(m_laneA)) {
        lanes &= ~(std::uint32_t{1} << m_laneA);
    }
    if (single(m_laneI)) {
        lanes &= ~(std::uint32_t{1} << m_laneI);
    }
    return lanes;
}

bool AnagramWalk::WithinLimits(std::string_view letters) {
    std::array<bool, 256> seen{};
    std::size_t distinct = 0;
    for (const char letter : letters) {
        bool& letterSeen = seen[static_cast<unsigned char>(letter)];
        distinct += letterSeen ? 0 : 1;
        letterSeen = true;
    }
    return letters.size() <= kMaxLetters && distinct <= kMaxDistinctLetters;
}

bool AnagramWalk::ToCounts(std::string_view text, Counts& counts) const {
    counts = {};
    for (const char letter : text) {
        const int lane = m_lane[static_cast<unsigned char>(letter)];
        if (lane < 0 || lane >= kLanes) {
            return false;
        }
        counts.words[static_cast<std::size_t>(lane / 8)] += std::uint64_t{1} << (8 * (lane % 8));
    }
    return true;
}

char AnagramWalk::LoneLetter(const Counts& left, std::size_t total) const {
    if (total != 1) {
        return 0;
    }
    const auto holds = [&left](int lane) {
        return lane >= 0 &&
               ((left.words[static_cast<std::size_t>(lane / 8)] >> (8 * (lane % 8))) & 0xFF) == 1;
    };
    if (holds(m_laneA)) {
        return 'A';
    }
    if (holds(m_laneI)) {
        return 'I';
    }
    return 0;
}

AnagramWalk::Placement AnagramWalk::PlaceWord(const Candidate& candidate, std::size_t depth,
                                              const Counts& left, std::size_t total,
                                              bool containsTaken) {
    m_path[depth] = candidate.index;
    m_phraseWords = std::min(m_phraseWords, depth);
    std::size_t phraseWords = depth + 1;
    const bool asked = !m_options.contains.empty();
    Placement placed{Placed::Deeper, Minus(left, candidate.counts), total - candidate.length,
                     containsTaken || (asked && m_words[candidate.index] == m_options.contains), 0};
    if (const char lone = LoneLetter(placed.rest, placed.restTotal); lone != 0) {
        placed.lone = lone;
        ++phraseWords;
        placed.rest = {};
        placed.restTotal = 0;
        placed.containsTaken =
            placed.containsTaken || m_options.contains == std::string_view(&lone, 1);
    }
    const std::size_t maxWords = m_options.maxWords;
    const bool withinWords = maxWords == 0 || phraseWords <= maxWords;
    if (placed.restTotal == 0) {
        placed.outcome = withinWords && placed.containsTaken ? Placed::Result : Placed::Unwanted;
        return placed;
    }
    // A deeper level is worth walking while it may add a word, and while the word asked for can
    // still come: it was taken, or comes later in the list, or is the lone letter.
    const bool roomForAWord = maxWords == 0 || phraseWords < maxWords;
    const bool containsCanCome = placed.containsTaken ||
                                 (m_containsInList && candidate.index <= m_containsLast) ||
                                 m_options.contains == "A" || m_options.contains == "I";
    placed.outcome =
        withinWords && roomForAWord && containsCanCome ? Placed::Deeper : Placed::DeadEnd;
    return placed;
}

const std::string& AnagramWalk::Phrase(std::size_t depth, char lone) {
    m_phrase.resize(m_phraseWords == 0 ? 0 : m_phraseEnds[m_phraseWords - 1]);
    for (std::size_t d = m_phraseWords; d <= depth; ++d) {
        m_phrase += m_words[m_path[d]];
        m_phrase += ' ';
        m_phraseEnds[d] = m_phrase.size();
    }
    m_phraseWords = depth + 1;
    if (lone != 0) {
        m_phrase += lone;
        m_phrase += ' ';
    }
    return m_phrase;
}

template <std::size_t LaneWords, bool WithCover>
void AnagramWalk::Filter(const Level& level, std::size_t from, const Counts& rest,
                         Level& deeper) const {
    // From the last member back, each written below those kept so far and kept by moving the
    // first slot down only when it fits: no branch on the fit. A word that fits what is left is
    // no longer than what is left.
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::size_t first = deeper.members.size();
    std::uint32_t lanes = 0;
    for (std::size_t j = level.size(); j-- > from;) {
        const std::uint32_t member = level.Member(j);
        const std::uint64_t* counts = &m_packedCounts[member * LaneWords];
        std::uint64_t borrowed = 0;
        for (std::size_t w = 0; w < LaneWords; ++w) {
            borrowed |= ~((rest.words[w] | kHigh) - counts[w]) & kHigh;
        }
        const std::uint32_t fits = borrowed == 0 ? 1 : 0;
        deeper.members[first - 1] = member;
        if constexpr (WithCover) {
            lanes |= m_candidates[member].lanes & (0U - fits);
            deeper.cover[first - 1] = lanes;
        }
        first -= fits;
    }
    deeper.first = first;
}

template <bool WithCover>
const AnagramWalk::Level& AnagramWalk::NextLevel(std::size_t depth, const Level& level,
                                                 std::size_t k, const Counts& rest) {
    Level& deeper = m_levels[depth + 1];
    const std::size_t most = level.size() - k;
    if (deeper.members.size() < most) {
        deeper.members.resize(most);
        deeper.cover.resize(most);
    }
    // The members are written from the end of the storage down, so it holds just the level.
    deeper.first = deeper.members.size();
    if (most == 0) {
        return deeper;
    }
    switch (m_laneWords) {
    case 1:
        Filter<1, WithCover>(level, k, rest, deeper);
        break;
    case 2:
        Filter<2, WithCover>(level, k, rest, deeper);
        break;
    case 3:
        Filter<3, WithCover>(level, k, rest, deeper);
        break;
    default:
        Filter<4, WithCover>(level, k, rest, deeper);
        break;
    }
    return deeper;
}

template const AnagramWalk::Level& AnagramWalk::NextLevel<false>(std::size_t, const Level&,
                                                                 std::size_t, const Counts&);
template const AnagramWalk::Level& AnagramWalk::NextLevel<true>(std::size_t, const Level&,
                                                                std::size_t, const Counts&);

WordList FindAnagrams(const WordList& words, std::string_view letters,
                      const AnagramOptions& options) {
    struct Collect : ResultSteps {
        WordList results;
        void OnResult(const std::string& phrase) { results.push_back(phrase); }
    } collect;
    AnagramWalk walk(words, letters, options);
    walk.Run(collect);
    return std::move(collect.results);
}
