// Loading the default dictionary from disk into the word list.

#include "dictionary/dictionary_file.h"

#include <benchmark/benchmark.h>

namespace {

// Bytes the list holds: its array of strings plus each string's own storage beyond it.
std::size_t BytesHeld(const WordList& words) {
    std::size_t bytes = words.capacity() * sizeof(std::string);
    const std::size_t inlineCapacity = std::string().capacity();
    for (const std::string& word : words) {
        if (word.capacity() > inlineCapacity) {
            bytes += word.capacity() + 1;
        }
    }
    return bytes;
}

void BM_LoadDefaultDictionary(benchmark::State& state) {
    WordList words;
    for (auto _ : state) {
        if (!ReadDictionaryFile(LETTERLOOM_DEFAULT_DICTIONARY, words)) {
            state.SkipWithError("the default dictionary is missing");
            return;
        }
        benchmark::DoNotOptimize(words.data());
    }
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["words_per_second"] = benchmark::Counter(
        static_cast<double>(words.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    state.counters["bytes_per_word"] =
        static_cast<double>(BytesHeld(words)) / static_cast<double>(words.size());
}
BENCHMARK(BM_LoadDefaultDictionary)->Unit(benchmark::kMillisecond);

} // namespace
