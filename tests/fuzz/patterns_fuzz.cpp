// Feeds arbitrary queries to the command line's parsers and searches: the first line is a
// pattern, the second the letters of an anagram, the rest a word list. A match must agree with
// the pattern's quick test and length, and every anagram must use exactly the letters given.

#include "dictionary/word_list_text.h"
#include "search/anagram_search.h"
#include "search/query_pattern.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

std::string SortedLetters(std::string_view text) {
    std::string letters;
    std::copy_if(text.begin(), text.end(), std::back_inserter(letters),
                 [](char c) { return c != ' '; });
    std::sort(letters.begin(), letters.end());
    return letters;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WordList lines;
    AppendWordListLines({reinterpret_cast<const char*>(data), size}, lines);
    if (lines.size() < 2) {
        return 0;
    }
    const std::string query = lines[0];
    const std::string letters = lines[1];
    WordList words(lines.begin() + 2, lines.end());

    // A pattern parses or says what is wrong; a word it matches passes the quick test too, and
    // has the pattern's length where the pattern fixes one.
    try {
        const QueryPattern pattern = QueryPattern::Parse(query);
        for (const std::string& word : words) {
            if (pattern.WordCount() == 1 && pattern.MatchesWord(0, word) &&
                (!pattern.MayMatch(word) ||
                 (pattern.FixedLength(0) != 0 && word.size() != pattern.FixedLength(0)))) {
                std::abort();
            }
        }
    } catch (const PatternError& error) {
        if (error.Position() > QueryCapitals(query).size()) {
            std::abort();
        }
    }

    // An anagram search is exponential in the letters by nature; repeated and one-letter words
    // make it so even without results. Small searches find the faults as well: a word at most
    // twice (dict build without --unique keeps repeats, side by side).
    std::sort(words.begin(), words.end());
    std::map<std::string, int> copies;
    words.erase(std::remove_if(words.begin(), words.end(),
                               [&copies](const std::string& word) { return ++copies[word] > 2; }),
                words.end());
    if (letters.empty() || letters.size() > 8 || words.size() > 200 ||
        !AnagramWalk::WithinLimits(letters) || letters.find(' ') != std::string::npos) {
        return 0;
    }
    AnagramOptions options;
    options.limit = 2000;
    const std::string expected = SortedLetters(letters);
    for (const std::string& phrase : FindAnagrams(words, letters, options)) {
        if (SortedLetters(phrase) != expected) {
            std::abort();
        }
    }
    return 0;
}
