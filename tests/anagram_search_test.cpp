/*
 * Checks the anagram walk against LiteralWalk, a plain recursive reference that tries every list
 * word at every level. Walk runs AnagramWalk with TraceHooks, which records results, top-level
 * progress and activity steps into the same RunTrace shape that LiteralWalk fills. The two traces
 * must be equal, on the fixed cases and on random lists. FindAnagrams is then checked for result
 * order and for its options. WordsOfLetters, which narrows an encoded dictionary to the words a
 * set of letters can give, must leave FindAnagrams with the same answers as the whole list.
 */
#include "dictionary/dictionary_writer.h"
#include "search/anagram_search.h"
#include "search/anagram_words.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// What a run leaves behind: its results in order, the last progress position and the number of
// activity steps.
struct RunTrace {
    WordList results;
    // Stays -1 until a top-level word is passed, then holds the index of the last top-level word
    // passed, so a full walk of a three-word list ends at 2.
    long long progress = -1;
    // One step for each word tried at any level, whether it fit or not; empty words count too.
    std::size_t activity = 0;
    bool operator==(const RunTrace&) const = default;
};

// The search as first written: every word of the list tried at every level.
class LiteralWalk {
public:
    // Only a reference is kept, so the list must outlive the walk; a temporary LiteralWalk run
    // within one expression satisfies this.
    LiteralWalk(const WordList& words) : m_words(words) {}

