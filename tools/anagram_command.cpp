#include "anagram_command.h"

#include "cli_support.h"
#include "command_line/option_parser.h"
#include "dictionary/dictionary_file.h"
#include "search/anagram_answers.h"
#include "search/anagram_search.h"
#include "search/phrase_matches.h"
#include "search/query_pattern.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The letters of a query: capitals, accents folded, without the spaces, hyphens and apostrophes
// that phrases are written with.
std::string Letters(std::string_view query) {
    std::string letters = QueryCapitals(query);
    std::erase_if(letters, [](char c) { return c == ' ' || c == '-' || c == '\'' || c == '\n'; });
    return letters;
}

struct AnagramRequest {
    AnagramQuery query;
    std::optional<QueryPattern> pattern;  // the query's
    std::optional<PhraseMatches> phrases; // the query's, for a pattern
    bool words = false;                   // --words
};

// The single words that some of the letters make: longest first, then as the dialog sorts.
int AnswerWords(const std::string& letters, const AnagramQuery& query) {
    const std::vector<std::uint32_t> made = WordsWithinRanked(letters, query);
    if (made.empty()) {
        return kExitNotFound;
    }
    WordList lines;
    for (const std::uint32_t index : made) {
        lines.push_back((*query.words)[index]);
    }
    PrintLines(lines);
    return kExitFound;
}

int AnswerOne(std::string_view query, const AnagramRequest& request) {
    const std::string letters = Letters(query);
    if (letters.empty()) {
        return UsageError("anagram needs LETTERS", "anagram");
    }
    if (!AnagramWalk::WithinLimits(letters)) {
        return Fail("anagram takes at most " + std::to_string(AnagramWalk::kMaxLetters) +
                    " letters, of at most " + std::to_string(AnagramWalk::kMaxDistinctLetters) +
                    " different kinds");
    }
    if (request.words) {
        return AnswerWords(letters, request.query);
    }
    std::size_t found = 0;
    if (!ListAnagrams(letters, request.query, stdout, found)) {
        return Fail(std::string("cannot sort the combinations: ") + std::strerror(errno));
    }
    return found != 0 ? kExitFound : kExitNotFound;
}

} // namespace

int RunAnagramCommand(std::span<const std::string_view> args) {
    ParsedOptions parsed;
    if (const std::optional<int> done = ParseCommand(args, "anagram", parsed)) {
        return *done;
    }
    AnagramRequest request;
    AnagramOptions& options = request.query.options;
    for (const auto& [name, count] :
         {std::pair{"max-words", &options.maxWords}, std::pair{"min-length", &options.minLength},
          std::pair{"limit", &options.limit}}) {
        if (parsed.Has(name) && !ParseCount(parsed.Value(name), *count)) {
            return UsageError("--" + std::string(name) + " needs a whole number above 0",
                              "anagram");
        }
    }
    options.contains = Letters(parsed.Value("contains"));
    request.words = parsed.Has("words");
    if (parsed.Has("sort") && parsed.Value("sort") != "common") {
        return UsageError("--sort takes 'common'", "anagram");
    }
    if (parsed.Has("pattern")) {
        try {
            request.pattern = QueryPattern::Parse(parsed.Value("pattern"));
        } catch (const PatternError& error) {
            return PatternUsageError(
                error, "the pattern '" + std::string(parsed.Value("pattern")) + "'", "anagram");
        }
    }
    QuerySource queries(parsed.operands, false);
    std::string first;
    bool firstTooLong = false;
    if (!queries.Next(first, firstTooLong)) {
        return UsageError("anagram needs LETTERS", "anagram");
    }
    const std::string_view path = parsed.Value("dict");
    Outcome<HeldDictionary> loaded =
        OpenHeldDictionary(path.empty() ? DefaultDictionaryPath() : std::string(path));
    if (!loaded) {
        return Report(loaded.GetProblem());
    }
    AnagramQuery& query = request.query;
    query.words = &loaded->words;
    query.ranks = &loaded->ranks;
    if (request.pattern) {
        query.pattern = &*request.pattern;
        if (!loaded->phraseBlock.empty()) {
            const PhraseBlock block(loaded->phraseBlock);
            WarnIfPhrasesDamaged(block, path.empty() ? DefaultDictionaryPath() : path);
            query.phrases = &request.phrases.emplace(block);
        }
    }
    query.common = parsed.Has("sort") && CanSortByCommonness(loaded->words.size(), loaded->ranks);
    const WordList& words = loaded->words;
    query.capitalsOnly = std::all_of(words.begin(), words.end(), [](const std::string& word) {
        return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    });
    query.listInOrder =
        query.capitalsOnly &&
        std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) == words.end();
    return AnswerEach(queries, std::move(first), firstTooLong,
                      [&request](std::string_view query) { return AnswerOne(query, request); });
}
