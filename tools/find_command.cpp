#include "find_command.h"

#include "base/exceptions.h"
#include "base/list_box_order.h"
#include "cli_support.h"
#include "dictionary/dictionary_reader.h"
#include "option_parser.h"
#include "printable_word.h"
#include "search/commonest_answers.h"
#include "search/phrase_finder.h"
#include "search/phrase_matches.h"
#include "search/record_finder.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <unordered_set>

namespace {

constexpr std::string_view kFindUsage =
    "usage: letterloom-cli find PATTERN [options]\n"
    "       letterloom-cli find [options] < queries   (or PATTERN '-': one query a line)\n"
    "\n"
    "Lists every word of the dictionary that fits the pattern, sorted as the results dialog\n"
    "sorts them. Letters match as capitals, accents folded. In the pattern:\n"
    "  ? . _    one letter               *       any run of letters, none included\n"
    "  [AEI]    one of these letters     [^E]    any letter but these\n"
    "  @        a vowel (A E I O U)      #       a consonant\n"
    "  a space or /   between the words of a multi-word answer; each word is matched by a\n"
    "           dictionary word (or the whole answer by an entry with spaces); a word of one\n"
    "           letter is A or I, or the letter given there (T SHIRT, ...... C); the\n"
    "           dictionary's phrases with those breaks come first (OLD M... OLD MAID)\n"
    "  (3,4)    at the end, or alone: the enumeration, the lengths of the words\n"
    "A pattern without breaks also lists the phrases whose letters fit it, spaces not\n"
    "counted, printed with their spaces (....... AT A LOSS, OLD MAID); an enumeration of\n"
    "one word, (7), lists none.\n"
    "Anything else is an error. Exits with 0 when something fits, 1 when nothing does, 2 on\n"
    "trouble.\n"
    "\n"
    "  -d, --dict FILE      the dictionary to search (default: LETRLOOM.BDC beside\n"
    "                       letterloom-cli, else the one installed with Letterloom)\n"
    "  -e, --enum 3,4       the enumeration, in place of or besides the pattern\n"
    "  -w, --with LETTERS   answers that hold these letters (each as often as given)\n"
    "  -x, --without LETTERS  answers that hold none of these letters\n"
    "  -n, --limit N        at most N answers\n"
    "      --sort common    the commonest words first, where the dictionary records how\n"
    "                       common its words are (the default one does)\n"
    "  -h, --help           this text\n"
    "\n"
    "examples:\n"
    "  letterloom-cli find 'C?T'              CAT COT CUT\n"
    "  letterloom-cli find 'C*T' --with Z     words from C to T holding a Z\n"
    "  letterloom-cli find '#@#@#'            consonant, vowel, consonant, vowel, consonant\n"
    "  letterloom-cli find 'B... .A..'       two words: B first, A second in the second\n"
    "  letterloom-cli find --enum 4,5 --with QZ -n 10\n";

constexpr OptionSpec kFindOptions[] = {
    {"dict", 'd', true},  {"enum", 'e', true}, {"with", 'w', true},  {"without", 'x', true},
    {"limit", 'n', true}, {"sort", 0, true},   {"help", 'h', false},
};

struct FindRequest {
    WordImage* dictionary = nullptr; // its bytes, decoded into views when a query needs them
    std::string_view path;
    std::string_view enumeration;
    std::string with;
    std::string without;
    std::size_t limit = 0;
    bool common = false;
    // Whether the dictionary turned out to record how common its words are (asked once).
    mutable std::optional<bool> ranked;
    // The dictionary's phrases, read when a query first needs them: after the records, when a
    // pass has said where they end.
    mutable std::optional<PhraseMatches> phrases;
    [[nodiscard]] const PhraseMatches& Phrases(const WordRecords* records = nullptr) const {
        if (!phrases) {
            const std::string_view bytes = dictionary->Bytes();
            const PhraseBlock block(
                records != nullptr
                    ? PhraseBlockAfter(bytes.substr(std::min(records->end, bytes.size())),
                                       records->count)
                    : DictionaryPhraseBlock(bytes));
            WarnIfPhrasesDamaged(block, path);
            phrases.emplace(block);
        }
        return *phrases;
    }
};

// Whether --sort common can sort by these ranks; says why not the first time it cannot.
bool SortsByCommonness(const FindRequest& request, std::size_t wordCount, const WordRanks& ranks) {
    if (!request.common) {
        return false;
    }
    if (!request.ranked) {
        request.ranked = CanSortByCommonness(wordCount, ranks);
    }
    return *request.ranked;
}

// Writes answers one a line, up to the limit.
class AnswerWriter {
public:
    explicit AnswerWriter(std::size_t limit) : m_limit(limit) {}
    // False once the limit is reached, or once standard output cannot be written (the reader
    // has gone): the search then ends.
    bool Write(std::string_view answer) {
        m_buffer += PrintableWord(answer);
        m_buffer += '\n';
        ++m_written;
        if (m_buffer.size() > (1U << 16)) {
            std::cout << m_buffer;
            m_buffer.clear();
        }
        return (m_limit == 0 || m_written < m_limit) && std::cout.good();
    }
    ~AnswerWriter() { std::cout << m_buffer; }
    AnswerWriter(const AnswerWriter&) = delete;
    AnswerWriter& operator=(const AnswerWriter&) = delete;
    [[nodiscard]] std::size_t Written() const { return m_written; }

private:
    std::size_t m_limit;
    std::size_t m_written = 0;
    std::string m_buffer;
};

// A file truncated in place while it is read is damaged: what was read past its new end is
// zeros.
void ThrowIfCutShort(const WordImage& dictionary) {
    if (dictionary.Shrunk()) {
        throw CFileException(CFileException::endOfFile);
    }
}

// A single-word pattern's answers, by one pass over the file's records as they lie: the words
// that fit, and the phrases whose letters do, in the results dialog's order (the commonest first
// with --sort common).
int AnswerSingleWord(const QueryPattern& pattern, const FindRequest& request) {
    constexpr std::uint32_t kPhrase = ~std::uint32_t{0};
    struct Fit {
        std::string_view word;
        std::uint32_t index; // kPhrase for a phrase
        std::uint8_t phraseRank;
    };
    struct Collect : ResultSteps {
        RecordFinder& finder;
        std::vector<Fit> fits;
        explicit Collect(RecordFinder& owner) : finder(owner) {}
        void OnResult(std::string_view word) { fits.push_back({word, finder.ResultIndex(), 0}); }
    };
    const std::string_view bytes = request.dictionary->Bytes();
    RecordFinder finder(bytes, pattern);
    Collect collect(finder);
    const WordRecords records = finder.Run(collect);
    ThrowIfCutShort(*request.dictionary);
    std::vector<Fit>& fits = collect.fits;
    request.Phrases(&records).ForEachFit(pattern, [&fits](const Phrase& phrase) {
        fits.push_back({phrase.text, kPhrase, phrase.rank});
    });
    std::stable_sort(fits.begin(), fits.end(),
                     [](const Fit& a, const Fit& b) { return ListBoxOrder(a.word, b.word); });
    const WordRanks ranks =
        request.common ? DecodeWordRanks(bytes.substr(records.end), records.count) : WordRanks{};
    if (SortsByCommonness(request, records.count, ranks)) {
        // A phrase counts as much rarer as the word cost says, as in a multi-word answer.
        const auto key = [&ranks](const Fit& fit) {
            return fit.index == kPhrase ? PhraseCost(fit.phraseRank)
                                        : RankSortKey(ranks, fit.index) + 0U;
        };
        std::stable_sort(fits.begin(), fits.end(),
                         [&key](const Fit& a, const Fit& b) { return key(a) < key(b); });
    }
    AnswerWriter writer(request.limit);
    for (const Fit& fit : fits) {
        if (!writer.Write(fit.word)) {
            break;
        }
    }
    return fits.empty() ? kExitNotFound : kExitFound;
}

int Answer(const QueryPattern& pattern, const FindRequest& request) {
    if (pattern.WordCount() == 1) {
        return AnswerSingleWord(pattern, request);
    }
    if (request.dictionary->words.empty() && request.dictionary->size != 0) {
        DecodeWordImage(*request.dictionary);
        ThrowIfCutShort(*request.dictionary);
    }
    const WordViews& words = request.dictionary->words;
    const WordRanks& ranks = request.dictionary->ranks;
    AnswerWriter writer(request.limit);
    // The dictionary's phrases that fit come first; a choice of words that spells one of them is
    // not listed again.
    std::vector<Phrase> phrases;
    std::unordered_set<std::string_view> phraseTexts;
    request.Phrases().ForEachFit(pattern, [&](const Phrase& phrase) {
        phrases.push_back(phrase);
        phraseTexts.insert(phrase.text);
    });
    std::string line;
    const auto spell = [&](const std::vector<std::uint32_t>& answer) -> const std::string& {
        line.clear();
        for (const std::uint32_t index : answer) {
            if (!line.empty()) {
                line += ' ';
            }
            line += AnswerWord(words, index);
        }
        return line;
    };
    if (!SortsByCommonness(request, words.size(), ranks)) {
        bool more = true;
        for (const Phrase& phrase : phrases) {
            if (!(more = writer.Write(phrase.text))) {
                break;
            }
        }
        if (more) {
            ForEachAnswer(pattern, words, [&](const std::vector<std::uint32_t>& answer) {
                const std::string& spelt = spell(answer);
                return phraseTexts.contains(spelt) || writer.Write(spelt);
            });
        }
        ThrowIfCutShort(*request.dictionary);
        return writer.Written() != 0 ? kExitFound : kExitNotFound;
    }
    // The commonest first: every answer is seen before the first can be written. With a limit
    // only the best so far are kept (the commonest, the earliest among equals), in a heap whose
    // top is the one to give way next.
    struct Ranked {
        unsigned cost;
        std::size_t order;
        std::vector<std::uint32_t> words;
        std::string_view phrase; // or the words
        bool operator<(const Ranked& other) const {
            return cost != other.cost ? cost < other.cost : order < other.order;
        }
    };
    std::vector<Ranked> kept;
    std::size_t seen = 0;
    const auto keep = [&](Ranked ranked, const std::vector<std::uint32_t>* answer) {
        ++seen;
        if (request.limit != 0 && kept.size() == request.limit) {
            if (!(ranked < kept.front())) {
                return;
            }
            std::pop_heap(kept.begin(), kept.end());
            kept.pop_back();
        }
        if (answer != nullptr) {
            ranked.words = *answer;
        }
        kept.push_back(std::move(ranked));
        if (request.limit != 0) {
            std::push_heap(kept.begin(), kept.end());
        }
    };
    for (const Phrase& phrase : phrases) {
        keep({PhraseCost(phrase.rank), seen, {}, phrase.text}, nullptr);
    }
    const auto keepAnswer = [&](const std::vector<std::uint32_t>& answer, unsigned cost) {
        if (phrases.empty() || !phraseTexts.contains(spell(answer))) {
            keep({cost, seen, {}, {}}, &answer);
        }
    };
    if (request.limit != 0 && pattern.RequiredLetters().empty()) {
        // The commonest come first: once the limit's worth and the phrases' are kept, no later
        // answer can displace one (equals keep their order).
        std::size_t taken = 0;
        ForEachAnswerCommonestFirst(pattern, words, ranks,
                                    [&](const std::vector<std::uint32_t>& answer, unsigned cost) {
                                        keepAnswer(answer, cost);
                                        return ++taken < request.limit + phrases.size();
                                    });
    } else {
        ForEachAnswer(pattern, words, [&](const std::vector<std::uint32_t>& answer) {
            unsigned cost = 0;
            for (const std::uint32_t index : answer) {
                cost += WordCost(words, ranks, index);
            }
            keepAnswer(answer, cost);
            return true;
        });
    }
    ThrowIfCutShort(*request.dictionary);
    std::sort(kept.begin(), kept.end());
    for (const Ranked& answer : kept) {
        if (!writer.Write(!answer.phrase.empty() ? answer.phrase
                                                 : std::string_view(spell(answer.words)))) {
            break;
        }
    }
    return seen == 0 ? kExitNotFound : kExitFound;
}

int FindOne(std::string_view query, const FindRequest& request) {
    std::string text(query);
    if (!request.enumeration.empty()) {
        text += '(';
        text += request.enumeration;
        text += ')';
    }
    try {
        QueryPattern pattern = QueryPattern::Parse(text);
        pattern.RequireLetters(request.with);
        pattern.ForbidLetters(request.without);
        return Answer(pattern, request);
    } catch (const PatternError& error) {
        return PatternUsageError(error, "'" + text + "'", "find");
    } catch (const CException& failure) {
        return Fail(DamagedDictionary(failure, request.path));
    }
}

} // namespace

