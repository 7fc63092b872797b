#include "search/commonest_answers.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <set>

unsigned WordCost(const WordViews& words, const WordRanks& ranks, std::uint32_t index) {
    return (IsOneLetterWord(words, index) ? kOneLetterWordRank : RankSortKey(ranks, index)) +
           kWordCost;
}

void ForEachAnswerCommonestFirst(
    const QueryPattern& pattern, const WordViews& words, const WordRanks& ranks,
    const std::function<bool(const std::vector<std::uint32_t>&, unsigned)>& emit) {
    if (pattern.WordCount() < 2) {
        return;
    }
    const std::vector<std::vector<std::uint32_t>> choices = PlaceChoices(pattern, words);
    if (choices.empty()) {
        return;
    }
    const std::size_t places = choices.size();
    // Each place's choices (their positions in the dialog's order), cheapest first.
    std::vector<std::vector<std::uint32_t>> cheapest(places);
    for (std::size_t place = 0; place < places; ++place) {
        const std::vector<std::uint32_t>& options = choices[place];
        std::vector<std::uint32_t>& order = cheapest[place];
        order.resize(options.size());
        std::iota(order.begin(), order.end(), 0U);
        std::ranges::stable_sort(order, [&](std::uint32_t a, std::uint32_t b) {
            return WordCost(words, ranks, options[a]) < WordCost(words, ranks, options[b]);
        });
    }
    // A choice: for each place, how far down its cheapest list. The frontier gives the cheapest
    // first, equals in the dialog's order (their positions compared place by place).
    struct Choice {
        unsigned cost;
        std::vector<std::uint32_t> positions; // in the dialog's order, for ties
        std::vector<std::uint32_t> steps;     // in the cheapest lists
    };
    const auto later = [](const Choice& a, const Choice& b) {
        return a.cost != b.cost ? a.cost > b.cost : a.positions > b.positions;
    };
    std::priority_queue<Choice, std::vector<Choice>, decltype(later)> frontier(later);
    std::set<std::vector<std::uint32_t>> queued;
    const auto push = [&](std::vector<std::uint32_t> steps) {
        if (!queued.insert(steps).second) {
            return;
        }
        Choice choice{0, std::vector<std::uint32_t>(places), std::move(steps)};
        for (std::size_t place = 0; place < places; ++place) {
            choice.positions[place] = cheapest[place][choice.steps[place]];
            choice.cost += WordCost(words, ranks, choices[place][choice.positions[place]]);
        }
        frontier.push(std::move(choice));
    };
    push(std::vector<std::uint32_t>(places, 0));
    std::vector<std::uint32_t> answer(places);
    std::string spelt;
    while (!frontier.empty()) {
        const Choice choice = frontier.top();
        frontier.pop();
        // Its successors: one place a step further down its list.
        for (std::size_t place = 0; place < places; ++place) {
            if (choice.steps[place] + 1 < cheapest[place].size()) {
                std::vector<std::uint32_t> next = choice.steps;
                ++next[place];
                push(std::move(next));
            }
        }
        bool listed = false;
        spelt.clear();
        for (std::size_t place = 0; place < places; ++place) {
            answer[place] = choices[place][choice.positions[place]];
            listed = listed || !IsOneLetterWord(words, answer[place]);
            spelt += AnswerWord(words, answer[place]);
        }
        if (listed && pattern.HoldsRequiredLetters(spelt) && !emit(answer, choice.cost)) {
            return;
        }
    }
}
