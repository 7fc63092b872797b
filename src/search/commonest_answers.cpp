#include "search/commonest_answers.h"

#include <algorithm>
#include <numeric>
#include <queue>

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
    // A choice: for each place, how far down its cheapest list (its steps, places of them, kept
    // in one store for every choice). The frontier gives the cheapest first, equals in the
    // dialog's order (their positions compared place by place).
    struct Choice {
        unsigned cost;
        std::size_t at; // where its steps start in the store
    };
    std::vector<std::uint32_t> store;
    const auto position = [&](const Choice& choice, std::size_t place) {
        return cheapest[place][store[choice.at + place]];
    };
    const auto later = [&](const Choice& a, const Choice& b) {
        if (a.cost != b.cost) {
            return a.cost > b.cost;
        }
        for (std::size_t place = 0; place < places; ++place) {
            if (position(a, place) != position(b, place)) {
                return position(a, place) > position(b, place);
            }
        }
        return false;
    };
    std::priority_queue<Choice, std::vector<Choice>, decltype(later)> frontier(later);
    // Adds the choice whose steps were just put at the end of the store.
    const auto push = [&]() {
        Choice choice{0, store.size() - places};
        for (std::size_t place = 0; place < places; ++place) {
            choice.cost += WordCost(words, ranks, choices[place][position(choice, place)]);
        }
        frontier.push(choice);
    };
    store.resize(places, 0);
    push();
    std::vector<std::uint32_t> answer(places);
    std::string spelt;
    while (!frontier.empty()) {
        const Choice choice = frontier.top();
        frontier.pop();
        // Its successors: one place a step further down its list, a place no later than its
        // first that has stepped at all, so that each choice is reached from one choice alone
        // (itself with that place a step back, which costs no more and, costing as much, comes
        // first among equals).
        std::size_t last = 0;
        while (last + 1 < places && store[choice.at + last] == 0) {
            ++last;
        }
        for (std::size_t place = 0; place <= last; ++place) {
            if (store[choice.at + place] + 1 < cheapest[place].size()) {
                const std::size_t from = choice.at;
                store.resize(store.size() + places);
                std::copy_n(store.begin() + static_cast<std::ptrdiff_t>(from), places,
                            store.end() - static_cast<std::ptrdiff_t>(places));
                ++store[store.size() - places + place];
                push();
            }
        }
        bool listed = false;
        spelt.clear();
        for (std::size_t place = 0; place < places; ++place) {
            answer[place] = choices[place][position(choice, place)];
            listed = listed || !IsOneLetterWord(words, answer[place]);
            spelt += AnswerWord(words, answer[place]);
        }
        if (listed && pattern.HoldsRequiredLetters(spelt) && !emit(answer, choice.cost)) {
            return;
        }
    }
}
