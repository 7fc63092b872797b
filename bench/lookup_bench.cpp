// Look-ups in WordNet: definitions and related words of a word, warm (the database mapped by an
// earlier look-up) and from a fresh start; solving clues, warm and a batch of them on standard
// input; and letterloom-cli synonyms as a whole process, a word and a clue.

#include "lookup/clue_dictionary.h"
#include "lookup/clue_solver.h"
#include "lookup/thesaurus.h"
#include "whole_process.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// Definition clues of the kinds solvers meet, with the answer's length: a WordNet entry, a
// phrase, a plural, a past form, a definition to be found by its words.
constexpr std::pair<const char*, const char*> kClues[] = {
    {"Seed covering", "...."},
    {"Fish", "...."},
    {"Kilns", "....."},
    {"Card game", "......."},
    {"Jousters' needs", "......"},
    {"Glimpsed", "...."},
    {"Descended", "...."},
    {"River", "...."},
    {"Hoar frost", "...."},
    {"Flesh-eating mammal", "........."},
};

std::filesystem::path ClueIndexPath() {
    return std::filesystem::path(LETTERLOOM_CLI).parent_path() / "letterloom-clues.sqlite";
}

// One clue after another in a warm solver: the time a clue costs.
void BM_ClueWarm(benchmark::State& state) {
    const auto& [clue, pattern] = kClues[state.range(0)];
    state.SetLabel(clue);
    ClueSolver solver(kWordNet, ClueIndexPath());
    const QueryPattern parsed = QueryPattern::Parse(pattern);
    (void)solver.ClueOnly(clue, &parsed, {}, 10);
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver.ClueOnly(clue, &parsed, {}, 10));
    }
}
BENCHMARK(BM_ClueWarm)->DenseRange(0, std::size(kClues) - 1)->Unit(benchmark::kMillisecond);

// A batch of clues on standard input, as a script sends them: the time per clue, and (against
// the target of 20 ms) the median over the batches.
void BM_ClueBatch(benchmark::State& state) {
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / "letterloom-bench-clues.txt";
    {
        std::ofstream out(input);
        for (int round = 0; round < 5; ++round) {
            for (const auto& [clue, pattern] : kClues) {
                out << clue << '\n';
            }
        }
    }
    const std::size_t clues = 5 * std::size(kClues);
    const std::string command = std::string(LETTERLOOM_CLI) + " synonyms -n 10 < " + input.string();
    std::vector<double> perClue;
    for (auto _ : state) {
        const ProcessRun run = RunProcess(command);
        perClue.push_back(run.seconds * 1000 / static_cast<double>(clues));
        state.SetIterationTime(run.seconds);
    }
    std::sort(perClue.begin(), perClue.end());
    state.counters["ms_per_clue"] = perClue.empty() ? 0 : perClue[perClue.size() / 2];
    std::filesystem::remove(input);
}
BENCHMARK(BM_ClueBatch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A whole process for one clue, as a solver types it in a terminal.
void BM_ClueProcess(benchmark::State& state) {
    const std::string command =
        std::string(LETTERLOOM_CLI) + " synonyms 'Seed covering' --pattern '....' -n 10 >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) == -1) {
            state.SkipWithError("cannot run letterloom-cli");
            return;
        }
    }
}
BENCHMARK(BM_ClueProcess)->Unit(benchmark::kMillisecond);

// solve's clues, written for the benchmark: a definition with every other letter known, and
// cryptic clues with their enumeration, an anagram and a hidden word among them.
constexpr std::pair<const char*, const char*> kSolveClues[] = {
    {"Wading bird", "C.A.E"},
    {"Seed covering", "A.I."},
    {"Cultivate", "T.L."},
    {"Silent listen, rearranged", "S.L.N.(6)"},
    {"Dormitory gets dirty room", "D.R.I.O.Y(9)"},
    {"Some camel kinder than a relative", "K.N(3)"},
    {"Card game for an old maid", "(3,4)"},
    {"Sly look", "L..R"},
    {"Parlor game", "T.E.T.Q.E.T.O.S"},
};

// A batch of clues on standard input to solve, as a script sends them: the time per clue.
void BM_SolveBatch(benchmark::State& state) {
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / "letterloom-bench-solve.txt";
    {
        std::ofstream out(input);
        for (int round = 0; round < 5; ++round) {
            for (const auto& [clue, pattern] : kSolveClues) {
                out << pattern << '\t' << clue << '\n';
            }
        }
    }
    const std::size_t clues = 5 * std::size(kSolveClues);
    const std::string command =
        std::string(LETTERLOOM_CLI) + " solve - -n 10 >/dev/null < " + input.string();
    std::vector<double> perClue;
    for (auto _ : state) {
        const ProcessRun run = RunProcess(command);
        perClue.push_back(run.seconds * 1000 / static_cast<double>(clues));
        state.SetIterationTime(run.seconds);
    }
    std::sort(perClue.begin(), perClue.end());
    state.counters["ms_per_clue"] = perClue.empty() ? 0 : perClue[perClue.size() / 2];
    std::filesystem::remove(input);
}
BENCHMARK(BM_SolveBatch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The words a run of letters may be cut into (an American grid's phrase), the dictionary open:
// letters known every other place, and the length alone.
void BM_CutEntries(benchmark::State& state) {
    constexpr const char* kRuns[] = {"T.E.T.Q.E.T.O.S", "A.A.A.", "........"};
    const char* run = kRuns[state.range(0)];
    state.SetLabel(run);
    ClueDictionary dictionary;
    if (!dictionary.Open(LETTERLOOM_DEFAULT_DICTIONARY)) {
        state.SkipWithError("the default dictionary is missing");
        return;
    }
    const QueryPattern pattern = QueryPattern::Parse(run);
    const WordCuts& cuts = dictionary.Cuts(); // grouped once, as solve does
    for (auto _ : state) {
        benchmark::DoNotOptimize(cuts.Entries(pattern, 40));
    }
}
BENCHMARK(BM_CutEntries)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A whole solve process for one cryptic clue.
void BM_SolveProcess(benchmark::State& state) {
    const std::string command = std::string(LETTERLOOM_CLI) +
                                " solve 'Silent listen, rearranged' --pattern 'S.L.N.(6)' -n 10 "
                                ">/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) == -1) {
            state.SkipWithError("cannot run letterloom-cli");
            return;
        }
    }
}
BENCHMARK(BM_SolveProcess)->Unit(benchmark::kMillisecond);

} // namespace
