#include "dictionary/phrase_block.h"

#include "dictionary/little_endian.h"

#include <algorithm>

std::optional<std::string> FoldPhrase(std::string_view entry) {
    std::string phrase;
    bool gap = false;
    std::size_t words = 0;
    for (const char c : entry) {
        if (c == ' ' || c == '_' || c == '-') {
            gap = !phrase.empty();
        } else if (c == '\'' || c == '.') {
            continue;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            if (gap || phrase.empty()) {
                if (gap) {
                    phrase += ' ';
                }
                ++words;
                gap = false;
            }
            phrase += static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
        } else {
            return std::nullopt;
        }
    }
    if (words < 2 || phrase.size() > kLongestPhrase) {
        return std::nullopt;
    }
    return phrase;
}

std::string EncodePhrases(const Phrases& phrases) {
    std::string bytes(kPhrasesSignature);
    AppendUInt32(bytes, static_cast<std::uint32_t>(phrases.size()));
    for (const Phrase& phrase : phrases) {
        bytes += static_cast<char>(phrase.rank);
        bytes += static_cast<char>(phrase.text.size());
        bytes += static_cast<char>(phrase.text.size() -
                                   static_cast<std::size_t>(std::ranges::count(phrase.text, ' ')));
        bytes += phrase.text;
    }
    return bytes;
}

std::string_view PhraseBlockAfter(std::string_view afterRecords, std::size_t wordCount) {
    std::string_view block = afterRecords;
    if (block.size() >= kWordRanksHeaderSize && block.starts_with(kWordRanksSignature) &&
        LoadUInt32(reinterpret_cast<const unsigned char*>(block.data()) +
                   kWordRanksSignature.size()) == wordCount &&
        block.size() - kWordRanksHeaderSize >= wordCount) {
        block.remove_prefix(kWordRanksHeaderSize + wordCount);
    }
    return block.starts_with(kPhrasesSignature) ? block : std::string_view();
}

bool IsFoldedPhrase(std::string_view text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ') {
        return false;
    }
    char previous = 'A';
    for (const char c : text) {
        if (c == ' ' ? previous == ' ' : c < 'A' || c > 'Z') {
            return false;
        }
        previous = c;
    }
    return true;
}

PhraseBlock::PhraseBlock(std::string_view block) {
    const std::size_t header = kPhrasesSignature.size() + 4;
    if (block.size() < header || !block.starts_with(kPhrasesSignature)) {
        return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
    const std::uint32_t count = LoadUInt32(bytes + kPhrasesSignature.size());
    block.remove_prefix(header);
    // Each phrase takes at least four bytes: a count no block could hold is damage.
    if (count > block.size() / 4) {
        return;
    }
    m_entries = block;
    m_count = count;
}
