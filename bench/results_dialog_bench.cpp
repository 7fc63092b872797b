// Opening the results dialog over a very long list of results, and closing it: results in the
// order an anagram search finds them over a sorted list, and the same shuffled, as a search over
// an unsorted list would find them. Also the memory the dialog holds for each result.

#include "framework/win_app.h"
#include "ui/words_found_dlg.h"

#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <random>

namespace {

// Anagram-like results, three words of four or five letters each followed by a space: about 17
// bytes, longer than a string keeps without a heap block of its own.
CStringArray MakeResults(std::size_t count, bool shuffled) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> letter('A', 'Z');
    CStringArray results(count);
    for (CString& result : results) {
        for (int word = 0; word < 3; ++word) {
            for (int i = 0, length = 4 + static_cast<int>(random() % 2); i < length; ++i) {
                result += static_cast<char>(letter(random));
            }
            result += ' ';
        }
    }
    std::sort(results.begin(), results.end());
    if (shuffled) {
        std::shuffle(results.begin(), results.end(), random);
    }
    return results;
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

void BM_OpenResultsDialog(benchmark::State& state) {
    const CStringArray results =
        MakeResults(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    double bytesPerResult = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t heapBefore = HeapInUse();
        CWordsFoundDlg dialog;
        for (const CString& result : results) {
            dialog.AddWord(result);
        }
        state.ResumeTiming();
        // Closed as soon as its window is up and painted, when the heap holds what it shows.
        QTimer::singleShot(0, [&] {
            bytesPerResult =
                static_cast<double>(HeapInUse() - heapBefore) / static_cast<double>(results.size());
            dialog.EndDialog(IDOK);
        });
        dialog.DoModal();
    }
    state.SetLabel(state.range(1) != 0 ? "shuffled" : "in order");
    state.counters["results"] = static_cast<double>(results.size());
    state.counters["bytes_per_result"] = bytesPerResult;
}
BENCHMARK(BM_OpenResultsDialog)
    ->Args({1'000, 0})
    ->Args({1'000'000, 0})
    ->Args({10'000'000, 0})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
