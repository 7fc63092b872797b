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
            static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(word.size()), {}};
        if (ToCounts(word, candidate.counts) && Fits(candidate.counts, m_letters)) {
            m_candidates.push_back(candidate);
        }
    }
    // Each word takes a letter at least, so no walk goes deeper than a level a letter. Level d
    // is rebuilt only once the walk below it has returned, and the levels themselves never move.
    m_levels.resize(m_letterTotal);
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

AnagramWalk::Placement AnagramWalk::PlaceWord(const Candidate& candidate, const Counts& left,
                                              std::size_t total, bool containsTaken) {
    const std::string& word = m_words[candidate.index];
    m_phrase += word;
    m_phrase += ' ';
    ++m_phraseWords;
    const bool asked = !m_options.contains.empty();
    Placement placed{Placed::Deeper, Minus(left, candidate.counts), total - candidate.length,
                     containsTaken || (asked && word == m_options.contains)};
    if (const char lone = LoneLetter(placed.rest, placed.restTotal); lone != 0) {
        m_phrase += lone;
        m_phrase += ' ';
        ++m_phraseWords;
        placed.rest = {};
        placed.restTotal = 0;
        placed.containsTaken =
            placed.containsTaken || m_options.contains == std::string_view(&lone, 1);
    }
    const std::size_t maxWords = m_options.maxWords;
    const bool withinWords = maxWords == 0 || m_phraseWords <= maxWords;
    if (placed.restTotal == 0) {
        placed.outcome = withinWords && placed.containsTaken ? Placed::Result : Placed::Unwanted;
        return placed;
    }
    // A deeper level is worth walking while it may add a word, and while the word asked for can
    // still come: it was taken, or comes later in the list, or is the lone letter.
    const bool roomForAWord = maxWords == 0 || m_phraseWords < maxWords;
    const bool containsCanCome = placed.containsTaken ||
                                 (m_containsInList && candidate.index <= m_containsLast) ||
                                 m_options.contains == "A" || m_options.contains == "I";
    placed.outcome =
        withinWords && roomForAWord && containsCanCome ? Placed::Deeper : Placed::DeadEnd;
    return placed;
}

std::span<const AnagramWalk::Candidate>
AnagramWalk::NextLevel(std::size_t depth, std::span<const Candidate> candidates, std::size_t k,
                       const Counts& rest, std::size_t restTotal) {
    std::vector<Candidate>& deeper = m_levels[depth];
    deeper.clear();
    for (std::size_t j = k; j < candidates.size(); ++j) {
        if (candidates[j].length <= restTotal && Fits(candidates[j].counts, rest)) {
            deeper.push_back(candidates[j]);
        }
    }
    return deeper;
}

WordList FindAnagrams(const WordList& words, std::string_view letters,
                      const AnagramOptions& options) {
    struct Collect : WalkSteps {
        WordList results;
        void OnResult(const std::string& phrase) { results.push_back(phrase); }
    } collect;
    AnagramWalk walk(words, letters, options);
    walk.Run(collect);
    return std::move(collect.results);
}
