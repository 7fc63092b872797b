/*
 * Tests FilterWordList and AppendWordListText. The filter passes lines through unchanged by
 * default. Its crossword preset, unique option and capitals option are each checked. The text
 * decoder is run over the kinds of text people feed it: byte-order marks, Windows line ends,
 * UTF-8, text that is not UTF-8, and characters the character set cannot hold.
 */
#include "dictionary/word_list_filter.h"
#include "dictionary/word_list_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WordListFilter, NoOptionsKeepsEveryLineAsGiven) {
    const WordList words{"zebra", "NATO", "", "cat's", "zebra", "a"};
    // Duplicates, the empty line and mixed case all survive when no option is set.
    EXPECT_EQ(FilterWordList(words, {}), words);
}

TEST(WordListFilter, CrosswordFilterMakesACrosswordDictionary) {
    const WordList words{"zebra", "NATO", "Paris", "cat's", "caf\xE9", "a",   "I",   "Zebra",
                         "ox",    "",     "BBC",   "MHz",   "bldg",    "cwm", "nth", "rhythm"};
    // The expected list is in capitals and sorted. The single letters, the empty line, the
    // apostrophe word, the eight-bit word, NATO, BBC, MHz and bldg are dropped, while cwm, nth and
    // rhythm stay. Both zebra and Zebra come out as one ZEBRA.
    EXPECT_EQ(FilterWordList(words, kCrosswordFilter),
              (WordList{"CWM", "NTH", "OX", "PARIS", "RHYTHM", "ZEBRA"}));
}

TEST(WordListFilter, UniqueWithoutSortKeepsFirstOccurrences) {
    WordFilterOptions options;
    options.unique = true;
    // Later repeats are dropped, and the survivors stay in their first order, b a c, rather than
    // being sorted.
    EXPECT_EQ(FilterWordList({"b", "a", "b", "c", "a"}, options), (WordList{"b", "a", "c"}));
}

TEST(WordListFilter, CapitalsIncludeAccentedLetters) {
    WordFilterOptions options;
    options.upperCase = true;
    // é ç œ š ÿ ß: ß has no capital in the character set and stays.
    EXPECT_EQ(FilterWordList({"caf\xE9", "gar\xE7on", "\x9C\x9A\xFF",
                              "stra\xDF"
                              "e"},
                             options),
              (WordList{"CAF\xC9", "GAR\xC7ON", "\x8C\x8A\x9F",
                        "STRA\xDF"
                        "E"}));
}

// unmapped counts the characters replaced because the character set lacks them; windows1252
// records that the text was taken as not UTF-8.
struct TextCase {
    const char* name;
    std::string text;
    bool foldAccents;
    WordList words;
    std::size_t unmapped;
    bool windows1252;
};

TEST(WordListText, DecodesWhatPeopleFeedIt) {
    const TextCase cases[] = {
        {"ByteOrderMarkDropped",
         "\xEF\xBB\xBF"
         "cat\ndog\n",
         false,
         {"cat", "dog"},
         0,
         false},
        {"WindowsLineEnds", "cat\r\ndog", false, {"cat", "dog"}, 0, false},
        {"Utf8ToWindows1252",
         "caf\xC3\xA9\n\xC5\x93uvre",
         false,
         {"caf\xE9", "\x9Cuvre"},
         0,
         false},
        {"FoldedAsCrosswordsFold",
         "\xC3\x89P\xC3\x89\x45\n\xC3\x86on\nstra\xC3\x9F\x65\n"
         "\xC5\x81\xC3\xB3\x64\xC5\xBA\n\xC3\x91\x61",
         true,
         {"EPEE", "AEon", "strasse", "Lodz", "Na"},
         0,
         false},
        {"LettersTheCharacterSetLacks",
         "\xC5\x81\xC3\xB3\x64\xC5\xBA\n\xE6\x97\xA5",
         false,
         {"?\xF3"
          "d?",
          "?"},
         3,
         false},
        {"NotUtf8IsWindows1252", "caf\xE9\nna\xEFve", false, {"caf\xE9", "na\xEFve"}, 0, true},
        {"OverlongFormIsNotUtf8", "\xC0\xAF", false, {"\xC0\xAF"}, 0, true},
    };
    // Each case starts with a fresh list and report, so neither words nor counts carry over
    // between cases.
    for (const TextCase& c : cases) {
        WordList words;
        WordListTextReport report;
        // In LettersTheCharacterSetLacks, the first line yields two '?' and the second one, giving
        // unmapped 3. In OverlongFormIsNotUtf8, an overlong sequence makes the whole text count as
        // Windows-1252, so its bytes are kept unchanged.
        AppendWordListText(c.text, {.foldAccents = c.foldAccents}, report, words);
        EXPECT_EQ(words, c.words) << c.name;
        EXPECT_EQ(report.unmapped, c.unmapped) << c.name;
        EXPECT_EQ(report.windows1252, c.windows1252) << c.name;
    }
}

} // namespace
