// Feeds arbitrary word lists, patterns and damage to the record index: the first line is a
// pattern, the second the damage, the rest the words. The file is written as dict build writes
// it, index and all. find's walk over it must give the words of the walk over the same records
// without the index. Damage to the index (each three bytes of the second line: where, and what to
// flip there) is caught by its checksum, so the answers stay the same; damage sealed with a
// checksum that agrees (a second line starting with S) may be reported, but must not crash.

#include "base/exceptions.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/record_index.h"
#include "dictionary/word_list_text.h"
#include "search/record_finder.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// The words the finder gives, or none when it reports the file as damaged.
std::optional<std::vector<std::string>> Find(std::string_view bytes, const QueryPattern& pattern) {
    struct Collect : ResultSteps {
        std::vector<std::string> words;
        void OnResult(std::string_view word) { words.emplace_back(word); }
    };
    Collect collect;
    try {
        RecordFinder finder(bytes, pattern);
        (void)finder.Run(collect);
    } catch (const CException&) {
        return std::nullopt;
    }
    return std::move(collect.words);
}

void Store(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WordList lines;
    AppendWordListLines({reinterpret_cast<const char*>(data), size}, lines);
    if (lines.size() < 3 || lines.size() > 3000) {
        return 0;
    }
    std::optional<QueryPattern> pattern;
    try {
        pattern = QueryPattern::Parse(lines[0]);
    } catch (const PatternError&) {
        return 0;
    }
    if (pattern->WordCount() != 1) {
        return 0;
    }
    const std::string damage = lines[1];
    const WordList words(lines.begin() + 2, lines.end());
    const std::string plain = EncodeWordList(words);
    std::string file = plain + EncodeRecordIndex(plain);

    const std::optional<std::vector<std::string>> expected = Find(plain, *pattern);
    if (Find(file, *pattern) != expected) {
        std::abort();
    }
    if (damage.size() < 3) {
        return 0;
    }
    const bool sealed = damage[0] == 'S';
    const std::size_t indexStart = plain.size();
    const std::size_t indexSize = file.size() - indexStart;
    for (std::size_t i = sealed ? 1 : 0; i + 2 < damage.size(); i += 3) {
        const std::size_t at = (static_cast<unsigned char>(damage[i]) << 8U |
                                static_cast<unsigned char>(damage[i + 1])) %
                               indexSize;
        file[indexStart + at] = static_cast<char>(file[indexStart + at] ^ damage[i + 2]);
    }
    if (sealed && indexSize >= kRecordIndexFooterSize) {
        const std::size_t sum = file.size() - kRecordIndexFooterSize + 8;
        Store(file, sum,
              BlockChecksum(std::string_view(file).substr(indexStart, sum - indexStart)));
    }
    const std::optional<std::vector<std::string>> damaged = Find(file, *pattern);
    if (!sealed && damaged != expected) {
        std::abort();
    }
    return 0;
}
