// Feeds the clue index damage and queries: the first line is the query's words, the rest the
// damage (each three bytes: where, two bytes, and what to flip there) done to an index of a small
// WordNet. Opening and searching it gives answers or a LookupError that calls it damaged; it
// never crashes, hangs or reads past the file.

#include "../wordnet_fixture.h"
#include "lookup/clue_index.h"
#include "scratch_directory.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

struct Fixture {
    std::filesystem::path directory;
    std::string index; // the bytes of a whole index
};

const Fixture& Whole() {
    static const ScratchDirectory scratch("clue-index-fuzz");
    static const Fixture fixture = [] {
        Fixture made{scratch.Path(), {}};
        WriteSmallWordNet(made.directory);
        ClueIndex::Build(made.directory, made.directory / "whole.sqlite");
        std::ifstream in(made.directory / "whole.sqlite", std::ios::binary);
        made.index.assign(std::istreambuf_iterator<char>(in), {});
        return made;
    }();
    return fixture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos || newline > 200) {
        return 0;
    }
    std::vector<std::string> words;
    std::istringstream query{std::string(input.substr(0, newline))};
    for (std::string word; query >> word;) {
        std::string letters;
        for (const char c : word) {
            if (c >= 'a' && c <= 'z') {
                letters += c;
            }
        }
        if (!letters.empty()) {
            words.push_back(letters);
        }
    }
    const Fixture& fixture = Whole();
    std::string damaged = fixture.index;
    const std::string_view damage = input.substr(newline + 1);
    for (std::size_t i = 0; i + 3 <= damage.size(); i += 3) {
        const std::size_t at = (static_cast<unsigned char>(damage[i]) << 8 |
                                static_cast<unsigned char>(damage[i + 1])) %
                               damaged.size();
        damaged[at] = static_cast<char>(damaged[at] ^ damage[i + 2]);
    }
    const std::filesystem::path path = fixture.directory / "damaged.sqlite";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << damaged;
    }
    try {
        ClueIndex index(path);
        (void)index.Search(words, 20);
        (void)index.Search(words, 5, 3, 8, true,
                           [](std::string_view lemma) { return lemma.size() % 2 == 0; });
        for (const std::string& word : words) {
            (void)index.PhrasesSpelt(word);
            (void)index.PhrasesWith(word);
            (void)index.IsTaxon(word);
        }
    } catch (const LookupError&) {
        // Damage found and said: the sound answer.
    }
    return 0;
}
