// The walk of a dictionary's phrases block.

#include "dictionary/phrase_block.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Walked(const PhraseBlock& block, std::size_t fewest, std::size_t most,
                                char key, const PhraseEnds* ends = nullptr) {
    std::vector<std::string> texts;
    EXPECT_TRUE(block.ForEach([&](const Phrase& phrase) { texts.emplace_back(phrase.text); },
                              fewest, most, key, ends));
    return texts;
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

} // namespace
