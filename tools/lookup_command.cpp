#include "lookup_command.h"

#include "cli_support.h"
#include "command_line/option_parser.h"
#include "command_line/printable_word.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/rank_scale.h"
#include "lookup/clue_dictionary.h"
#include "lookup/clue_index.h"
#include "lookup/clue_list.h"
#include "lookup/clue_solver.h"
#include "lookup/gcide_index.h"
#include "lookup/look_up_problem.h"
#include "lookup/thesaurus.h"
#include "search/query_pattern.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kDefaultWordNet = "/usr/share/wordnet";

std::string Phrase(const std::vector<std::string_view>& words) {
    std::string phrase;
    for (const std::string_view word : words) {
        phrase += phrase.empty() ? "" : " ";
        phrase += word;
    }
    return phrase;
}

int NoEntry(const std::string& phrase) {
    PrintError("letterloom-cli: no entry for '" + TerminalSafe(phrase) + "'\n");
    return kExitNotFound;
}

// The words and options of a look-up.
struct LookupRequest {
    ParsedOptions options;
    std::string phrase;
    std::filesystem::path wordnet;
};

// define reads a WORD and knows only its own options; synonyms and solve read clues, from
// standard input too. The exit code to end with at once (a usage error, or the help given), else
// nothing: the request is made.
std::optional<int> Prepare(std::span<const std::string_view> args, std::string_view command,
                           LookupRequest& request, bool fromInput = false) {
    if (const std::optional<int> done = ParseCommand(args, command, request.options)) {
        return done;
    }
    request.phrase = Phrase(request.options.operands);
    const std::vector<std::string_view>& operands = request.options.operands;
    const bool readsInput =
        fromInput && (operands.empty() || (operands.size() == 1 && operands[0] == "-"));
    if (!readsInput && request.phrase.find_first_not_of(' ') == std::string::npos) {
        return UsageError(std::string(command) + (fromInput ? " needs a CLUE" : " needs a WORD"),
                          command);
    }
    if (request.phrase.size() > 200) {
        return UsageError("a word or phrase of at most 200 characters", command);
    }
    const std::string_view directory = request.options.Value("wordnet");
    request.wordnet = directory.empty() ? kDefaultWordNet : directory;
    return std::nullopt;
}

// Where the second thesaurus is read from: the option's folder (empty: none), else Debian's.
std::filesystem::path AiksaurusOf(const LookupRequest& request) {
    return request.options.Has("aiksaurus")
               ? std::filesystem::path(request.options.Value("aiksaurus"))
               : std::filesystem::path(kAiksaurusDirectory);
}

// Where the second reverse dictionary is read from: the option's file (empty: none), else the
// user's cache.
std::filesystem::path GcideOf(const LookupRequest& request) {
    return request.options.Has("gcide-index")
               ? std::filesystem::path(request.options.Value("gcide-index"))
               : GcideIndexPath();
}

// What answering a clue needs beside WordNet: the dictionary, for commonness and the entries
// that fit, and the clue index that goes with the WordNet in use.
struct ClueSetup {
    explicit ClueSetup(const LookupRequest& request) {
        // A damaged dictionary only costs the order.
        const std::string_view path = request.options.Value("dict");
        file = path.empty() ? DefaultDictionaryPath() : std::string(path);
        opened = dictionary.Open(file);
        WarnIfPhrasesDamaged(dictionary.Phrases(), file);
        // The clue index goes with its WordNet: another WordNet's is beside it, if anywhere.
        index = request.options.Value("index");
        if (index.empty()) {
            index = request.options.Has("wordnet")
                        ? ClueIndexBeside(request.wordnet)
                        : std::filesystem::path(DefaultDataPath(kClueIndexName));
        }
    }
    std::string file;
    bool opened = false; // the file could be read, whole or damaged
    ClueDictionary dictionary;
    std::filesystem::path index;
};

// A list of answers, one a line, with its reasons when explained.
std::string AnswerLines(const std::vector<ClueAnswer>& answers, bool explain) {
    std::string text;
    for (const ClueAnswer& found : answers) {
        text += PrintableWord(found.answer);
        if (explain) {
            text += '\t';
            text += TerminalSafe(found.reason);
        }
        text += '\n';
    }
    return text;
}

