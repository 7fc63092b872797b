#include "search/anagram_search.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// What a run leaves behind: its results in order, the last progress position and the number of
// activity steps.
struct RunTrace {
    WordList results;
    long long progress = -1;
    std::size_t activity = 0;
    bool operator==(const RunTrace&) const = default;
};

// The search as first written: every word of the list tried at every level.
class LiteralWalk {
public:
    LiteralWalk(const WordList& words) : m_words(words) {}

    RunTrace Run(const std::string& letters) {
        m_trace = {};
        Search(0, "", letters);
        return m_trace;
    }

private:
    void Search(std::size_t start, const std::string& phraseIn, const std::string& lettersIn) {
        const bool top = phraseIn.empty();
        for (std::size_t i = start; i < m_words.size(); ++i) {
            std::string phrase = phraseIn;
            std::string left = lettersIn;
            const std::string& word = m_words[i];
            if (!word.empty() && word.size() <= left.size() && Consume(word, left)) {
                phrase += word + " ";
                if (left == "A" || left == "I") {
                    phrase += left + " ";
                    left.clear();
                }
                if (left.empty()) {
                    m_trace.results.push_back(phrase);
                } else {
                    Search(i, phrase, left);
                }
            }
            if (top) {
                m_trace.progress = static_cast<long long>(i);
            }
            ++m_trace.activity;
        }
    }

    static bool Consume(const std::string& word, std::string& left) {
        for (const char c : word) {
            const auto at = left.find(c);
            if (at == std::string::npos) {
                return false;
            }
            left.erase(at, 1);
        }
        return true;
    }

    const WordList& m_words;
    RunTrace m_trace;
};

struct TraceHooks {
    RunTrace trace;
    static bool BeforeWord() { return true; }
    void OnResult(const std::string& phrase) { trace.results.push_back(phrase); }
    void AfterWord(bool top, std::size_t index) {
        if (top) {
            trace.progress = static_cast<long long>(index);
        }
        ++trace.activity;
    }
    void SkipWords(bool top, std::size_t lastIndex, std::size_t count) {
        if (top) {
            trace.progress = static_cast<long long>(lastIndex);
        }
        trace.activity += count;
    }
    static bool Stopped() { return false; }
};

RunTrace Walk(const WordList& words, const std::string& letters) {
    TraceHooks hooks;
    AnagramWalk walk(words, letters);
    walk.Run(hooks);
    return hooks.trace;
}

struct AnagramCase {
    const char* name;
    WordList words;
    const char* letters;
    WordList results;
};

const AnagramCase kCases[] = {
    {"LoneIEvenIfNotInList", {"ACT", "CAT"}, "CATI", {"ACT I ", "CAT I "}},
    {"LoneAAndListedA", {"A", "CAT"}, "CATA", {"A CAT ", "CAT A "}},
    {"WordUsedTwice", {"TO"}, "TOTO", {"TO TO "}},
    {"SingleWord", {"DOG", "GOD"}, "ODG", {"DOG ", "GOD "}},
    {"DuplicateEntryTwice", {"GOD", "GOD"}, "DOG", {"GOD ", "GOD "}},
    {"LoneRuleComparesWholeStrings", {"CAT"}, "CATAB", {}},
    {"LowerCaseIsNotALoneLetter", {"CAT", "a"}, "CATa", {"CAT a "}},
    {"SpaceIsALetterLikeAnyOther", {"CAT", "C T"}, "CAT ", {"C T A "}},
    {"DepthFirstWordsInListOrder", {"AT", "TA", "T"}, "TAT", {"AT T ", "TA T ", "T T A "}},
    {"EmptyList", {}, "CAT", {}},
};

TEST(AnagramSearch, CombinationsAsDefined) {
    for (const AnagramCase& c : kCases) {
        const RunTrace trace = Walk(c.words, c.letters);
        EXPECT_EQ(trace.results, c.results) << c.name;
        EXPECT_EQ(trace, LiteralWalk(c.words).Run(c.letters)) << c.name;
    }
}

TEST(AnagramSearch, SameResultsOrderProgressAndActivityAsTheLiteralWalk) {
    std::mt19937 random(20261212);
    const std::string alphabet = "AACITOT a";
    const auto pick = [&](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            text += alphabet[random() % alphabet.size()];
        }
        return text;
    };
    for (int round = 0; round < 400; ++round) {
        WordList words(random() % 30);
        for (std::string& word : words) {
            word = pick(random() % 5);
        }
        if (!words.empty() && random() % 3 == 0) {
            words.push_back(words[random() % words.size()]);
        }
        const std::string letters = pick(1 + random() % 7);
        const RunTrace literal = LiteralWalk(words).Run(letters);
        ASSERT_EQ(Walk(words, letters), literal)
            << "round " << round << " letters \"" << letters << "\"";
        // Without steps to account for, the walk passes over branches that lead nowhere.
        ASSERT_EQ(FindAnagrams(words, letters), literal.results)
            << "round " << round << " letters \"" << letters << "\"";
    }
}

// A list of capitals in strictly rising order gives its combinations in the results dialog's
// order: the command line prints them as they come.
TEST(AnagramSearch, SortedListGivesSortedCombinations) {
    std::mt19937 random(1212);
    const std::string alphabet = "AEIRST";
    for (int round = 0; round < 200; ++round) {
        WordList words(5 + random() % 40);
        for (std::string& word : words) {
            for (std::size_t i = 0, length = 1 + random() % 4; i < length; ++i) {
                word += alphabet[random() % alphabet.size()];
            }
        }
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        std::string letters;
        for (std::size_t i = 0, length = 3 + random() % 7; i < length; ++i) {
            letters += alphabet[random() % alphabet.size()];
        }
        const WordList found = FindAnagrams(words, letters);
        ASSERT_TRUE(std::is_sorted(found.begin(), found.end())) << "round " << round;
        ASSERT_EQ(found, LiteralWalk(words).Run(letters).results) << "round " << round;
    }
}

TEST(AnagramSearch, CommandLineOptionsApplyInsideTheSearch) {
    const WordList words{"A", "AT", "CAT", "ACT", "T", "TA"};
    AnagramOptions twoWords;
    twoWords.maxWords = 2;
    for (const std::string& result : FindAnagrams(words, "CATAT", twoWords)) {
        EXPECT_LE(std::count(result.begin(), result.end(), ' '), 2) << result;
    }
    AnagramOptions longWords;
    longWords.minLength = 3;
    EXPECT_EQ(FindAnagrams(words, "CATI", longWords), (WordList{"CAT I ", "ACT I "}));
    AnagramOptions withCat;
    withCat.contains = "CAT";
    EXPECT_EQ(FindAnagrams(words, "CATAT", withCat),
              (WordList{"A CAT T ", "AT CAT ", "CAT T A ", "CAT TA "}));
    AnagramOptions firstTwo;
    firstTwo.limit = 2;
    const WordList all = FindAnagrams(words, "CATAT");
    EXPECT_EQ(FindAnagrams(words, "CATAT", firstTwo), WordList(all.begin(), all.begin() + 2));
}

} // namespace
