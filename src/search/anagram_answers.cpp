#include "search/anagram_answers.h"

#include "base/list_box_order.h"
#include "base/ordered_lines.h"
#include "dictionary/rank_scale.h"
#include "search/commonest_answers.h"
#include "search/word_orders.h"
#include "search/words_within.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>

namespace {

bool ByteOrder(std::string_view a, std::string_view b) {
    return a < b;
}

// The best lines of a commonest-first order cut short by a limit: all are offered, the first N
// of the whole order kept (a heap whose top is the next to give way).
class BestLines {
public:
    BestLines(std::size_t limit, OrderedLines::Less less) : m_limit(limit), m_less(less) {}
    void Offer(std::string_view line, std::uint16_t rank) {
        if (m_kept.size() == m_limit) {
            const Line& worst = m_kept.front();
            if (!(rank < worst.rank || (rank == worst.rank && m_less(line, worst.text)))) {
                return;
            }
            std::ranges::pop_heap(m_kept, Before{m_less});
            m_kept.pop_back();
        }
        m_kept.push_back({rank, std::string(line)});
        std::ranges::push_heap(m_kept, Before{m_less});
    }
    // Hands the kept lines to lines, which orders them.
    void WriteTo(OrderedLines& lines) const {
        for (const Line& line : m_kept) {
            lines.Add(line.text, line.rank);
        }
    }

private:
    struct Line {
        std::uint16_t rank;
        std::string text;
    };
    struct Before {
        OrderedLines::Less less;
        bool operator()(const Line& a, const Line& b) const {
            return a.rank != b.rank ? a.rank < b.rank : less(a.text, b.text);
        }
    };
    std::size_t m_limit;
    OrderedLines::Less m_less;
    std::vector<Line> m_kept;
};

// Each combination the walk finds, in the form asked for (each order of its words that fits the
// pattern, or the combination when its letters fit), ranked, and listed once: never again when a
// phrase of the dictionary already gave it.
struct Collect : ResultSteps {
    const AnagramQuery& query;
    const AnagramWalk& walk;
    OrderedLines& lines;
    BestLines* best; // with --sort common and a limit: the best so far
    WordOrders* orders;
    const std::unordered_set<std::string>& phraseTexts; // listed already, as phrases
    std::string spaceless;
    std::vector<std::string_view> words;
    void OnResult(const std::string& phrase) {
        const std::string_view combination(phrase.data(), phrase.size() - 1);
        const std::uint16_t rank = query.common ? Rank(phrase) : 0;
        if (orders != nullptr) {
            words.clear();
            for (std::size_t start = 0; start < combination.size();) {
                const std::size_t end = std::min(combination.find(' ', start), combination.size());
                words.push_back(combination.substr(start, end - start));
                start = end + 1;
            }
            orders->ForEachFit(words, [&](std::string_view fit) { Add(fit, rank); });
            return;
        }
        if (query.pattern != nullptr && !Fits(combination)) {
            return;
        }
        Add(combination, rank);
    }
    void Add(std::string_view line, std::uint16_t rank) {
        if (phraseTexts.empty() || !phraseTexts.contains(std::string(line))) {
            if (best != nullptr) {
                best->Offer(line, rank);
            } else {
                lines.Add(line, rank);
            }
        }
    }
    [[nodiscard]] std::uint16_t Rank(std::string_view phrase) const {
        const std::span<const std::uint32_t> listed = walk.ResultWords();
        unsigned score = 0;
        for (const std::uint32_t index : listed) {
            score += RankSortKey(*query.ranks, index) + kWordCost;
        }
        const auto words = static_cast<std::size_t>(std::count(phrase.begin(), phrase.end(), ' '));
        if (words > listed.size()) {
            score += kOneLetterWordRank + kWordCost;
        }
        return static_cast<std::uint16_t>(std::min(score, 0xFFFFU));
    }
    bool Fits(std::string_view combination) {
        spaceless.assign(combination);
        std::erase(spaceless, ' ');
        return query.pattern->MatchesWord(0, spaceless);
    }
};

} // namespace

bool ListAnagrams(std::string_view letters, const AnagramQuery& query, std::FILE* out,
                  std::size_t& found) {
    // With a pattern that shapes the answer's words, each order of a combination's words that
    // fits it; with one that does not, the combinations whose letters, laid out in order, fit.
    std::optional<WordOrders> orders;
    AnagramOptions options = query.options;
    std::string walkLetters(letters);
    if (query.pattern != nullptr && query.pattern->ShapesWords()) {
        orders.emplace(*query.pattern);
        if (!orders->LettersForWalk(walkLetters)) {
            found = 0;
            return true;
        }
        options.maxWords = options.maxWords == 0
                               ? orders->WordsForWalk()
                               : std::min(options.maxWords, orders->WordsForWalk());
    }
    const OrderedLines::Less less = query.capitalsOnly ? ByteOrder : ListBoxOrder;
    OrderedLines lines(out, less, query.listInOrder && !query.common && !orders);
    // Sorted by commonness, a limit keeps the first of the whole order: every combination is
    // seen, the best kept.
    std::optional<BestLines> best;
    if (query.common && options.limit != 0) {
        best.emplace(options.limit, less);
    }
    std::unordered_set<std::string> phraseTexts;
    if (query.phrases != nullptr) {
        query.phrases->ForEachAnagram(letters, query.pattern, [&](const Phrase& phrase) {
            const auto rank = static_cast<std::uint16_t>(PhraseCost(phrase.rank));
            if (best) {
                best->Offer(phrase.text, rank);
            } else if (options.limit == 0 || lines.Count() < options.limit) {
                lines.Add(phrase.text, rank);
            }
            phraseTexts.insert(std::string(phrase.text));
        });
    }
    // The phrases count against the limit; an answer of the pattern's one-letter words alone
    // would be the pattern itself: none.
    const bool full = !best && options.limit != 0 && lines.Count() >= options.limit;
    if (best) {
        options.limit = 0;
    }
    options.limit -= options.limit != 0 && !full ? lines.Count() : 0;
    if (!walkLetters.empty() && !full) {
        AnagramWalk walk(*query.words, walkLetters, options);
        Collect results{
            {},          query, walk, lines, best ? &*best : nullptr, orders ? &*orders : nullptr,
            phraseTexts, {},    {}};
        walk.Run(results);
    }
    if (best) {
        best->WriteTo(lines);
    }
    found = lines.Count();
    return lines.Finish();
}

std::vector<std::uint32_t> WordsWithinRanked(std::string_view letters, const AnagramQuery& query) {
    const WordList& words = *query.words;
    const WordRanks& ranks = *query.ranks;
    std::vector<std::uint32_t> made =
        WordsWithin(words, std::string(letters), query.options.minLength, query.pattern);
    std::stable_sort(made.begin(), made.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (query.common && RankSortKey(ranks, a) != RankSortKey(ranks, b)) {
            return RankSortKey(ranks, a) < RankSortKey(ranks, b);
        }
        if (words[a].size() != words[b].size()) {
            return words[a].size() > words[b].size();
        }
        return ListBoxOrder(words[a], words[b]);
    });
    if (query.options.limit != 0 && made.size() > query.options.limit) {
        made.resize(query.options.limit);
    }
    return made;
}