int RunFindCommand(std::span<const std::string_view> args) {
    ParsedOptions options;
    if (const std::string error = ParseOptions(args, kFindOptions, options); !error.empty()) {
        return UsageError(error, "find");
    }
    if (options.Has("help")) {
        std::cout << kFindUsage;
        return kExitFound;
    }
    FindRequest request;
    request.enumeration = options.Value("enum");
    request.with = QueryCapitals(options.Value("with"));
    request.without = QueryCapitals(options.Value("without"));
    if (options.Has("limit") && !ParseCount(options.Value("limit"), request.limit)) {
        return UsageError("--limit needs a whole number above 0", "find");
    }
    if (options.Has("sort") && options.Value("sort") != "common") {
        return UsageError("--sort takes 'common'", "find");
    }
    QuerySource queries(options.operands, !request.enumeration.empty());
    std::string first;
    bool firstTooLong = false;
    if (!queries.Next(first, firstTooLong)) {
        return UsageError("find needs a PATTERN", "find");
    }
    const std::string_view path = options.Value("dict");
    // The words are looked at where they lie in the file's bytes, each query decoding them as it
    // goes: a damaged record is met, and reported, by the query that reaches it.
    const std::string dictionaryPath(path.empty() ? DefaultDictionaryPath() : path);
    WordImage loaded;
    if (!LoadDictionaryImageForTool(dictionaryPath, loaded, false)) {
        return kExitTrouble;
    }
    request.dictionary = &loaded;
    request.path = dictionaryPath;
    request.common = options.Has("sort");
    return AnswerEach(queries, std::move(first), firstTooLong,
                      [&request](std::string_view query) { return FindOne(query, request); });
}
