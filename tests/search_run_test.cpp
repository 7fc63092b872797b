// A watched run's steps, batched: whenever the view may be seen (a message about to be
// dispatched) and at the end, it shows exactly what reporting each word and result at once would
// have shown; Cancel stops the walk at the next word.

#include "search/query_pattern.h"
#include "search/search_run.h"
#include "search/word_finder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A view that dispatches a message before the words given, and remembers what it showed then.
struct RecordingView {
    std::vector<std::size_t> messagesBefore; // word numbers, in order
    bool cancelAtMessage = false;

    std::size_t word = 0;
    int hits = 0;
    int progress = -1;
    std::size_t activity = 0;
    bool cancelled = false;
    struct Seen {
        std::size_t word;
        int hits;
        int progress;
        std::size_t activity;
    };
    std::vector<Seen> seen;

    template <typename BeforeDispatch> bool WordBoundary(BeforeDispatch&& beforeDispatch) {
        if (std::find(messagesBefore.begin(), messagesBefore.end(), word) != messagesBefore.end()) {
            beforeDispatch();
            seen.push_back({word, hits, progress, activity});
            cancelled = cancelled || cancelAtMessage;
        }
        ++word;
        return !cancelled;
    }
    void HitStep(int count) { hits += count; }
    void ProgressStep(int index) { progress = index; }
    void AdvanceActivity(std::size_t words) { activity += words; }
    [[nodiscard]] bool CancelRequested() const { return cancelled; }
};

struct Collected {
    std::vector<std::string> words;
    void AddWord(const std::string& word) { words.push_back(word); }
};

// 1,000 words, every third a match of C?T.
WordList Words() {
    WordList words;
    for (int i = 0; i < 1000; ++i) {
        words.push_back(i % 3 == 0 ? "CAT" : "DOG");
    }
    return words;
}

TEST(SearchRun, TheViewShowsEveryStepWheneverItMayBeSeen) {
    const WordList words = Words();
    RecordingView view;
    view.messagesBefore = {0, 1, 7, 300, 999};
    Collected results;
    SearchRun<RecordingView, Collected> run(view, results);
    FindMatchingWords(words, QueryPattern::Parse("C?T"), run);
    run.ReportPending();

    ASSERT_EQ(view.seen.size(), 5U);
    for (const RecordingView::Seen& seen : view.seen) {
        // Before word n: the n words before it examined, their matches counted.
        EXPECT_EQ(seen.activity, seen.word) << seen.word;
        EXPECT_EQ(seen.hits, static_cast<int>((seen.word + 2) / 3)) << seen.word;
        EXPECT_EQ(seen.progress, seen.word == 0 ? -1 : static_cast<int>(seen.word) - 1);
    }
    EXPECT_EQ(results.words.size(), 334U);
    EXPECT_EQ(view.hits, 334);
    EXPECT_EQ(view.activity, 1000U);
    EXPECT_EQ(view.progress, 999);
}

TEST(SearchRun, CancelStopsTheWalkBeforeTheNextWord) {
    const WordList words = Words();
    RecordingView view;
    view.messagesBefore = {300};
    view.cancelAtMessage = true;
    Collected results;
    SearchRun<RecordingView, Collected> run(view, results);
    FindMatchingWords(words, QueryPattern::Parse("C?T"), run);
    run.ReportPending();

    EXPECT_TRUE(run.Stopped());
    EXPECT_EQ(results.words.size(), 100U);
    EXPECT_EQ(view.hits, 100);
    EXPECT_EQ(view.activity, 300U);
    EXPECT_EQ(view.progress, 299);
}

} // namespace
