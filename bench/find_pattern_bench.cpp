// letterloom-cli find with the command line's patterns, against grep -xE over the same lines as
// text (words and phrases): both as whole processes, on the default dictionary, half a million
// words and two million. And the pattern engine alone over the list in memory.

#include "dictionary/dictionary_file.h"
#include "peer_word_lists.h"
#include "search/query_pattern.h"
#include "whole_process.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct PatternPair {
    const char* pattern;    // letterloom-cli's
    const char* expression; // the same for grep -E
};

// A phrase fits by its letters, its spaces passed over: grep's expressions let a space stand
// between any two letters, and a star's run hold spaces.
constexpr PatternPair kPatterns[] = {
    {"C?T", "C ?[A-Z] ?T"},
    {"C*T", "C[A-Z ]*T"},
    {"#@#@#@#", "[B-DF-HJ-NP-TV-Z] ?[AEIOU] ?[B-DF-HJ-NP-TV-Z] ?[AEIOU] ?[B-DF-HJ-NP-TV-Z] ?"
                "[AEIOU] ?[B-DF-HJ-NP-TV-Z]"},
    {"*Q*Z*", "[A-Z ]*Q[A-Z ]*Z[A-Z ]*"},
    {"S*ING", "S[A-Z ]*I ?N ?G"},
};

const WordList& DefaultWords() {
    static const WordList words = [] {
        WordList list;
        ReadDictionaryFile(LETTERLOOM_DEFAULT_DICTIONARY, list, nullptr, DictionaryAccess::Shared);
        return list;
    }();
    return words;
}

// The dictionary beside every line find can list from it, words and phrases: what `find *`
// prints.
PeerWordLists EveryLine(const std::string& name, const std::string& dictionary) {
    PeerWordLists lists{name, dictionary, ScratchFile(name + ".txt")};
    RunProcess(std::string(LETTERLOOM_CLI) + " find '*' --dict " + dictionary + " > " + lists.text);
    return lists;
}

// The scratch dictionary of SCOWL's largest lists with names and variants: half a million words.
const std::string& LargestScowl() {
    static const std::string dictionary = BuildScratchDictionary(
        "find-scowl95-names-variants", "--scowl /usr/share/dict/scowl --size 95 --names-size 95"
                                       " --variants 3");
    return dictionary;
}

// Two and a third million words made from those: each as it is, with S, ING or ED after it and
// with RE before it.
std::string TwoMillionWords() {
    const std::string words = ScratchFile("find-two-million-words.txt");
    RunProcess(std::string(LETTERLOOM_CLI) + " dict dump " + LargestScowl() +
               " | awk '{print; print $0 \"S\"; print $0 \"ING\"; print $0 \"ED\";"
               " print \"RE\" $0}' | LC_ALL=C sort -u > " +
               words);
    std::string dictionary = ScratchFile("find-two-million.bdc");
    RunProcess(std::string(LETTERLOOM_CLI) + " dict build " + words + " -o " + dictionary);
    return dictionary;
}

// The default dictionary, half a million words and over two million.
const PeerWordLists& FindLists(std::int64_t which) {
    static const PeerWordLists lists[] = {
        EveryLine("find-default", LETTERLOOM_DEFAULT_DICTIONARY),
        EveryLine("find-scowl95-names-variants", LargestScowl()),
        EveryLine("find-two-million", TwoMillionWords()),
    };
    return lists[which];
}

// letterloom-cli find and grep -xE run one after the other in each iteration, with no shell
// before either (its start-up would be most of a short search's time), so that they share
// the machine's mood; the time reported is letterloom-cli's, grep's median and the ratio are
// counters, of the wall time and of the CPU time (user and system) each took. Their outputs are
// compared as line counts first (phrases, lines with a space, counted apart too). Both write into
// a pipe, read as it comes, in the timed runs too: GNU grep writing to /dev/null stops at its
// first match. The words are capitals A-Z, as bytes.
void BM_FindBesideGrep(benchmark::State& state) {
    // grep at its quickest: in a UTF-8 locale its character classes cost it several times over.
    ::setenv("LC_ALL", "C", 1);
    const PatternPair& pair = kPatterns[state.range(0)];
    const PeerWordLists& lists = FindLists(state.range(1));
    const std::vector<std::string> ours = {LETTERLOOM_CLI, "find", pair.pattern, "--dict",
                                           lists.dictionary};
    const std::vector<std::string> grep = {"grep", "-xE", pair.expression, lists.text};
    std::size_t ourLines = 0;
    std::size_t ourPhrases = 0;
    std::size_t grepLines = 0;
    RunArguments(ours, [&](std::string_view line) {
        ++ourLines;
        ourPhrases += line.find(' ') == std::string_view::npos ? 0 : 1;
    });
    RunArguments(grep, [&](std::string_view) { ++grepLines; });

    const auto readLine = [](std::string_view) {};
    std::vector<double> ourTimes;
    std::vector<double> grepTimes;
    std::vector<double> ourCpu;
    std::vector<double> grepCpu;
    for (auto _ : state) {
        const ProcessRun our = RunArguments(ours, readLine);
        const ProcessRun theirs = RunArguments(grep, readLine);
        ourTimes.push_back(our.seconds);
        grepTimes.push_back(theirs.seconds);
        ourCpu.push_back(our.cpuSeconds);
        grepCpu.push_back(theirs.cpuSeconds);
        state.SetIterationTime(our.seconds);
    }
    state.SetLabel(std::string(pair.pattern) + " " + lists.name);
    state.counters["answers"] = static_cast<double>(ourLines);
    state.counters["phrases"] = static_cast<double>(ourPhrases);
    state.counters["same_as_grep"] = ourLines == grepLines ? 1 : 0;
    state.counters["grep_ms"] = Median(grepTimes) * 1000;
    state.counters["ours_ms"] = Median(ourTimes) * 1000;
    state.counters["x_grep"] = Median(ourTimes) / Median(grepTimes);
    state.counters["grep_cpu_ms"] = Median(grepCpu) * 1000;
    state.counters["ours_cpu_ms"] = Median(ourCpu) * 1000;
    state.counters["cpu_x_grep"] = Median(grepCpu) > 0 ? Median(ourCpu) / Median(grepCpu) : 0;
}
BENCHMARK(BM_FindBesideGrep)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kPatterns) - 1, 1), {0, 1, 2}})
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

// A two-word enumeration with letters to hold, whole process.
void BM_CliFindTwoWords(benchmark::State& state) {
    const std::string ours = std::string(LETTERLOOM_CLI) + " find --enum 4,5 --with QZ --dict " +
                             LETTERLOOM_DEFAULT_DICTIONARY;
    for (auto _ : state) {
        state.SetIterationTime(RunProcess(ours).seconds);
    }
}
BENCHMARK(BM_CliFindTwoWords)->UseManualTime()->Unit(benchmark::kMillisecond);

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
