#include "lookup/aiksaurus.h"

#include "base/whole_file.h"
#include "lookup/wordnet_database.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::uint16_t kEnd = 0xFFFF;

// Reads 16-bit numbers up to FF FF; false when the bytes end first.
bool ReadNumbers(std::string_view bytes, std::size_t& at, std::vector<std::uint16_t>& numbers) {
    for (;;) {
        if (at + 2 > bytes.size()) {
            return false;
        }
        const auto number = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                                       static_cast<unsigned char>(bytes[at + 1]));
        at += 2;
        if (number == kEnd) {
            return true;
        }
        numbers.push_back(number);
    }
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c == ':' ? ' ' : c;
    }
    return lower;
}

// Reads a file whole; false when it is not there at all.
bool ReadData(const std::filesystem::path& path, std::string& bytes) {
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

} // namespace

std::optional<AiksaurusThesaurus> AiksaurusThesaurus::Open(const std::filesystem::path& directory) {
    const std::filesystem::path wordsPath = directory / "words.dat";
    const std::filesystem::path meaningsPath = directory / "meanings.dat";
    std::string words;
    std::string meanings;
    if (!ReadData(wordsPath, words) || !ReadData(meaningsPath, meanings)) {
        return std::nullopt;
    }
    AiksaurusThesaurus thesaurus;
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t end = words.find('\0', at);
        std::vector<std::uint16_t> numbers;
        if (end == std::string::npos || thesaurus.m_words.size() >= kEnd) {
            throw LookupError(wordsPath.string() + " is damaged");
        }
        thesaurus.m_words.push_back(Lower(std::string_view(words).substr(at, end - at)));
        at = end + 1;
        if (!ReadNumbers(words, at, numbers)) {
            throw LookupError(wordsPath.string() + " is damaged");
        }
        thesaurus.m_meaningsOf.push_back(std::move(numbers));
    }
    for (std::size_t at = 0; at < meanings.size();) {
        std::vector<std::uint16_t> numbers;
        // The two title words are among the meaning's words: they are passed over.
        if (at + 4 > meanings.size() || !ReadNumbers(meanings, at += 4, numbers)) {
            throw LookupError(meaningsPath.string() + " is damaged");
        }
        thesaurus.m_wordsOf.push_back(std::move(numbers));
    }
    const auto past = [](const std::vector<std::vector<std::uint16_t>>& lists, std::size_t size) {
        return std::ranges::any_of(lists, [size](const std::vector<std::uint16_t>& numbers) {
            return std::ranges::any_of(numbers, [size](std::uint16_t n) { return n >= size; });
        });
    };
    if (past(thesaurus.m_meaningsOf, thesaurus.m_wordsOf.size())) {
        throw LookupError(wordsPath.string() + " is damaged");
    }
    if (past(thesaurus.m_wordsOf, thesaurus.m_words.size())) {
        throw LookupError(meaningsPath.string() + " is damaged");
    }
    thesaurus.m_numbers.reserve(thesaurus.m_words.size());
    for (std::size_t i = 0; i < thesaurus.m_words.size(); ++i) {
        thesaurus.m_numbers.try_emplace(thesaurus.m_words[i], static_cast<std::uint16_t>(i));
    }
    return thesaurus;
}

std::vector<std::string> AiksaurusThesaurus::Synonyms(std::string_view entry) const {
    const auto found = m_numbers.find(Lower(entry));
    if (found == m_numbers.end()) {
        return {};
    }
    std::set<std::uint16_t> seen = {found->second};
    std::vector<std::string> synonyms;
    for (const std::uint16_t meaning : m_meaningsOf[found->second]) {
        for (const std::uint16_t word : m_wordsOf[meaning]) {
            if (seen.insert(word).second) {
                synonyms.push_back(m_words[word]);
            }
        }
    }
    return synonyms;
}
