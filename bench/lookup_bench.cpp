// Look-ups in WordNet: definitions and related words of a word, warm (the database mapped by an
// earlier look-up) and from a fresh start, and letterloom-cli synonyms as a whole process.

#include "lookup/thesaurus.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kWordNet = "/usr/share/wordnet";
constexpr const char* kWords[] = {"feline", "puzzled", "national capital", "run"};

void BM_LookUpWarm(benchmark::State& state) {
    const char* word = kWords[state.range(0)];
    state.SetLabel(word);
    Thesaurus thesaurus(kWordNet);
    (void)thesaurus.Related(word);
    for (auto _ : state) {
        benchmark::DoNotOptimize(thesaurus.Define(word));
        benchmark::DoNotOptimize(thesaurus.Related(word));
    }
}
BENCHMARK(BM_LookUpWarm)->DenseRange(0, std::size(kWords) - 1)->Unit(benchmark::kMillisecond);

void BM_LookUpCold(benchmark::State& state) {
    for (auto _ : state) {
        Thesaurus thesaurus(kWordNet);
        benchmark::DoNotOptimize(thesaurus.Related("feline"));
    }
}
BENCHMARK(BM_LookUpCold)->Unit(benchmark::kMillisecond);

void BM_SynonymsProcess(benchmark::State& state) {
    const std::string command =
        std::string(LETTERLOOM_CLI) + " synonyms feline --pattern 'C?T' >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) == -1) {
            state.SkipWithError("cannot run letterloom-cli");
            return;
        }
    }
}
BENCHMARK(BM_SynonymsProcess)->Unit(benchmark::kMillisecond);

} // namespace
