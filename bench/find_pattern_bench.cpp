// letterloom-cli find with the command line's patterns, against grep -E over the same words as
// text: both as whole processes, output thrown away, on the default dictionary. And the pattern
// engine alone over the list in memory.

#include "dictionary/dictionary_file.h"
#include "search/query_pattern.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct PatternPair {
    const char* pattern;    // letterloom-cli's
    const char* expression; // the same for grep -E
};

constexpr PatternPair kPatterns[] = {
    {"C?T", "C[A-Z]T"},
    {"C*T", "C[A-Z]*T"},
    {"#@#@#@#", "[B-DF-HJ-NP-TV-Z][AEIOU][B-DF-HJ-NP-TV-Z][AEIOU][B-DF-HJ-NP-TV-Z][AEIOU]"
                "[B-DF-HJ-NP-TV-Z]"},
    {"*Q*Z*", "[A-Z]*Q[A-Z]*Z[A-Z]*"},
};

const WordList& DefaultWords() {
    static const WordList words = [] {
        WordList list;
        ReadDictionaryFile(LETTERLOOM_DEFAULT_DICTIONARY, list);
        return list;
    }();
    return words;
}

// The default dictionary's words as text, one a line, for grep.
const std::string& WordsAsText() {
    static const std::string path = [] {
        std::string file = "/tmp/letterloom-bench-words-" + std::to_string(::getpid()) + ".txt";
        std::ofstream out(file);
        for (const std::string& word : DefaultWords()) {
            out << word << '\n';
        }
        return file;
    }();
    return path;
}

void RunQuietly(benchmark::State& state, const std::string& command) {
    for (auto _ : state) {
        if (std::system((command + " >/dev/null").c_str()) == -1) {
            state.SkipWithError("cannot run the command");
            return;
        }
    }
}

void BM_CliFind(benchmark::State& state) {
    const PatternPair& pair = kPatterns[state.range(0)];
    state.SetLabel(pair.pattern);
    RunQuietly(state, std::string(LETTERLOOM_CLI) + " find '" + pair.pattern + "' --dict " +
                          LETTERLOOM_DEFAULT_DICTIONARY);
}
BENCHMARK(BM_CliFind)->DenseRange(0, std::size(kPatterns) - 1)->Unit(benchmark::kMillisecond);

void BM_GrepE(benchmark::State& state) {
    const PatternPair& pair = kPatterns[state.range(0)];
    state.SetLabel(pair.pattern);
    RunQuietly(state, std::string("grep -xE '") + pair.expression + "' " + WordsAsText());
}
BENCHMARK(BM_GrepE)->DenseRange(0, std::size(kPatterns) - 1)->Unit(benchmark::kMillisecond);

// A two-word enumeration with letters to hold, whole process.
void BM_CliFindTwoWords(benchmark::State& state) {
    RunQuietly(state, std::string(LETTERLOOM_CLI) + " find --enum 4,5 --with QZ --dict " +
                          LETTERLOOM_DEFAULT_DICTIONARY);
}
BENCHMARK(BM_CliFindTwoWords)->Unit(benchmark::kMillisecond);

// The pattern engine alone: one pass over the list in memory.
void BM_QueryPatternPass(benchmark::State& state) {
    const PatternPair& pair = kPatterns[state.range(0)];
    state.SetLabel(pair.pattern);
    const QueryPattern pattern = QueryPattern::Parse(pair.pattern);
    const WordList& words = DefaultWords();
    for (auto _ : state) {
        std::size_t matches = 0;
        for (const std::string& word : words) {
            matches += pattern.MatchesWord(0, word) ? 1 : 0;
        }
        benchmark::DoNotOptimize(matches);
    }
    state.counters["words_per_second"] = benchmark::Counter(
        static_cast<double>(words.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QueryPatternPass)
    ->DenseRange(0, std::size(kPatterns) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