// A look-up's problem as Report says it, with what to install where a file is missing: damage,
// a lock or a folder in the way is named alone.
int ReportLookUp(Problem problem, std::string_view command, std::string_view hint) {
    const std::string_view what = problem.message;
    if (what.ends_with(" is missing") || what.ends_with(": No such file or directory")) {
        problem.message += hint;
    }
    return Report(problem, command);
}

constexpr std::string_view kClueTrouble =
    " (is the wordnet-base package installed, and the clue index built?)";

} // namespace

int RunDefineCommand(std::span<const std::string_view> args) {
    LookupRequest request;
    if (const std::optional<int> done = Prepare(args, "define", request)) {
        return *done;
    }
    const Outcome<std::vector<Definition>> definitions =
        LookedUp([&] { return Thesaurus(request.wordnet).Define(request.phrase); });
    if (!definitions) {
        return ReportLookUp(definitions.GetProblem(), "define",
                            " (is the wordnet-base package installed?)");
    }
    if (definitions->empty()) {
        return NoEntry(request.phrase);
    }
    std::string text = PrintableWord(AnswerForm(QueryCapitals(request.phrase))) + "\n";
    for (std::size_t i = 0; i < definitions->size(); ++i) {
        const Definition& definition = (*definitions)[i];
        text += DefinitionLines(definition, i + 1);
        if (!definition.synonyms.empty()) {
            text += "      also:";
            for (std::size_t k = 0; k < definition.synonyms.size(); ++k) {
                text += k == 0 ? " " : ", ";
                text += definition.synonyms[k];
            }
            text += "\n";
        }
    }
    Print(TerminalSafe(text));
    return kExitFound;
}

int RunSynonymsCommand(std::span<const std::string_view> args) {
    LookupRequest request;
    if (const std::optional<int> done = Prepare(args, "synonyms", request, true)) {
        return *done;
    }
    std::optional<QueryPattern> pattern;
    if (request.options.Has("pattern")) {
        try {
            pattern = QueryPattern::Parse(request.options.Value("pattern"));
        } catch (const PatternError& error) {
            return PatternUsageError(
                error, "the pattern '" + std::string(request.options.Value("pattern")) + "'",
                "synonyms");
        }
    }
    std::size_t limit = 0;
    if (request.options.Has("limit") && !ParseCount(request.options.Value("limit"), limit)) {
        return UsageError("--limit needs a whole number above 0", "synonyms");
    }
    const bool explain = request.options.Has("explain");
    ClueSetup setup(request);
    ClueSolver solver(request.wordnet, setup.index, AiksaurusOf(request), GcideOf(request));
    const Commonness commonness = setup.dictionary.RankOf();
    const auto answer = [&](std::string_view clue) {
        const Outcome<std::vector<ClueAnswer>> answers =
            solver.ClueOnly(clue, pattern ? &*pattern : nullptr, commonness, limit, explain);
        if (!answers) {
            return ReportLookUp(answers.GetProblem(), "synonyms", kClueTrouble);
        }
        Print(AnswerLines(*answers, explain));
        return answers->empty() ? kExitNotFound : kExitFound;
    };
    const std::vector<std::string_view>& operands = request.options.operands;
    if (!operands.empty() && !(operands.size() == 1 && operands[0] == "-")) {
        return answer(request.phrase);
    }
    QuerySource clues(operands, false);
    std::string first;
    bool firstTooLong = false;
    if (!clues.Next(first, firstTooLong)) {
        return UsageError("synonyms needs a CLUE", "synonyms");
    }
    // A clue that fails stops nothing: each gets its own answers.
    bool trouble = false;
    const int code = AnswerEach(clues, std::move(first), firstTooLong, [&](std::string_view clue) {
        const int result = answer(clue);
        trouble = trouble || result == kExitTrouble;
        return result;
    });
    return trouble ? kExitTrouble : code;
}

