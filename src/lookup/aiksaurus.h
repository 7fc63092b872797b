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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AiksaurusThesaurus {
public:
    AiksaurusThesaurus() = default;
    // The thesaurus in directory, or none when its files are not there. Throws LookupError,
    // naming the file, when they cannot be read or are damaged (a number past the lists).
    static std::optional<AiksaurusThesaurus> Open(const std::filesystem::path& directory);

    AiksaurusThesaurus(const AiksaurusThesaurus&) = delete;
    AiksaurusThesaurus& operator=(const AiksaurusThesaurus&) = delete;
    AiksaurusThesaurus(AiksaurusThesaurus&&) = default;
    AiksaurusThesaurus& operator=(AiksaurusThesaurus&&) = default;
    ~AiksaurusThesaurus() = default;

    // The words that share a meaning with the entry (any case; spaces between a phrase's words),
    // lower case with spaces, each once, the entry left out; empty when it is no entry.
    [[nodiscard]] std::vector<std::string> Synonyms(std::string_view entry) const;

private:
    // A list of numbers in one of the files: where it starts and how many it holds.
    struct Numbers {
        std::uint32_t at = 0;
        std::uint32_t count = 0;
    };
    [[nodiscard]] static std::uint16_t NumberAt(std::string_view bytes, std::size_t at);

    // The files' bytes, the words lower-cased and with spaces in place (read once, never
    // copied word by word: the thesaurus is read at every start).
    std::unique_ptr<std::string> m_wordBytes;
    std::unique_ptr<std::string> m_meaningBytes;
    std::vector<std::string_view> m_words; // by number, into m_wordBytes
    std::vector<Numbers> m_meaningsOf;     // by word number, into m_wordBytes
    std::vector<Numbers> m_wordsOf;        // by meaning number, into m_meaningBytes
    // The words' numbers in the words' order, the first of equal words first.
    std::vector<std::uint16_t> m_order;
};

// Where Debian installs it.
inline constexpr std::string_view kAiksaurusDirectory = "/usr/share/aiksaurus";
