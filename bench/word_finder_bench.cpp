// The word finder over the default dictionary: the matching engine alone, and the whole run
// through the real main dialog (offscreen), from List Words to the run's tear-down, with every
// per-word step of the run.

#include "app/solver_app.h"
#include "framework/win_app.h"
#include "res/resource.h"
#include "search/word_finder.h"
#include "ui/solver_dlg.h"
#include "ui/words_found_dlg.h"

#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

struct Pattern {
    const char* name;
    const char* boxes; // a space is a blank box
};
constexpr Pattern kPatterns[] = {{"C_T", "C T"}, {"eight_blanks", "        "}};

// The main dialog, open, with its run members reachable by the benchmarks.
class BenchSolverDlg : public CSolverDlg {
public:
    using CSolverDlg::m_words;
    using CSolverDlg::RunWordFinder;

    void TypeInto(const char* boxes) {
        const std::string letters(boxes);
        GetDlgItem(IDC_LETTER_COUNT)->SetWindowText(std::to_string(letters.size()));
        UpdateData(TRUE);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            GetDlgItem(IDC_LETTER1 + static_cast<int>(i))
                ->SetWindowText(std::string(1, letters[i]));
        }
    }
};

BenchSolverDlg* g_dialog = nullptr;

void BM_WordFinderEngine(benchmark::State& state, const Pattern& pattern) {
    const WordPattern wordPattern{std::string(pattern.boxes)};
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = FindMatchingWords(g_dialog->m_words, wordPattern).size();
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.counters["words_per_second"] =
        benchmark::Counter(static_cast<double>(g_dialog->m_words.size() * state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_WordFinderDialogRun(benchmark::State& state, const Pattern& pattern) {
    g_dialog->TypeInto(pattern.boxes);
    for (auto _ : state) {
        // The results dialog's own cost is measured on its own.
        state.PauseTiming();
        auto results = std::make_unique<CWordsFoundDlg>();
        state.ResumeTiming();
        g_dialog->RunWordFinder(*results);
        state.PauseTiming();
        results.reset();
        state.ResumeTiming();
    }
    state.counters["words_per_second"] =
        benchmark::Counter(static_cast<double>(g_dialog->m_words.size() * state.iterations()),
                           benchmark::Counter::kIsRate);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    FrameworkApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const Pattern& pattern : kPatterns) {
        benchmark::RegisterBenchmark((std::string("BM_WordFinderEngine/") + pattern.name).c_str(),
                                     BM_WordFinderEngine, pattern)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            (std::string("BM_WordFinderDialogRun/") + pattern.name).c_str(), BM_WordFinderDialogRun,
            pattern)
            ->Unit(benchmark::kMillisecond);
    }
    BenchSolverDlg dialog;
    theApp.m_pMainWnd = &dialog;
    g_dialog = &dialog;
    QTimer::singleShot(0, [&dialog] {
        benchmark::RunSpecifiedBenchmarks();
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    benchmark::Shutdown();
    return 0;
}
