#include "anagram_command.h"

#include "cli_support.h"
#include "option_parser.h"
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

constexpr std::string_view kAnagramUsage =
    "usage: letterloom-cli anagram LETTERS [options]\n"
    "       letterloom-cli anagram [options] < queries   (or LETTERS '-': one a line)\n"
    "\n"
    "Lists every combination of dictionary words that uses exactly the given letters, sorted\n"
    "as the results dialog sorts them, one a line. A word may be used more than once, and a\n"
    "single A or I left over counts as a word. Letters match as capitals, accents folded;\n"
    "spaces, hyphens and apostrophes in LETTERS are ignored. Exits with 0 when there is a\n"
    "combination, 1 when there is none, 2 on trouble.\n"
    "\n"
    "  -d, --dict FILE       the dictionary to search (default: LETRLOOM.BDC beside\n"
    "                        letterloom-cli, else the one installed with Letterloom)\n"
    "  -p, --pattern PATTERN letters already known: each combination's letters, laid out in\n"
    "                        order, fit the pattern ('find --help' says how patterns read);\n"
    "                        with spaces or an enumeration, every order of its words that\n"
    "                        fits, once (RED PLANET for (3,6)); a word of one letter is A or\n"
    "                        I, or the letter given there (T ......, ...... C); the\n"
    "                        dictionary's phrases of these letters that fit are answers too\n"
    "                        (OLD MAID for daimold and (3,4) or .......)\n"
    "      --words           the single words that some of the letters make, longest first\n"
    "  -m, --max-words N     combinations of at most N words\n"
    "  -l, --min-length N    words of at least N letters (a lone A or I still allowed)\n"
    "  -c, --contains WORD   combinations that include WORD\n"
    "  -n, --limit N         stop after N combinations\n"
    "      --sort common     the likeliest combinations first: fewer words and commoner ones\n"
    "                        (each word's rank counts, and each word costs), where the\n"
    "                        dictionary records how common its words are (the default does)\n"
    "  -h, --help            this text\n"
    "\n"
    "examples:\n"
    "  letterloom-cli anagram crosswords -m 2\n"
    "  letterloom-cli anagram 'dirty room' --pattern '(9)'      DORMITORY\n"
    "  letterloom-cli anagram listen --pattern '.I....'         SILENT TINSEL\n"
    "  letterloom-cli anagram scrabble --words -n 5\n";

constexpr OptionSpec kAnagramOptions[] = {
    {"dict", 'd', true},      {"pattern", 'p', true},    {"words", 0, false},
    {"max-words", 'm', true}, {"min-length", 'l', true}, {"contains", 'c', true},
    {"limit", 'n', true},     {"sort", 0, true},         {"help", 'h', false},
};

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
    if (const std::optional<int> done =
            ParseCommand(args, kAnagramOptions, kAnagramUsage, "anagram", parsed)) {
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
    const std::optional<ToolDictionary> loaded =
        LoadDictionaryForTool(path.empty() ? DefaultDictionaryPath() : path);
    if (!loaded) {
        return kExitTrouble;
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
