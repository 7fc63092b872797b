// The walk of a dictionary's phrases block.

#include "dictionary/phrase_block.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Walked(const PhraseBlock& block, std::size_t fewest, std::size_t most,
                                char key, const PhraseEnds* ends = nullptr,
                                std::uint32_t letters = 0) {
    std::vector<std::string> texts;
    EXPECT_TRUE(block.ForEach([&](const Phrase& phrase) { texts.emplace_back(phrase.text); },
                              fewest, most, key, ends, letters));
    return texts;
}

// The texts that hold every one of the letters.
std::vector<std::string> Holding(const std::vector<std::string>& texts, std::string_view letters) {
    std::vector<std::string> held;
    for (const std::string& text : texts) {
        if (std::ranges::all_of(letters,
                                [&](char c) { return text.find(c) != std::string::npos; })) {
            held.push_back(text);
        }
    }
    return held;
}

// Phrases of random lengths and letters, some of whose ranks and lengths are the bytes of Q and Z.
Phrases RandomPhrases(std::vector<std::string>& texts) {
    std::mt19937 random(5);
    Phrases phrases;
    texts.reserve(402); // the phrases view them
    for (int i = 0; i < 400; ++i) {
        std::string text(1 + random() % 88, 'A');
        for (char& c : text) {
            c = "QZAEST"[random() % 6];
        }
        text[text.size() / 2] = ' ';
        if (text.front() == ' ' || text.back() == ' ') {
            continue;
        }
        texts.push_back(text);
        phrases.push_back({texts.back(), static_cast<std::uint8_t>(i % 3 == 0 ? 'Q' : 'Z'), 0});
    }
    texts.push_back(std::string(88, 'B') + " A"); // its length byte is Z
    phrases.push_back({texts.back(), 'Q', 0});
    phrases.push_back({"BB BB", 'Q', 0});
    return phrases;
}

// A walk for a key letter hands over exactly the phrases that hold it, in the block's order, even
// where the letter's byte stands in a rank or a length (Q is 81, Z 90) of a phrase without it.
TEST(PhraseBlockWalk, AKeyLetterPassesByExactlyThePhrasesWithoutIt) {
    std::vector<std::string> texts;
    const std::string bytes = EncodePhrases(RandomPhrases(texts));
    const PhraseBlock block(bytes);
    ASSERT_FALSE(block.Damaged());
    for (const auto& [fewest, most] : {std::pair{0, 255}, {4, 30}, {81, 81}, {100, 255}}) {
        for (const char key : {'Q', 'Z', 'B', 'X'}) {
            std::vector<std::string> expected;
            for (const std::string& text : Walked(block, fewest, most, 0)) {
                if (text.find(key) != std::string::npos) {
                    expected.push_back(text);
                }
            }
            EXPECT_EQ(Walked(block, fewest, most, key), expected) << key << ' ' << fewest;
        }
    }
}

// A walk for some first and last characters hands over exactly the phrases that start and end
// with them, in the block's order, with a key letter too.
TEST(PhraseBlockWalk, EndsPassByExactlyThePhrasesThatStartOrEndOtherwise) {
    std::vector<std::string> texts;
    const std::string bytes = EncodePhrases(RandomPhrases(texts));
    const PhraseBlock block(bytes);
    struct Case {
        std::string firsts;
        std::string lasts;
        char key;
    };
    for (const auto& [firsts, lasts, key] :
         {Case{"Q", "Z", 0}, {"QB", "AEST", 0}, {"S", "S", 'Z'}, {"X", "A", 0}}) {
        PhraseEnds ends;
        for (const char c : firsts) {
            ends.firsts.set(static_cast<unsigned char>(c));
        }
        for (const char c : lasts) {
            ends.lasts.set(static_cast<unsigned char>(c));
        }
        std::vector<std::string> expected;
        for (const std::string& text : Walked(block, 4, 255, key)) {
            if (firsts.find(text.front()) != std::string::npos &&
                lasts.find(text.back()) != std::string::npos) {
                expected.push_back(text);
            }
        }
        EXPECT_EQ(Walked(block, 4, 255, key, &ends), expected) << firsts << ' ' << lasts;
    }
}

// A walk for some letters reads only the chunks whose phrases hold them all, and still hands over
// every phrase that holds them, in the block's order, within any letter counts.
TEST(PhraseBlockWalk, LettersPassByOnlyChunksWithoutThem) {
    std::vector<std::string> texts;
    const std::string bytes = EncodePhrases(RandomPhrases(texts));
    const PhraseBlock block(bytes);
    for (const auto& [fewest, most] : {std::pair{0, 255}, {4, 30}, {40, 40}, {100, 255}}) {
        for (const std::string_view letters : {"Q", "QZ", "B", "BZ", "X", "AEST"}) {
            const std::vector<std::string> walked =
                Walked(block, fewest, most, 0, nullptr, LetterMask(letters));
            EXPECT_EQ(Holding(walked, letters), Holding(Walked(block, fewest, most, 0), letters))
                << letters << ' ' << fewest;
            if (letters == "X") {
                EXPECT_TRUE(walked.empty()); // no chunk holds an X
            } else if (letters == "BZ" && fewest == 0) {
                EXPECT_LT(walked.size(), 40U); // the two chunks with a B, of 402 phrases
            }
        }
    }
}

// A damaged chunk is met by the walks that read it: they give false, and the block and its
// copies say they are damaged from then on; a walk that passes the chunk by is whole.
TEST(PhraseBlockWalk, ADamagedChunkIsMetByTheWalksThatReadIt) {
    std::vector<std::string> texts;
    std::string bytes = EncodePhrases(RandomPhrases(texts));
    const std::size_t at = bytes.find("BB BB");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 1] = 'C';
    const PhraseBlock block(bytes);
    PhraseBlock copy;
    copy = block; // as a search's matcher keeps one
    ASSERT_FALSE(block.Damaged());
    EXPECT_TRUE(block.ForEach([](const Phrase&) {}, 50, 255));
    EXPECT_TRUE(block.ForEach([](const Phrase&) {}, 0, 255, 0, nullptr, LetterMask("X")));
    EXPECT_FALSE(copy.Damaged());
    EXPECT_FALSE(block.ForEach([](const Phrase&) {}, 0, 255, 0, nullptr, LetterMask("B")));
    EXPECT_TRUE(copy.Damaged());
}

} // namespace
