// The anagram search over the default dictionary: the engine alone, and the whole run through
// the real main dialog from set-up to tear-down.

#include "bench_dialog.h"
#include "search/anagram_search.h"
#include "ui/words_found_dlg.h"

#include <benchmark/benchmark.h>

namespace {

const std::string kPhrases[] = {"CROSSWORDS", "ANAGRAMMING", "PUZZLESOLVER", "CROSSWORDPUZZLE"};

void BM_AnagramEngine(benchmark::State& state) {
    const std::string& letters = kPhrases[state.range(0)];
    std::size_t results = 0;
    for (auto _ : state) {
        results = FindAnagrams(BenchDialog().m_words, letters).size();
    }
    state.SetLabel(letters);
    state.counters["results"] = static_cast<double>(results);
}
BENCHMARK(BM_AnagramEngine)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The engine as the dialog drives it: every word the literal walk would examine accounted for,
// each step a call that does nothing.
void BM_AnagramEngineWithSteps(benchmark::State& state) {
    const std::string& letters = kPhrases[state.range(0)];
    struct Count : WalkSteps {
        std::size_t results = 0;
        std::size_t steps = 0;
        void OnResult(const std::string& /*phrase*/) { ++results; }
        void AfterWord(bool /*topLevel*/, std::size_t /*index*/) { ++steps; }
        void SkipWords(bool /*topLevel*/, std::size_t /*lastIndex*/, std::size_t count) {
            steps += count;
        }
    };
    Count count;
    for (auto _ : state) {
        count = {};
        AnagramWalk walk(BenchDialog().m_words, letters);
        walk.Run(count);
    }
    state.SetLabel(letters);
    state.counters["results"] = static_cast<double>(count.results);
    state.counters["steps"] = static_cast<double>(count.steps);
}
BENCHMARK(BM_AnagramEngineWithSteps)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_AnagramDialogRun(benchmark::State& state) {
    const std::string& letters = kPhrases[state.range(0)];
    BenchDialog().TypeInto(letters);
    for (auto _ : state) {
        state.PauseTiming();
        auto results = std::make_unique<CWordsFoundDlg>();
        state.ResumeTiming();
        BenchDialog().AnagramSearch(letters, results.get());
        state.PauseTiming();
        results.reset();
        state.ResumeTiming();
    }
    state.SetLabel(letters);
}
BENCHMARK(BM_AnagramDialogRun)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
