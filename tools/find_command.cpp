#include "find_command.h"

#include "base/exceptions.h"
#include "cli_support.h"
#include "dictionary/dictionary_reader.h"
#include "option_parser.h"
#include "printable_word.h"
#include "search/pattern_answers.h"

#include <iostream>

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
    PatternAnswers* answers = nullptr;
    std::string_view path;
    std::string_view enumeration;
    std::string with;
    std::string without;
    std::size_t limit = 0;
    bool common = false;
};

// Writes answers one a line, made printable, in blocks.
class AnswerWriter {
public:
    AnswerWriter() = default;
    // False once standard output cannot be written (the reader has gone): the search then ends.
    bool Write(std::string_view answer) {
        m_buffer += PrintableWord(answer);
        m_buffer += '\n';
        if (m_buffer.size() > (1U << 16)) {
            std::cout << m_buffer;
            m_buffer.clear();
        }
        return std::cout.good();
    }
    ~AnswerWriter() { std::cout << m_buffer; }
    AnswerWriter(const AnswerWriter&) = delete;
    AnswerWriter& operator=(const AnswerWriter&) = delete;

private:
    std::string m_buffer;
};

int Answer(const QueryPattern& pattern, const FindRequest& request) {
    AnswerWriter writer;
    const bool found = request.answers->List(
        pattern, request.limit,
        request.common ? PatternAnswers::CanRank(CanSortByCommonness) : PatternAnswers::CanRank(),
        [&writer](std::string_view answer) { return writer.Write(answer); });
    return found ? kExitFound : kExitNotFound;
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
    if (const std::optional<int> done =
            ParseCommand(args, kFindOptions, kFindUsage, "find", options)) {
        return *done;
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
    PatternAnswers answers(loaded, [&dictionaryPath](const PhraseBlock& phrases) {
        WarnIfPhrasesDamaged(phrases, dictionaryPath);
    });
    request.answers = &answers;
    request.path = dictionaryPath;
    request.common = options.Has("sort");
    return AnswerEach(queries, std::move(first), firstTooLong,
                      [&request](std::string_view query) { return FindOne(query, request); });
}