int RunIndexCommand(std::span<const std::string_view> args) {
    ParsedOptions options;
    if (const std::optional<int> done = ParseCommand(args, "index", options)) {
        return *done;
    }
    if (options.Has("gcide")) {
        // The folder of GCIDE's files is an operand, so that --gcide alone reads Debian's.
        const std::filesystem::path output = options.Has("output")
                                                 ? std::filesystem::path(options.Value("output"))
                                                 : GcideIndexPath();
        if (options.operands.size() > 1 || output.empty()) {
            return UsageError("index --gcide takes at most one folder (and -o FILE without HOME)",
                              "index");
        }
        const std::filesystem::path gcide = options.operands.empty()
                                                ? std::filesystem::path(kGcideDirectory)
                                                : std::filesystem::path(options.operands[0]);
        const Outcome<bool> built = LookedUp([&] {
            BuildGcideIndex(gcide, output);
            return true;
        });
        return built ? kExitFound : Report(built.GetProblem(), "index");
    }
    if (!options.Has("output") || !options.operands.empty()) {
        return UsageError("index needs -o FILE and nothing else", "index");
    }
    const std::string_view directory = options.Value("wordnet");
    const Outcome<bool> built = LookedUp([&] {
        ClueIndex::Build(directory.empty() ? kDefaultWordNet : directory,
                         std::string(options.Value("output")));
        return true;
    });
    return built ? kExitFound : Report(built.GetProblem(), "index");
}

namespace {

// One clue's list into text, or an exit code of 2 after a message.
using SolveOne =
    std::function<int(std::string_view clue, std::string_view pattern, std::string& text)>;

// solve's lines, PATTERN<TAB>CLUE or a clue alone (the --pattern then), each list followed by a
// blank line and written before the next line is read.
int SolveEachLine(const std::vector<std::string_view>& operands, std::string_view defaultPattern,
                  const SolveOne& solve) {
    QuerySource lines(operands, true);
    std::string line;
    bool tooLong = false;
    bool found = false;
    bool trouble = false;
    while (lines.Next(line, tooLong)) {
        std::string text;
        int code = kExitTrouble;
        if (tooLong) {
            Fail("a line is at most " + std::to_string(kMaxQueryLength) + " characters long");
        } else {
            const std::size_t tab = line.find('\t');
            const std::string_view whole(line);
            code = tab == std::string::npos
                       ? solve(whole, defaultPattern, text)
                       : solve(whole.substr(tab + 1), whole.substr(0, tab), text);
        }
        found = found || code == kExitFound;
        trouble = trouble || code == kExitTrouble;
        Print(text + '\n');
        if (std::fflush(stdout) != 0) {
            return kExitTrouble;
        }
    }
    return trouble ? kExitTrouble : found ? kExitFound : kExitNotFound;
}

} // namespace

int RunSolveCommand(std::span<const std::string_view> args) {
    LookupRequest request;
    if (const std::optional<int> done = Prepare(args, "solve", request, true)) {
        return *done;
    }
    std::size_t limit = 0;
    if (request.options.Has("limit") && !ParseCount(request.options.Value("limit"), limit)) {
        return UsageError("--limit needs a whole number above 0", "solve");
    }
    const bool explain = request.options.Has("explain");
    ClueSetup setup(request);
    // The list is the dictionary's entries: without it, there is none to give.
    if (!setup.opened) {
        return Report(CannotOpenDictionary(setup.file));
    }
    ClueSolver solver(request.wordnet, setup.index, AiksaurusOf(request), GcideOf(request));
    // One clue's list, or an exit code of 2 after a message.
    const auto solve = [&](std::string_view clue, std::string_view patternText, std::string& text) {
        std::optional<QueryPattern> pattern;
        if (!patternText.empty()) {
            try {
                pattern = QueryPattern::Parse(patternText);
            } catch (const PatternError& error) {
                return PatternUsageError(error, "the pattern '" + std::string(patternText) + "'",
                                         "solve");
            }
        }
        ClueListRequest solving;
        solving.clue = clue;
        solving.pattern = pattern ? &*pattern : nullptr;
        solving.limit = limit;
        solving.explain = explain;
        // A damaged dictionary (left empty) only costs the entries that fit.
        const Outcome<std::vector<ClueAnswer>> answers =
            SolveOverDictionary(solver, setup.dictionary, solving);
        if (!answers) {
            return ReportLookUp(answers.GetProblem(), "solve", kClueTrouble);
        }
        text = AnswerLines(*answers, explain);
        return answers->empty() ? kExitNotFound : kExitFound;
    };
    const std::vector<std::string_view>& operands = request.options.operands;
    if (!operands.empty() && !(operands.size() == 1 && operands[0] == "-")) {
        std::string text;
        const int code = solve(request.phrase, request.options.Value("pattern"), text);
        Print(text);
        return code;
    }
    return SolveEachLine(operands, request.options.Value("pattern"), solve);
}
