// Feeds arbitrary text to what dict build does with a word list: read its lines, filter them as
// the default dictionary is filtered, encode them. Whatever comes out must read back unchanged
// and hold only what the filter lets through.

#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/word_list_filter.h"
#include "dictionary/word_list_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WordList lines;
    AppendWordListLines({reinterpret_cast<const char*>(data), size}, lines);
    const WordList words = FilterWordList(lines, kCrosswordFilter);
    const std::string bytes = EncodeWordList(words);
    MemoryByteSource source(bytes);
    WordList decoded;
    DecodeWordList(source, decoded);
    if (decoded != words || !std::is_sorted(words.begin(), words.end()) ||
        std::adjacent_find(words.begin(), words.end()) != words.end()) {
        std::abort();
    }
    for (const std::string& word : words) {
        if (word.size() < 2 ||
            !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            std::abort();
        }
    }
    return 0;
}
