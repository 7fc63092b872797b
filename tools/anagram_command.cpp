#include "anagram_command.h"

#include "base/list_box_order.h"
#include "base/ordered_lines.h"
#include "cli_support.h"
#include "option_parser.h"
#include "search/anagram_search.h"
#include "search/commonest_answers.h"
#include "search/phrase_matches.h"
#include "search/query_pattern.h"
#include "search/word_orders.h"
#include "search/words_within.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <unordered_set>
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

bool ByteOrder(std::string_view a, std::string_view b) {
    return a < b;
}

struct AnagramRequest {
    const ToolDictionary* dictionary = nullptr;
    AnagramOptions options;
    std::optional<QueryPattern> pattern;
    bool words = false;
    bool common = false; // --sort common
    // Among capitals and spaces alone the results dialog's order is byte order, which compares
    // a word at a time; and a walk of a list in strictly rising byte order finds its results in
    // that order.
    bool capitalsOnly = false;
    bool listInOrder = false;
    // The dictionary's phrases, for a pattern: an anagram may be one of them.
    std::optional<PhraseMatches> phrases;
};

// The best lines of a commonest-first order cut short by a limit: all are offered, the first N
// of the whole order kept (a heap whose top is the next to give way).
class BestLines {
public:
    BestLines(std::size_t limit, OrderedLines::Less less) : m_limit(limit), m_less(less) {}
    void Offer(std::string_view line, std::uint16_t rank) {
        if (m_kept.size() == m_limit) {
            const Line& worst = m_kept.front();
            if (!(rank < worst.rank || (rank == worst.rank && m_less(line, worst.text)))) {
                return;
            }
            std::ranges::pop_heap(m_kept, Before{m_less});
            m_kept.pop_back();
        }
        m_kept.push_back({rank, std::string(line)});
        std::ranges::push_heap(m_kept, Before{m_less});
    }
    // Hands the kept lines to lines, which orders them.
    void WriteTo(OrderedLines& lines) const {
        for (const Line& line : m_kept) {
            lines.Add(line.text, line.rank);
        }
    }

private:
    struct Line {
        std::uint16_t rank;
        std::string text;
    };
    struct Before {
        OrderedLines::Less less;
        bool operator()(const Line& a, const Line& b) const {
            return a.rank != b.rank ? a.rank < b.rank : less(a.text, b.text);
        }
    };
    std::size_t m_limit;
    OrderedLines::Less m_less;
    std::vector<Line> m_kept;
};

// The single words that some of the letters make: longest first, then as the dialog sorts.
int AnswerWords(const std::string& letters, const AnagramRequest& request) {
    const WordList& words = request.dictionary->words;
    std::vector<std::uint32_t> made = WordsWithin(words, letters, request.options.minLength,
                                                  request.pattern ? &*request.pattern : nullptr);
    if (made.empty()) {
        return kExitNotFound;
    }
    std::stable_sort(made.begin(), made.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (request.common && RankSortKey(request.dictionary->ranks, a) !=
                                  RankSortKey(request.dictionary->ranks, b)) {
            return RankSortKey(request.dictionary->ranks, a) <
                   RankSortKey(request.dictionary->ranks, b);
        }
        if (words[a].size() != words[b].size()) {
            return words[a].size() > words[b].size();
        }
        return ListBoxOrder(words[a], words[b]);
    });
    if (request.options.limit != 0 && made.size() > request.options.limit) {
        made.resize(request.options.limit);
    }
    WordList lines;
    for (const std::uint32_t index : made) {
        lines.push_back(words[index]);
    }
    PrintLines(lines);
    return kExitFound;
}

