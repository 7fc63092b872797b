// Opening the results dialog over a very long list of results, and closing it.

#include "framework/win_app.h"
#include "ui/words_found_dlg.h"

#include <QTimer>
#include <benchmark/benchmark.h>
#include <random>

namespace {

CStringArray MakeResults(std::size_t count) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> letter('A', 'Z');
    CStringArray results(count);
    for (CString& result : results) {
        // Anagram-like results: a few words, each followed by a space.
        for (int word = 0; word < 3; ++word) {
            for (int i = 0; i < 4; ++i) {
                result += static_cast<char>(letter(random));
            }
            result += ' ';
        }
    }
    return results;
}

void BM_OpenResultsDialog(benchmark::State& state) {
    const CStringArray results = MakeResults(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        CWordsFoundDlg dialog;
        for (const CString& result : results) {
            dialog.AddWord(result);
        }
        state.ResumeTiming();
        // Closed as soon as its window is up and painted.
        QTimer::singleShot(0, [&dialog] { dialog.EndDialog(IDOK); });
        dialog.DoModal();
    }
    state.counters["results"] = static_cast<double>(results.size());
}
BENCHMARK(BM_OpenResultsDialog)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
