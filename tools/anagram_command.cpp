/*
 * Runs the anagram command from the command line. It checks the options, reads the first query,
 * then opens the dictionary image once. Each query is then answered with single words (--words) or
 * with whole combinations written to stdout, which an optional pattern and the dictionary's
 * phrases can narrow. AnagramRequest carries what every query shares: the loaded image, the
 * commonness sort decided at the first query, and whether phrase damage has already been reported.
 * Each query's exit code is found or not found, and usage errors and damage fail.
 */
#include "anagram_command.h"

#include "cli_support.h"
#include "command_line/option_parser.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/phrase_block.h"
#include "search/anagram_answers.h"
#include "search/anagram_search.h"
#include "search/anagram_words.h"
#include "search/phrase_matches.h"
#include "search/query_pattern.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The letters of a query: capitals, accents folded, without the spaces, hyphens and apostrophes
// that phrases are written with.
std::string Letters(std::string_view query) {
    std::string letters = QueryCapitals(query);
    // For example, "o'clock" becomes "OCLOCK"; the newline is removed as well, along with the
    // phrase punctuation.
    std::erase_if(letters, [](char c) { return c == ' ' || c == '-' || c == '\'' || c == '\n'; });
    return letters;
}

struct AnagramRequest {
    const WordImage* dictionary = nullptr; // its bytes, not decoded
    std::string path;
    bool sortAsked = false;               // --sort common
    std::optional<bool> common;           // whether the dictionary can be sorted so, once known
    AnagramQuery query;                   // its words and ranks set for each query's letters
    std::optional<QueryPattern> pattern;  // the query's
    std::optional<PhraseMatches> phrases; // the query's, for a pattern
    bool phrasesDamageSaid = false;       // the phrases' damage, said once
    bool words = false;                   // --words
};

// The single words that some of the letters make: longest first, then as the dialog sorts.
int AnswerWords(const std::string& letters, const AnagramQuery& query) {
    // The indices point into query.words, which holds this query's usable words, so they are only
    // valid during this call.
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

int AnswerOne(std::string_view asked, AnagramRequest& request) {
    const std::string letters = Letters(asked);
    // A query of only spaces, hyphens or apostrophes is empty here and is treated as if no letters
    // were given.
    if (letters.empty()) {
        return UsageError("anagram needs LETTERS", "anagram");
    }
    if (!AnagramWalk::WithinLimits(letters)) {
        return Fail("anagram takes at most " + std::to_string(AnagramWalk::kMaxLetters) +
                    " letters, of at most " + std::to_string(AnagramWalk::kMaxDistinctLetters) +
                    " different kinds");
    }
    AnagramWords usable;
    try {
        usable = WordsOfLetters(request.dictionary->Bytes(), letters);
        // A dictionary file cut short while it is mapped is turned into an end-of-file exception,
        // so it is reported as damage just like a failed read.
        if (request.dictionary->Shrunk()) {
            throw CFileException(CFileException::endOfFile);
        }
    } catch (const CException& failure) {
        return Report(DamagedDictionary(failure, request.path));
    }
    // Whether the commonness sort applies is decided at the first query only; later queries reuse
    // the stored answer.
    if (request.sortAsked && !request.common) {
        request.common = CanSortRankedByCommonness(usable.listed, usable.ranked);
    }
    // A copy, so the shared options, pattern and phrases stay in the request while words and ranks
    // point at this query's local usable, which dies when the call returns.
    AnagramQuery query = request.query;
    query.common = request.common.value_or(false);
    query.words = &usable.words;
    query.ranks = &usable.ranks;
    // The results are made of these words and of phrases, which are capitals and spaces.
    query.capitalsOnly = usable.capitalsOnly;
    // The list is only taken as already ordered when it is all capitals as well.
    query.listInOrder = usable.capitalsOnly && usable.inOrder;
    if (request.words) {
        return AnswerWords(letters, query);
    }
    std::size_t found = 0;
    // When ListAnagrams fails, it leaves the reason in errno.
    if (!ListAnagrams(letters, query, stdout, found)) {
        return Fail(std::string("cannot sort the combinations: ") + std::strerror(errno));
    }
    // A damaged chunk of the phrases is met by the walk that reads it.
    if (request.phrases && !request.phrasesDamageSaid) {
        // phrasesDamageSaid is set from the warning's result, so the same damage is not reported
        // again for later queries.
        request.phrasesDamageSaid = WarnIfPhrasesDamaged(request.phrases->Block(), request.path);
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
    // All three counts share one check, so a missing number, a non-number or 0 gives the same
    // usage error, naming the option.
    for (const auto& [name, count] :
         {std::pair{"max-words", &options.maxWords}, std::pair{"min-length", &options.minLength},
          std::pair{"limit", &options.limit}}) {
        if (parsed.Has(name) && !ParseCount(parsed.Value(name), *count)) {
            return UsageError("--" + std::string(name) + " needs a whole number above 0",
                              "anagram");
        }
    }
    // --contains is normalised the same way as the query, so "a-b" asks for the letters AB.
    options.contains = Letters(parsed.Value("contains"));
    request.words = parsed.Has("words");
    if (parsed.Has("sort") && parsed.Value("sort") != "common") {
        return UsageError("--sort takes 'common'", "anagram");
    }
    // A bad pattern fails before any dictionary is opened.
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
    // The first query is read before the dictionary is opened, so a missing LETTERS fails without
    // loading anything.
    if (!queries.Next(first, firstTooLong)) {
        return UsageError("anagram needs LETTERS", "anagram");
    }
    const std::string_view path = parsed.Value("dict");
    request.path = path.empty() ? DefaultDictionaryPath() : std::string(path);
    // loaded lives until the function returns, so request.dictionary and the phrase block stay
    // valid through AnswerEach.
    Outcome<WordImage> loaded = OpenDictionaryImage(request.path, false);
    if (!loaded) {
        return Report(loaded.GetProblem());
    }
    request.dictionary = &*loaded;
    AnagramQuery& query = request.query;
    if (request.pattern) {
        query.pattern = &*request.pattern;
        // Phrases are only used with a pattern, and only when the dictionary has a phrase block.
        if (const std::string_view phrases = DictionaryPhraseBlock(loaded->Bytes());
            !phrases.empty()) {
            const PhraseBlock block(phrases);
            request.phrasesDamageSaid = WarnIfPhrasesDamaged(block, request.path);
            // Damage found while loading is reported here, and the flag then stops AnswerOne from
            // reporting it again.
            query.phrases = &request.phrases.emplace(block);
        }
    }
    request.sortAsked = parsed.Has("sort");
    // The first query, already read, is passed on so that AnswerEach answers it before the rest.
    return AnswerEach(queries, std::move(first), firstTooLong,
                      [&request](std::string_view query) { return AnswerOne(query, request); });
}
