/*
 * Loads a thesaurus from two files and looks up the synonyms of a word. Open reads both files
 * whole and keeps the bytes. It folds each word in place and records, as offset and count pairs
 * into those bytes, each word's list of meaning numbers and each meaning's list of word numbers.
 * It rejects any number out of range and builds a sorted order of the words. Synonyms folds the
 * entry and binary-searches that order. It then gathers the words of each of the entry's meanings,
 * each word once, leaving out the entry itself.
 */
#include "lookup/aiksaurus.h"

#include "base/whole_file.h"
#include "lookup/wordnet_database.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// Ends every number list in both files. Because a word number is 16 bits, Open refuses a file with
// this many words or more.
constexpr std::uint16_t kEnd = 0xFFFF;

// A word as the thesaurus is searched by it: lower case, a colon a space.
char Folded(char c) {
    // Only ASCII letters are lowered, so "Big:Cat" folds to "big cat".
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c == ':' ? ' ' : c;
}

// Reads a file whole; false when it is not there at all.
bool ReadData(const std::filesystem::path& path, std::string& bytes) {
    // A missing file gives false, so Open yields no thesaurus. A file that is present but not
    // regular throws, and so does one that cannot be read. A dangling symbolic link counts as
    // present, so it throws too.
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing))) {
        return false;
    }
    if (!std::filesystem::is_regular_file(path, missing)) {
        throw LookupError("cannot read " + path.string() + ": not a regular file");
    }
    if (const std::string error = ReadWholeFile(path, bytes); !error.empty()) {
        throw LookupError("cannot read " + path.string() + ": " + error);
    }
    return true;
}

// The words' numbers sorted by word, equal words in their order. The file lists its words
// sorted but for the few that folding moves or makes equal, so they are put in place one by one,
// about a comparison a word; a file far out of order is sorted whole.
std::vector<std::uint16_t> WordOrder(const std::vector<std::string_view>& words) {
    // Insertion sort on strict greater-than, with a budget of one move per word. Once the budget
    // is spent, no more moves are made, and the partial order is then replaced by a stable sort.
    // Example: "b", "a", "c" takes one move and gives the order 1, 0, 2.
    std::vector<std::uint16_t> order(words.size());
    std::size_t moves = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::size_t at = i;
        for (; at > 0 && words[order[at - 1]] > words[i] && moves <= words.size(); --at, ++moves) {
            order[at] = order[at - 1];
        }
        order[at] = static_cast<std::uint16_t>(i);
    }
    if (moves > words.size()) {
        std::iota(order.begin(), order.end(), std::uint16_t{0});
        std::ranges::stable_sort(order, {}, [&](std::uint16_t i) { return words[i]; });
    }
    return order;
}

} // namespace

// A big-endian 16-bit number. The caller must ensure that at + 1 is inside the bytes.
std::uint16_t AiksaurusThesaurus::NumberAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                      static_cast<unsigned char>(bytes[at + 1]));
}

