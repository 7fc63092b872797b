// Loading the default dictionary from disk into the word list; and a dictionary of 1.4 million
// words into a new list each time, as the program's start does.

#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_writer.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

// Bytes the list holds: its array of strings plus each string's own storage beyond it.
std::size_t BytesHeld(const WordList& words) {
    // This counts every slot the array has reserved, used or not, since capacity can run past
    // size.
    std::size_t bytes = words.capacity() * sizeof(std::string);
    // A default string's capacity is its inline buffer, so words that fit it live inside the
    // string object and are already counted above.
    const std::size_t inlineCapacity = std::string().capacity();
    for (const std::string& word : words) {
        if (word.capacity() > inlineCapacity) {
            // The +1 is the terminating null byte kept beyond the capacity.
            bytes += word.capacity() + 1;
        }
    }
    return bytes;
}

void BM_LoadDefaultDictionary(benchmark::State& state) {
    // One list outlives the loop, so the counters below describe the list left by the last read.
    WordList words;
    for (auto _ : state) {
        if (!ReadDictionaryFile(LETTERLOOM_DEFAULT_DICTIONARY, words, nullptr,
                                DictionaryAccess::Shared)) {
            state.SkipWithError("the default dictionary is missing");
            return;
        }
        benchmark::DoNotOptimize(words.data());
    }
    state.counters["words"] = static_cast<double>(words.size());
    // kIsRate divides by the total time: the words read per iteration, times the iterations.
    state.counters["words_per_second"] = benchmark::Counter(
        static_cast<double>(words.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    state.counters["bytes_per_word"] =
        static_cast<double>(BytesHeld(words)) / static_cast<double>(words.size());
}
BENCHMARK(BM_LoadDefaultDictionary)->Unit(benchmark::kMillisecond);

// 1.4 million words of three to fourteen letters, written once.
const std::string& LargeDictionary() {
    static const std::string path = [] {
        WordList words;
        // This is an xorshift generator from a fixed seed, so each run writes the same words.
        std::uint64_t state = 88172645463325252ULL;
        for (std::size_t i = 0; i < 1'400'000; ++i) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            // The length is 3 plus state mod 12, from 3 to 14: a remainder of 0 gives 3 letters
            // and 11 gives 14.
            std::string word(3 + state % 12, 'A');
            for (std::size_t k = 0; k < word.size(); ++k) {
                // Letter k takes the bits from 4 + 4k upward, mod 26, so the 14th letter starts at
                // bit 56.
                word[k] = static_cast<char>('A' + (state >> (4 + k * 4)) % 26);
            }
            words.push_back(std::move(word));
        }
        // The process id in the name keeps concurrent runs from sharing a file.
        std::string file = "/tmp/letterloom-bench-large-" + std::to_string(::getpid()) + ".bdc";
        std::ofstream(file, std::ios::binary) << EncodeWordList(words);
        return file;
    }();
    // Removal is constructed after path, so it is destroyed first at exit, while path is still
    // valid, and the file is unlinked.
    static const struct Removal {
        ~Removal() { ::unlink(path.c_str()); }
    } removal;
    return path;
}

void BM_LoadLargeDictionaryIntoANewList(benchmark::State& state) {
    std::size_t count = 0;
    for (auto _ : state) {
        auto words = std::make_unique<WordList>();
        if (!ReadDictionaryFile(LargeDictionary(), *words)) {
            state.SkipWithError("cannot read the large dictionary");
            return;
        }
        count = words->size();
        // Freeing 1.4 million strings is kept out of the timed load.
        state.PauseTiming();
        words.reset();
        state.ResumeTiming();
    }
    state.counters["words"] = static_cast<double>(count);
    state.counters["words_per_second"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadLargeDictionaryIntoANewList)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