    RunTrace Run(const std::string& letters) {
        // Clearing the trace lets one LiteralWalk be run more than once.
        m_trace = {};
        Search(0, "", letters);
        return m_trace;
    }

private:
    // Each level starts at the index of the word just taken, not after it. A word may therefore
    // repeat ("TO TO"), but a set of words comes out in one order only. For AT, TA, T with letters
    // TAT, T (index 2) is never followed by AT, so the results are just "AT T ", "TA T ", "T T A
    // ".
    void Search(std::size_t start, const std::string& phraseIn, const std::string& lettersIn) {
        // Only the outermost call has an empty phrase, because every word taken adds at least one
        // character and a space.
        const bool top = phraseIn.empty();
        for (std::size_t i = start; i < m_words.size(); ++i) {
            // Fresh copies for each word, so a word that fails Consume leaves this level's letters
            // untouched for the next word.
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

    // Removes the first occurrence of each character of the word and fails at the first one
    // missing. On failure the letters are left partly consumed, which is why the caller passes a
    // copy.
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

// The hooks AnagramWalk calls, recording into a RunTrace exactly as LiteralWalk would. BeforeWord
// returning true and Stopped returning false keep the walk going to the end of the list. SkipWords
// books a run of words passed over without being tried: progress jumps to the last of them at the
// top level, and activity grows by their count. The trace therefore matches one in which each of
// those words was tried and failed.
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

// Worked example for the space case: CAT leaves " ", and no word can use that, so nothing is
// found. "C T" uses C, space and T, which leaves "A", and that is added as a lone letter.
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
    // The fixed seed repeats the same rounds on every run. A and T appear twice in the alphabet,
    // so they are drawn twice as often as the other characters; the space and lowercase a are
    // drawn as ordinary letters.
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
        // Up to 29 words of 0 to 4 characters each, so empty words occur.
        WordList words(random() % 30);
        for (std::string& word : words) {
            word = pick(random() % 5);
        }
        // In about one round in three, a copy of an existing word is appended so that duplicate
        // entries are walked.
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
        // Sorting and removing duplicates makes the list strictly rising, which is the
        // precondition for sorted results.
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
    // Every word in a result, lone letters included, is followed by exactly one space, so counting
    // spaces counts words.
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
    // A limit keeps the first results of the unlimited walk, in the walk's order.
    EXPECT_EQ(FindAnagrams(words, "CATAT", firstTwo), WordList(all.begin(), all.begin() + 2));
}

// The words taken for a set of letters give the walk the same combinations as the whole list, in
// the same order, with the options that lean on list order (a word asked for, a limit).
TEST(AnagramWords, TheWalkOverTheWordsTakenFindsWhatTheWholeListGives) {
    std::mt19937 random(20261215);
    const std::string alphabet = "AACITOTa ";
    for (int round = 0; round < 300; ++round) {
        WordList words(random() % 30);
        for (std::string& word : words) {
            for (std::size_t i = 0, length = random() % 5; i < length; ++i) {
                word += alphabet[random() % alphabet.size()];
            }
        }
        std::string letters;
        for (std::size_t i = 0, length = 1 + random() % 7; i < length; ++i) {
            letters += alphabet[random() % alphabet.size()];
        }
        const AnagramWords taken =
            WordsOfLetters(EncodeDictionary(words, WordRanks(words.size(), 7), "", false), letters);
        ASSERT_EQ(taken.ranks.size(), taken.words.size());
        // Only the non-empty words count as listed.
        ASSERT_EQ(taken.listed, words.size() - static_cast<std::size_t>(
                                                   std::ranges::count(words, std::string())));
        AnagramOptions options;
        // The word asked for may be an empty string when the chosen list entry is empty.
        options.contains = round % 3 == 0 && !words.empty() ? words[random() % words.size()] : "";
        options.limit = round % 4 == 0 ? 3 : 0;
        ASSERT_EQ(FindAnagrams(taken.words, letters, options),
                  FindAnagrams(words, letters, options))
            << "round " << round << " letters \"" << letters << "\"";
    }
}

TEST(AnagramWords, KeepsTheWordsThatFitWithTheirRanksAndSaysHowTheyAreWritten) {
    struct Case {
        const char* name;
        WordList words;
        const char* letters;
        WordList taken;
        WordRanks ranks;
        bool inOrder;
        bool capitalsOnly;
    };
    // inOrder is expected to be true only where the kept words strictly rise. AT, TA, CAT does not
    // rise (CAT follows TA); A, AT, AT, T repeats a word; an empty result counts as in order.
    // capitalsOnly is false once a kept word has a lowercase letter.
    const Case cases[] = {
        {"EachLetterAsOftenAsGiven",
         {"TOT", "OTTO", "TO", "", "T"},
         "TOT",
         {"TOT", "TO", "T"},
         {0, 2, 4},
         false,
         true},
        {"RisingAmongThoseKept",
         {"AT", "zz", "TA", "CAT"},
         "CAT",
         {"AT", "TA", "CAT"},
         {0, 2, 3},
         false,
         true},
        {"StrictlyRising",
         {"A", "AT", "AT", "T"},
         "AT",
         {"A", "AT", "AT", "T"},
         {0, 1, 2, 3},
         false,
         true},
        {"Sorted", {"A", "AT", "T", "X"}, "AT", {"A", "AT", "T"}, {0, 1, 2}, true, true},
        {"OthersThanCapitals", {"a", "A", "at"}, "at", {"a", "at"}, {0, 2}, true, false},
        {"NoneFits", {"DOG"}, "CAT", {}, {}, true, true},
    };
    for (const Case& c : cases) {
        // Each word's rank is its index, so the expected ranks name which original entries were
        // kept; in the first case these are 0, 2 and 4.
        WordRanks ranks(c.words.size());
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            ranks[i] = static_cast<std::uint8_t>(i);
        }
        const AnagramWords taken =
            WordsOfLetters(EncodeDictionary(c.words, ranks, "", false), c.letters);
        EXPECT_EQ(taken.words, c.taken) << c.name;
        EXPECT_EQ(taken.ranks, c.ranks) << c.name;
        EXPECT_EQ(taken.inOrder, c.inOrder) << c.name;
        EXPECT_EQ(taken.capitalsOnly, c.capitalsOnly) << c.name;
        EXPECT_TRUE(taken.ranked) << c.name;
        // Encoding with no ranks must keep the same words but report no ranks.
        const AnagramWords unranked =
            WordsOfLetters(EncodeDictionary(c.words, {}, "", false), c.letters);
        EXPECT_EQ(unranked.words, c.taken) << c.name;
        EXPECT_TRUE(unranked.ranks.empty() && !unranked.ranked) << c.name;
    }
}

} // namespace
