#pragma once

// The Aiksaurus thesaurus, read at run time from Debian's libaiksaurus-1.2-data
// (/usr/share/aiksaurus) when it is installed: its data is GPL, so Letterloom never copies it.
// A second thesaurus beside WordNet, with meanings of its own (Cultivate: TILL, TEND).
//
// words.dat holds the words in order, each its text (':' between a phrase's words), a NUL, and
// the numbers of its meanings (16-bit big-endian) ending with FF FF. meanings.dat holds the
// meanings in order, each the numbers of its two title words, then of its words, ending with
// FF FF.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class AiksaurusThesaurus {
public:
    // The thesaurus in directory, or none when its files are not there. Throws LookupError,
    // naming the file, when they cannot be read or are damaged (a number past the lists).
    static std::optional<AiksaurusThesaurus> Open(const std::filesystem::path& directory);

    // The words that share a meaning with the entry (any case; spaces between a phrase's words),
    // lower case with spaces, each once, the entry left out; empty when it is no entry.
    [[nodiscard]] std::vector<std::string> Synonyms(std::string_view entry) const;

private:
    std::vector<std::string> m_words;                     // by number: lower case, spaces
    std::vector<std::vector<std::uint16_t>> m_meaningsOf; // by word number
    std::vector<std::vector<std::uint16_t>> m_wordsOf;    // by meaning number
    std::unordered_map<std::string, std::uint16_t> m_numbers;
};

// Where Debian installs it.
inline constexpr std::string_view kAiksaurusDirectory = "/usr/share/aiksaurus";