// Each combination the walk finds, in the form asked for (each order of its words that fits the
// pattern, or the combination when its letters fit), ranked, and listed once: never again when a
// phrase of the dictionary already gave it.
struct Collect : ResultSteps {
    const AnagramRequest& request;
    const AnagramWalk& walk;
    OrderedLines& lines;
    BestLines* best; // with --sort common and a limit: the best so far
    WordOrders* orders;
    const std::unordered_set<std::string>& phraseTexts; // listed already, as phrases
    std::string spaceless;
    std::vector<std::string_view> words;
    void OnResult(const std::string& phrase) {
        const std::string_view combination(phrase.data(), phrase.size() - 1);
        const std::uint16_t rank = request.common ? Rank(phrase) : 0;
        if (orders != nullptr) {
            words.clear();
            for (std::size_t start = 0; start < combination.size();) {
                const std::size_t end = std::min(combination.find(' ', start), combination.size());
                words.push_back(combination.substr(start, end - start));
                start = end + 1;
            }
            orders->ForEachFit(words, [&](std::string_view fit) { Add(fit, rank); });
            return;
        }
        if (request.pattern && !Fits(combination)) {
            return;
        }
        Add(combination, rank);
    }
    void Add(std::string_view line, std::uint16_t rank) {
        if (phraseTexts.empty() || !phraseTexts.contains(std::string(line))) {
            if (best != nullptr) {
                best->Offer(line, rank);
            } else {
                lines.Add(line, rank);
            }
        }
    }
    [[nodiscard]] std::uint16_t Rank(std::string_view phrase) const {
        const std::span<const std::uint32_t> listed = walk.ResultWords();
        unsigned score = 0;
        for (const std::uint32_t index : listed) {
            score += RankSortKey(request.dictionary->ranks, index) + kWordCost;
        }
        const auto words = static_cast<std::size_t>(std::count(phrase.begin(), phrase.end(), ' '));
        if (words > listed.size()) {
            score += kOneLetterWordRank + kWordCost;
        }
        return static_cast<std::uint16_t>(std::min(score, 0xFFFFU));
    }
    bool Fits(std::string_view combination) {
        spaceless.assign(combination);
        std::erase(spaceless, ' ');
        return request.pattern->MatchesWord(0, spaceless);
    }
};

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
        return AnswerWords(letters, request);
    }
    // With a pattern that shapes the answer's words, each order of a combination's words that
    // fits it; with one that does not, the combinations whose letters, laid out in order, fit.
    std::optional<WordOrders> orders;
    AnagramOptions options = request.options;
    std::string walkLetters = letters;
    if (request.pattern && request.pattern->ShapesWords()) {
        orders.emplace(*request.pattern);
        if (!orders->LettersForWalk(walkLetters)) {
            return kExitNotFound;
        }
        options.maxWords = options.maxWords == 0
                               ? orders->WordsForWalk()
                               : std::min(options.maxWords, orders->WordsForWalk());
    }
    const OrderedLines::Less less = request.capitalsOnly ? ByteOrder : ListBoxOrder;
    OrderedLines lines(stdout, less, request.listInOrder && !request.common && !orders);
    // Sorted by commonness, a limit keeps the first of the whole order: every combination is
    // seen, the best kept.
    std::optional<BestLines> best;
    if (request.common && options.limit != 0) {
        best.emplace(options.limit, less);
    }
    std::unordered_set<std::string> phraseTexts;
    if (request.phrases) {
        request.phrases->ForEachAnagram(letters, &*request.pattern, [&](const Phrase& phrase) {
            const auto rank = static_cast<std::uint16_t>(PhraseCost(phrase.rank));
            if (best) {
                best->Offer(phrase.text, rank);
            } else if (options.limit == 0 || lines.Count() < options.limit) {
                lines.Add(phrase.text, rank);
            }
            phraseTexts.insert(std::string(phrase.text));
        });
    }
    // The phrases count against the limit; an answer of the pattern's one-letter words alone
    // would be the pattern itself: none.
    const bool full = !best && options.limit != 0 && lines.Count() >= options.limit;
    if (best) {
        options.limit = 0;
    }
    options.limit -= options.limit != 0 && !full ? lines.Count() : 0;
    if (!walkLetters.empty() && !full) {
        AnagramWalk walk(request.dictionary->words, walkLetters, options);
        Collect results{
            {},          request, walk, lines, best ? &*best : nullptr, orders ? &*orders : nullptr,
            phraseTexts, {},      {}};
        walk.Run(results);
    }
    if (best) {
        best->WriteTo(lines);
    }
    if (!lines.Finish()) {
        return Fail(std::string("cannot sort the combinations: ") + std::strerror(errno));
    }
    return lines.Count() != 0 ? kExitFound : kExitNotFound;
}

} // namespace

int RunAnagramCommand(std::span<const std::string_view> args) {
    ParsedOptions parsed;
    if (const std::string error = ParseOptions(args, kAnagramOptions, parsed); !error.empty()) {
        return UsageError(error, "anagram");
    }
    if (parsed.Has("help")) {
        std::cout << kAnagramUsage;
        return kExitFound;
    }
    AnagramRequest request;
    AnagramOptions& options = request.options;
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
    request.dictionary = &*loaded;
    if (request.pattern && !loaded->phraseBlock.empty()) {
        const PhraseBlock block(loaded->phraseBlock);
        WarnIfPhrasesDamaged(block, path.empty() ? DefaultDictionaryPath() : path);
        request.phrases.emplace(block);
    }
    request.common = parsed.Has("sort") && CanSortByCommonness(loaded->words.size(), loaded->ranks);
    const WordList& words = loaded->words;
    request.capitalsOnly = std::all_of(words.begin(), words.end(), [](const std::string& word) {
        return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    });
    request.listInOrder =
        request.capitalsOnly &&
        std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) == words.end();
    return AnswerEach(queries, std::move(first), firstTooLong,
                      [&request](std::string_view query) { return AnswerOne(query, request); });
}
