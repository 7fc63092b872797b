// letterloom-cli anagram beside Debian's wordplay (-savi: single words and repeated words
// allowed, vowelless words kept, as letterloom-cli has them) and an, whole processes over the
// same words: the default dictionary and SCOWL's largest list, with A and I added as words for
// the peers. Each iteration runs the three one after the other, so that they share the
// machine's mood; the time reported is letterloom-cli's, the peers' medians and the ratios are
// counters. Before timing, each tool's results are compared as multisets of words (the peers'
// results with two single-letter words have no counterpart: a lone letter comes only last).

#include "peer_word_lists.h"
#include "whole_process.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const kPhrases[] = {
    "ANAGRAMSOLVER",     "CROSSWORDPUZZLE", "QUIZMASTERPUZZLE",
    "JUKEBOXCROSSWORDS", "PUZZLEHUNTERS",   "DICTIONARYWORDS",
};
constexpr const char* kWordplay = "/usr/games/wordplay";
constexpr const char* kAn = "/usr/games/an";
// an takes minutes on the phrases with millions of results; past this it is left out.
constexpr double kAnLimitSeconds = 120;

// The peers' lists hold A and I as words, sorted.
PeerWordLists ListsFor(const std::string& name, const std::string& dictionary) {
    return DumpForPeers(name, dictionary, "{ cat; printf 'A\\nI\\n'; } | LC_ALL=C sort -u");
}

const PeerWordLists& AnagramLists(std::int64_t which) {
    static const PeerWordLists lists[] = {
        ListsFor("default", LETTERLOOM_DEFAULT_DICTIONARY),
        ListsFor("scowl95",
                 BuildScratchDictionary("scowl95", "--scowl /usr/share/dict/scowl --size 95")),
    };
    return lists[which];
}

// A multiset of results, each reduced to its words in order: a sum of hashes, and a count.
struct Multiset {
    std::uint64_t sum = 0;
    std::uint64_t count = 0;
    std::vector<std::string_view> words;
    void Add(std::string_view line) {
        words.clear();
        std::size_t singles = 0;
        while (!line.empty()) {
            const std::size_t space = line.find(' ');
            const std::string_view word = line.substr(0, space);
            line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
            if (!word.empty()) {
                words.push_back(word);
                singles += word.size() == 1 ? 1 : 0;
            }
        }
        if (singles > 1) {
            return;
        }
        std::sort(words.begin(), words.end());
        std::uint64_t hash = 14695981039346656037ULL;
        for (const std::string_view word : words) {
            for (const char c : word) {
                hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
            }
            hash = (hash ^ ' ') * 1099511628211ULL;
        }
        sum += hash * 0x9E3779B97F4A7C15ULL + (hash >> 17);
        ++count;
    }
    bool operator==(const Multiset& other) const {
        return sum == other.sum && count == other.count;
    }
};

void BM_AnagramPeers(benchmark::State& state) {
    const std::string phrase = kPhrases[state.range(0)];
    const PeerWordLists& lists = AnagramLists(state.range(1));
    const std::string ours =
        std::string(LETTERLOOM_CLI) + " anagram " + phrase + " --dict " + lists.dictionary;
    const std::string wordplay = std::string(kWordplay) + " -savi " + phrase + " -f " + lists.text;
    const std::string an = std::string(kAn) + " -d " + lists.text + " " + phrase;
    if (::access(kWordplay, X_OK) != 0 || ::access(kAn, X_OK) != 0) {
        state.SkipWithError("wordplay or an is not installed");
        return;
    }

    Multiset ourResults;
    Multiset wordplayResults;
    Multiset anResults;
    RunProcess(ours, [&](std::string_view line) { ourResults.Add(line); });
    RunProcess(wordplay, [&](std::string_view line) { wordplayResults.Add(line); });
    const bool anFinishes =
        RunProcess(
            an, [&](std::string_view line) { anResults.Add(line); }, kAnLimitSeconds)
            .exited;

    std::vector<double> ourTimes;
    std::vector<double> wordplayTimes;
    std::vector<double> anTimes;
    long peakKilobytes = 0;
    for (auto _ : state) {
        const ProcessRun run = RunProcess(ours);
        ourTimes.push_back(run.seconds);
        peakKilobytes = std::max(peakKilobytes, run.peakKilobytes);
        wordplayTimes.push_back(RunProcess(wordplay).seconds);
        if (anFinishes) {
            anTimes.push_back(RunProcess(an).seconds);
        }
        state.SetIterationTime(run.seconds);
    }
    state.SetLabel(phrase + " " + lists.name);
    state.counters["results"] = static_cast<double>(ourResults.count);
    state.counters["same_as_wordplay"] = ourResults == wordplayResults ? 1 : 0;
    state.counters["same_as_an"] = anFinishes ? (ourResults == anResults ? 1 : 0) : -1;
    state.counters["peak_MB"] = static_cast<double>(peakKilobytes) / 1024;
    state.counters["wordplay_s"] = Median(wordplayTimes);
    state.counters["x_wordplay"] = Median(wordplayTimes) / Median(ourTimes);
    state.counters["an_s"] = anFinishes ? Median(anTimes) : -1;
    state.counters["x_an"] = anFinishes ? Median(anTimes) / Median(ourTimes) : -1;
}
BENCHMARK(BM_AnagramPeers)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kPhrases) - 1, 1), {0, 1}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// How soon the first combination reaches a reader that takes one line, as `| head -1` does.
void BM_AnagramFirstLine(benchmark::State& state) {
    const std::string phrase = kPhrases[state.range(0)];
    const std::string ours = std::string(LETTERLOOM_CLI) + " anagram " + phrase + " --dict " +
                             LETTERLOOM_DEFAULT_DICTIONARY;
    for (auto _ : state) {
        state.SetIterationTime(RunProcess(ours, {}, 60, true).firstLine);
    }
    state.SetLabel(phrase);
}
BENCHMARK(BM_AnagramFirstLine)
    ->DenseRange(0, std::size(kPhrases) - 1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
