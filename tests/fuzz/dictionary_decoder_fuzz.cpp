// Feeds arbitrary bytes to the dictionary decoder: it must return a list or throw one of the
// framework's exceptions, never crash, hang or take more storage than the input can describe.

#include "base/exceptions.h"
#include "dictionary/dictionary_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryByteSource source({reinterpret_cast<const char*>(data), size});
    WordList words;
    bool decoded = true;
    try {
        DecodeWordList(source, words);
    } catch (const CException& failure) {
        decoded = false;
        if (failure.GetErrorMessage().empty()) {
            std::abort();
        }
    }
    // The in-place decoding of a whole file agrees: the same words, or a failure as well.
    WordImage image;
    image.read.reset(new char[size]);
    std::memcpy(image.read.get(), data, size);
    image.size = size;
    bool imaged = true;
    try {
        DecodeWordImage(image);
    } catch (const CException&) {
        imaged = false;
    }
    if (imaged != decoded || (decoded && !std::equal(words.begin(), words.end(),
                                                     image.words.begin(), image.words.end()))) {
        std::abort();
    }
    std::size_t held = 0;
    for (const std::string& word : words) {
        held += word.size();
    }
    // Every word record, and every byte of a word, comes from a byte of the input.
    if (words.size() > size || held > size) {
        std::abort();
    }
    return 0;
}
