// Feeds arbitrary WordNet files to the look-ups: the first line is the query, then index.noun up
// to a form feed, then data.noun. A look-up gives its answers or says the files are damaged: it
// never crashes, hangs or grows without bound.

#include "lookup/thesaurus.h"
#include "lookup/wordnet_database.h"
#include "scratch_directory.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

const std::filesystem::path& Directory() {
    static const ScratchDirectory scratch("wordnet-fuzz");
    static const bool filled = [] {
        // The other parts of speech, empty.
        for (const char* part : {"verb", "adj", "adv"}) {
            for (const char* kind : {"index.", "data."}) {
                const std::ofstream empty(scratch.Path() / (std::string(kind) + part));
            }
        }
        return true;
    }();
    (void)filled;
    return scratch.Path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) {
        return 0;
    }
    const std::string_view query = input.substr(0, newline);
    const std::string_view files = input.substr(newline + 1);
    const std::size_t feed = files.find('\f');
    const std::string_view index = files.substr(0, feed);
    const std::string_view dataFile =
        feed == std::string_view::npos ? std::string_view() : files.substr(feed + 1);
    std::ofstream(Directory() / "index.noun", std::ios::binary | std::ios::trunc) << index;
    std::ofstream(Directory() / "data.noun", std::ios::binary | std::ios::trunc) << dataFile;

    Thesaurus thesaurus(Directory());
    try {
        (void)thesaurus.Define(query);
        (void)thesaurus.Related(query);
    } catch (const LookupError&) {
    }
    return 0;
}