std::optional<AiksaurusThesaurus> AiksaurusThesaurus::Open(const std::filesystem::path& directory) {
    const std::filesystem::path wordsPath = directory / "words.dat";
    const std::filesystem::path meaningsPath = directory / "meanings.dat";
    AiksaurusThesaurus thesaurus;
    // The buffers live on the heap, so the word views into them stay valid when the thesaurus is
    // moved into the optional.
    thesaurus.m_wordBytes = std::make_unique<std::string>();
    thesaurus.m_meaningBytes = std::make_unique<std::string>();
    if (!ReadData(wordsPath, *thesaurus.m_wordBytes) ||
        !ReadData(meaningsPath, *thesaurus.m_meaningBytes)) {
        return std::nullopt;
    }
    // Numbers up to FF FF from at; false when the bytes end first.
    const auto readNumbers = [](std::string_view bytes, std::size_t& at, Numbers& numbers) {
        // The count excludes the end marker, and at is left just past it.
        numbers = {static_cast<std::uint32_t>(at), 0};
        for (; at + 2 <= bytes.size(); at += 2, ++numbers.count) {
            if (NumberAt(bytes, at) == kEnd) {
                at += 2;
                return true;
            }
        }
        return false;
    };
    std::string& words = *thesaurus.m_wordBytes;
    // Each entry in the words file is a word ended by a NUL, followed by its list of meaning
    // numbers.
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t end = words.find('\0', at);
        if (end == std::string::npos || thesaurus.m_words.size() >= kEnd) {
            throw LookupError(wordsPath.string() + " is damaged");
        }
        // Folding happens in the buffer itself, so both lookups and the returned synonyms see the
        // folded text.
        std::transform(words.begin() + static_cast<std::ptrdiff_t>(at),
                       words.begin() + static_cast<std::ptrdiff_t>(end),
                       words.begin() + static_cast<std::ptrdiff_t>(at), Folded);
        thesaurus.m_words.emplace_back(words.data() + at, end - at);
        at = end + 1;
        Numbers meanings;
        if (!readNumbers(words, at, meanings)) {
            throw LookupError(wordsPath.string() + " is damaged");
        }
        thesaurus.m_meaningsOf.push_back(meanings);
    }
    const std::string_view meanings = *thesaurus.m_meaningBytes;
    for (std::size_t at = 0; at < meanings.size();) {
        // The two title words are among the meaning's words: they are passed over.
        Numbers members;
        // Short-circuiting checks the four skipped bytes are present before at moves past them.
        if (at + 4 > meanings.size() || !readNumbers(meanings, at += 4, members)) {
            throw LookupError(meaningsPath.string() + " is damaged");
        }
        thesaurus.m_wordsOf.push_back(members);
    }
    // Every stored number must be below the size of the list it indexes, so Synonyms can index
    // without checks.
    const auto past = [](std::string_view bytes, const std::vector<Numbers>& lists,
                         std::size_t size) {
        return std::ranges::any_of(lists, [&](const Numbers& numbers) {
            for (std::uint32_t k = 0; k < numbers.count; ++k) {
                if (NumberAt(bytes, numbers.at + 2 * k) >= size) {
                    return true;
                }
            }
            return false;
        });
    };
    if (past(words, thesaurus.m_meaningsOf, thesaurus.m_wordsOf.size())) {
        throw LookupError(wordsPath.string() + " is damaged");
    }
    if (past(meanings, thesaurus.m_wordsOf, thesaurus.m_words.size())) {
        throw LookupError(meaningsPath.string() + " is damaged");
    }
    thesaurus.m_order = WordOrder(thesaurus.m_words);
    return thesaurus;
}

std::vector<std::string> AiksaurusThesaurus::Synonyms(std::string_view entry) const {
    std::string key(entry);
    std::ranges::transform(key, key.begin(), Folded);
    // The search uses the same comparison WordOrder sorted by. For equal words it finds the first
    // one.
    const auto found = std::ranges::lower_bound(m_order, std::string_view(key), {},
                                                [this](std::uint16_t i) { return m_words[i]; });
    if (found == m_order.end() || m_words[*found] != key) {
        return {};
    }
    // The entry is seen before the loop starts, so it never lists itself. Synonyms keep the order
    // of their first appearance: meaning by meaning, then word by word.
    std::set<std::uint16_t> seen = {*found};
    std::vector<std::string> synonyms;
    const Numbers meanings = m_meaningsOf[*found];
    for (std::uint32_t i = 0; i < meanings.count; ++i) {
        const Numbers members = m_wordsOf[NumberAt(*m_wordBytes, meanings.at + 2 * i)];
        for (std::uint32_t k = 0; k < members.count; ++k) {
            const std::uint16_t word = NumberAt(*m_meaningBytes, members.at + 2 * k);
            if (seen.insert(word).second) {
                synonyms.emplace_back(m_words[word]);
            }
        }
    }
    return synonyms;
}
