#include "dictionary/phrase_block.h"

#include "base/exceptions.h"
#include "dictionary/little_endian.h"
#include "dictionary/record_index.h"
#include "dictionary/word_records.h"

#include <algorithm>
#include <vector>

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
    const auto letters = [](const Phrase& phrase) {
        return phrase.text.size() - static_cast<std::size_t>(std::ranges::count(phrase.text, ' '));
    };
    Phrases ordered = phrases;
    std::ranges::stable_sort(ordered, {}, letters);
    std::string entries;
    std::vector<std::uint32_t> starts(PhraseBlock::kGroups, 0);
    std::vector<std::uint32_t> ordinals(PhraseBlock::kGroups, 0);
    std::size_t group = 0;
    for (std::size_t i = 0; i <= ordered.size(); ++i) {
        const std::size_t count = i < ordered.size() ? letters(ordered[i]) : PhraseBlock::kGroups;
        for (; group < PhraseBlock::kGroups && group <= count; ++group) {
            starts[group] = static_cast<std::uint32_t>(entries.size());
            ordinals[group] = static_cast<std::uint32_t>(i);
        }
        if (i == ordered.size()) {
            break;
        }
        entries += static_cast<char>(ordered[i].rank);
        entries += static_cast<char>(ordered[i].text.size());
        entries += static_cast<char>(count);
        entries += ordered[i].text;
    }
    std::string body;
    AppendUInt32(body, static_cast<std::uint32_t>(ordered.size()));
    AppendUInt32(body, static_cast<std::uint32_t>(entries.size()));
    for (std::size_t g = 0; g < PhraseBlock::kGroups; ++g) {
        AppendUInt32(body, starts[g]);
        AppendUInt32(body, ordinals[g]);
    }
    body += entries;
    std::string bytes(kPhrasesSignature);
    AppendUInt32(bytes, BlockChecksum(body));
    return bytes + body;
}

std::string_view PhraseBlockAfter(std::string_view afterRecords, std::size_t wordCount,
                                  std::optional<std::size_t> indexStart) {
    std::string_view block = afterRecords;
    if (indexStart && *indexStart <= block.size()) {
        block = block.substr(0, *indexStart);
    }
    if (block.size() >= kWordRanksHeaderSize && block.starts_with(kWordRanksSignature) &&
        LoadUInt32(reinterpret_cast<const unsigned char*>(block.data()) +
                   kWordRanksSignature.size()) == wordCount &&
        block.size() - kWordRanksHeaderSize >= wordCount) {
        block.remove_prefix(kWordRanksHeaderSize + wordCount);
    }
    if (indexStart) {
        return block;
    }
    if (const std::optional<std::size_t> index = RecordIndexStart(block)) {
        return block.substr(0, *index);
    }
    return block.starts_with(kPhrasesSignature) || block.starts_with(kSecondPhrasesSignature) ||
                   block.starts_with(kFirstPhrasesSignature)
               ? block
               : std::string_view();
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
    if (block.empty()) {
        return;
    }
    m_damaged = true;
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
    std::size_t header = 0;
    const bool second = block.starts_with(kSecondPhrasesSignature);
    const bool checked = second || block.starts_with(kPhrasesSignature);
    if (checked) {
        // Signature, checksum, count and the entries' size; the size bounds the block.
        header = kPhrasesSignature.size() + 12;
        if (block.size() < header + kGroups * 8) {
            return;
        }
        const std::size_t size = LoadUInt32(bytes + kPhrasesSignature.size() + 8);
        if (size > block.size() - header - kGroups * 8) {
            return;
        }
        block = block.substr(0, header + kGroups * 8 + size);
        const std::string_view body = block.substr(kPhrasesSignature.size() + 4);
        if ((second ? SerialChecksum(body) : BlockChecksum(body)) !=
            LoadUInt32(bytes + kPhrasesSignature.size())) {
            return;
        }
    } else if (block.starts_with(kFirstPhrasesSignature)) {
        header = kFirstPhrasesSignature.size() + 4;
    } else {
        return;
    }
    const std::size_t table = kGroups * 8;
    if (block.size() < header + table) {
        return;
    }
    const std::uint32_t count = LoadUInt32(bytes + kPhrasesSignature.size() + (checked ? 4 : 0));
    std::uint32_t starts[kGroups] = {};
    std::uint32_t ordinals[kGroups] = {};
    for (std::size_t g = 0; g < kGroups; ++g) {
        starts[g] = LoadUInt32(bytes + header + g * 8);
        ordinals[g] = LoadUInt32(bytes + header + g * 8 + 4);
    }
    block.remove_prefix(header + table);
    // Each phrase takes at least four bytes: a count no block could hold is damage, and so is a
    // table whose groups run backwards or past the phrases.
    if (count > block.size() / 4) {
        return;
    }
    for (std::size_t g = 0; g < kGroups; ++g) {
        if (starts[g] > block.size() || ordinals[g] > count ||
            (g != 0 && (starts[g] < starts[g - 1] || ordinals[g] < ordinals[g - 1]))) {
            return;
        }
    }
    std::copy(std::begin(starts), std::end(starts), m_starts);
    std::copy(std::begin(ordinals), std::end(ordinals), m_ordinals);
    m_entries = block;
    m_count = count;
    m_damaged = false;
}

std::string_view DictionaryPhraseBlock(std::string_view bytes) {
    if (const std::optional<RecordIndex> index = RecordIndex::Find(bytes)) {
        return PhraseBlockAfter(bytes.substr(index->RecordsEnd()), index->Count(),
                                index->Start() - index->RecordsEnd());
    }
    try {
        const WordRecords records = ForEachWordRecord(bytes, [](std::string_view, bool) {});
        return PhraseBlockAfter(bytes.substr(records.end), records.count);
    } catch (const CException&) {
        return {};
    }
}
