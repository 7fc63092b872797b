// The word finder over the default dictionary: the matching engine alone, and the whole run
// through the real main dialog, from reading the boxes to the run's tear-down, with every
// per-word step of the run.

#include "bench_dialog.h"
#include "search/word_finder.h"
#include "ui/words_found_dlg.h"

#include <benchmark/benchmark.h>

namespace {

const std::string kPatterns[] = {"C T", "        "};

void BM_WordFinderEngine(benchmark::State& state) {
    const QueryPattern pattern = QueryPattern::FromLetterBoxes(kPatterns[state.range(0)]);
    // Each match is copied, as the results dialog copies it; the list keeps its storage from one
    // run to the next, so that the figure is the matching's, not the memory system's.
    struct Collect : WalkSteps {
        CStringArray& matches;
        explicit Collect(CStringArray& sink) : matches(sink) {}
        void OnResult(const CString& word) { matches.push_back(word); }
    };
    CStringArray matches;
    for (auto _ : state) {
        matches.clear();
        const CStringArray& words = BenchDialog().m_words;
        Collect collect(matches);
        FindMatchingWords(words, pattern, collect);
        benchmark::DoNotOptimize(matches.data());
    }
    state.counters["matches"] = static_cast<double>(matches.size());
    state.counters["words_per_second"] =
        benchmark::Counter(static_cast<double>(BenchDialog().m_words.size() * state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WordFinderEngine)->ArgName("pattern")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WordFinderDialogRun(benchmark::State& state) {
    BenchDialog().TypeInto(kPatterns[state.range(0)]);
    for (auto _ : state) {
        // The results dialog's own cost is measured on its own.
        state.PauseTiming();
        auto results = std::make_unique<CWordsFoundDlg>();
        state.ResumeTiming();
        BenchDialog().RunWordFinder(*results);
        state.PauseTiming();
        results.reset();
        state.ResumeTiming();
    }
    state.counters["words_per_second"] =
        benchmark::Counter(static_cast<double>(BenchDialog().m_words.size() * state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WordFinderDialogRun)
    ->ArgName("pattern")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
