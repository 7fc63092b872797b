/*
 * Runs the find subcommand: options become a FindRequest, queries come from a QuerySource, the
 * dictionary image is opened once, and AnswerEach calls FindOne for each query. FindOne parses the
 * query, with any enumeration and letter limits, into a QueryPattern. Answer then lists matches
 * through PatternAnswers into an AnswerWriter, which buffers output and stops the search once
 * standard output fails.
 */
#include "find_command.h"

#include "base/exceptions.h"
#include "cli_support.h"
#include "command_line/option_parser.h"
#include "command_line/printable_word.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_reader.h"
#include "search/pattern_answers.h"

namespace {

// answers points to the PatternAnswers on RunFindCommand's stack, and path to its dictionaryPath;
// both live until the last query is answered. limit stays 0 when --limit is not given.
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
        // A block is printed once it passes 65536 bytes. The destructor prints whatever remains,
        // and copying is deleted so that no buffer is printed twice.
        if (m_buffer.size() > (1U << 16)) {
            Print(m_buffer);
            m_buffer.clear();
        }
        // This is checked after every answer, not only after a print, so a failure from an earlier
        // block still stops the search.
        return std::ferror(stdout) == 0;
    }
    ~AnswerWriter() { Print(m_buffer); }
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
    // The enumeration is appended in parentheses: "C?T" with --enum 3 is parsed as "C?T(3)".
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
        return Report(DamagedDictionary(failure, request.path));
    }
}

} // namespace

int RunFindCommand(std::span<const std::string_view> args) {
    ParsedOptions options;
    if (const std::optional<int> done = ParseCommand(args, "find", options)) {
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
    // The first query is taken before the dictionary is opened, so a missing pattern is a usage
    // error even when there is no dictionary.
    if (!queries.Next(first, firstTooLong)) {
        return UsageError("find needs a PATTERN", "find");
    }
    const std::string_view path = options.Value("dict");
    // The words are looked at where they lie in the file's bytes, each query decoding them as it
    // goes: a damaged record is met, and reported, by the query that reaches it.
    const std::string dictionaryPath(path.empty() ? DefaultDictionaryPath() : path);
    Outcome<WordImage> loaded = OpenDictionaryImage(dictionaryPath, false);
    if (!loaded) {
        return Report(loaded.GetProblem());
    }
    PatternAnswers answers(*loaded, [&dictionaryPath](const PhraseBlock& phrases) {
        WarnIfPhrasesDamaged(phrases, dictionaryPath);
    });
    request.answers = &answers;
    request.path = dictionaryPath;
    request.common = options.Has("sort");
    return AnswerEach(queries, std::move(first), firstTooLong,
                      [&request](std::string_view query) { return FindOne(query, request); });
}
