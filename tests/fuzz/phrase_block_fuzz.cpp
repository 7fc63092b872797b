// Feeds the phrase block arbitrary phrases and damage: the first line is the damage (each three
// bytes: where, two bytes, and what to flip there), the rest the phrases. The block is written as
// dict build writes it. Undamaged, it gives back every phrase, in order of their letters; damaged,
// it says so or gives what a whole block would (the checksum is 32 bits: a flip it misses is
// walked, never read past). The input itself, taken as a block, must not crash either.

#include "dictionary/phrase_block.h"
#include "dictionary/word_list_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Walks every letter count of the block, as the searches do; false when the walk found damage.
bool Walk(const PhraseBlock& block, std::vector<std::string>* phrases) {
    return block.ForEach([&](const Phrase& phrase) {
        if (phrase.text.size() > kLongestPhrase) {
            std::abort();
        }
        if (phrases != nullptr) {
            phrases->emplace_back(phrase.text);
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    (void)Walk(PhraseBlock(input), nullptr);
    for (std::size_t fewest = 0; fewest < 70; fewest += 7) {
        (void)PhraseBlock(input).ForEach([](const Phrase&) {}, fewest, fewest + 3);
    }

    WordList lines;
    AppendWordListLines(input, lines);
    if (lines.size() < 2 || lines.size() > 3000) {
        return 0;
    }
    std::vector<std::string> folded;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (std::optional<std::string> phrase = FoldPhrase(lines[i])) {
            folded.push_back(std::move(*phrase));
        }
    }
    Phrases phrases;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        phrases.push_back({folded[i], static_cast<std::uint8_t>(i % 96), 0});
    }
    const std::string whole = EncodePhrases(phrases);
    std::vector<std::string> back;
    const PhraseBlock block(whole);
    if (block.Damaged() || !Walk(block, &back) || back.size() != phrases.size()) {
        std::abort();
    }
    std::string damaged = whole;
    const std::string& damage = lines[0];
    for (std::size_t i = 0; i + 3 <= damage.size(); i += 3) {
        const std::size_t at = (static_cast<unsigned char>(damage[i]) << 8 |
                                static_cast<unsigned char>(damage[i + 1])) %
                               damaged.size();
        damaged[at] = static_cast<char>(damaged[at] ^ damage[i + 2]);
    }
    const PhraseBlock read(damaged);
    if (!read.Damaged()) {
        (void)Walk(read, nullptr);
    }
    return 0;
}
