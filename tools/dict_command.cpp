/*
 * Builds, dumps and summarises dictionary files for the dict subcommand. Build turns the options
 * into a BuildRequest and reads words from a SCOWL tree or from word list files. It then blends in
 * word counts and WordNet phrases, encodes the result and replaces the output file; the helpers
 * print their own messages, so Build only returns kExitTrouble. Dump and Stats share
 * WalkDictionary, which checks the whole file before handing any word or rank to their callbacks.
 * RunDictCommand picks the subcommand from the first argument and passes it the rest.
 */
#include "dict_command.h"

#include "base/replace_file.h"
#include "cli_support.h"
#include "command_line/command_table.h"
#include "command_line/printable_word.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/phrase_block.h"
#include "dictionary/scowl_source.h"
#include "dictionary/windows_1252.h"
#include "dictionary/word_list_files.h"
#include "dictionary/word_list_filter.h"
#include "dictionary/word_ranks.h"
#include "dictionary/word_records.h"
#include "lookup/wordnet_phrases.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <vector>

namespace {

// Accepts only a text that is wholly a decimal number within [low, high]: "12x", "-1" and an empty
// text all fail.
bool ParseSize(std::string_view text, int& value, int low, int high) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

// The views point into the ParsedOptions they were taken from, which must outlive the request.
struct BuildRequest {
    std::vector<std::string_view> inputs;
    std::string_view output;
    std::string_view scowl;
    std::string_view wordCounts;
    std::string_view wordnetPhrases;
    ScowlOptions scowlOptions;
    WordFilterOptions filter;
    bool foldAccents = false;
    bool allowEmpty = false;
    bool report = false;
};

// Takes the parsed options into the request; returns an empty string when they make one, else
// what is wrong with them.
std::string BuildRequestOf(const ParsedOptions& options, BuildRequest& request) {
    // Each flag names the filter member it switches on. --crossword first replaces the whole
    // filter, and the loop below can only set members, so a flag never turns off what --crossword
    // set.
    const std::pair<std::string_view, bool WordFilterOptions::*> flags[] = {
        {"drop-abbreviations", &WordFilterOptions::dropAbbreviations},
        {"letters-only", &WordFilterOptions::lettersOnly},
        {"drop-single-letters", &WordFilterOptions::dropSingleLetters},
        {"drop-vowelless", &WordFilterOptions::dropVowelless},
        {"upper", &WordFilterOptions::upperCase},
        {"unique", &WordFilterOptions::unique},
        {"sort", &WordFilterOptions::sorted},
    };
    // Each entry holds a size option, the member it fills and its largest value. An option that is
    // not given leaves the member's default in place.
    const std::tuple<std::string_view, int ScowlOptions::*, int> sizes[] = {
        {"size", &ScowlOptions::wordsSize, 95},
        {"names-size", &ScowlOptions::namesSize, 95},
        {"variants", &ScowlOptions::variants, 3},
        {"short-size", &ScowlOptions::shortSize, 95},
        {"short-length", &ScowlOptions::shortLength, 15},
        {"abbreviations-size", &ScowlOptions::abbreviationsSize, 95},
    };
    request.inputs = options.operands;
    request.output = options.Value("output");
    request.scowl = options.Value("scowl");
    request.wordCounts = options.Value("word-counts");
    request.wordnetPhrases = options.Value("wordnet-phrases");
    for (const auto& [name, member, highest] : sizes) {
        if (options.Has(name) &&
            !ParseSize(options.Value(name), request.scowlOptions.*member, 0, highest)) {
            // For example, --variants 4 is refused here as "--variants takes a number from 0 to
            // 3".
            return "--" + std::string(name) + " takes a number from 0 to " +
                   std::to_string(highest);
        }
    }
    if (options.Has("crossword")) {
        request.filter = kCrosswordFilter;
    }
    for (const auto& [name, member] : flags) {
        request.filter.*member = request.filter.*member || options.Has(name);
    }
    request.foldAccents = options.Has("crossword") || options.Has("fold-accents");
    request.scowlOptions.names = !options.Has("no-names");
    request.allowEmpty = options.Has("allow-empty");
    request.report = options.Has("report");
    if (request.output.empty()) {
        return "dict build needs -o FILE";
    }
    // Exactly one source is allowed: the equality holds both when neither is given and when both
    // are.
    if (request.inputs.empty() == request.scowl.empty()) {
        return "dict build needs word lists or --scowl DIR, not both";
    }
    return {};
}

// The words of the word lists, decoded, their scores taken as ranks, and filtered; nothing after
// a message.
std::optional<RankedWordList> ReadWordLists(const BuildRequest& request) {
    WordListTextReport report;
    Outcome<RankedWordList> list =
        ReadWordListFiles(request.inputs, request.foldAccents, request.filter, report);
    if (!list) {
        Report(list.GetProblem());
        return std::nullopt;
    }
    // The --fold-accents hint is left out when accents are already being folded.
    if (report.unmapped != 0) {
        PrintError("letterloom-cli: warning: " + std::to_string(report.unmapped) +
                   " characters in " + std::to_string(report.wordsWithUnmapped) +
                   " words are not in the dictionary's character set (Windows-1252) and "
                   "were written as '?'" +
                   (request.foldAccents ? "" : "; --fold-accents may keep them") + '\n');
    }
    return std::move(*list);
}

// Refines the list's ranks with the request's word counts, if any; false, having said why, when
// they cannot be read.
bool BlendCounts(const BuildRequest& request, RankedWordList& list) {
    // Without a --word-counts file, the ranks taken from the lists stay untouched.
    if (request.wordCounts.empty()) {
        return true;
    }
    const Outcome<std::size_t> badLines = BlendWordCountFile(request.wordCounts, list);
    if (!badLines) {
        Report(badLines.GetProblem());
        return false;
    }
    // Malformed lines cost only themselves: 3 bad lines give one warning, and the build goes on.
    if (*badLines != 0) {
        PrintError("letterloom-cli: warning: " + std::to_string(*badLines) + " lines of " +
                   std::string(request.wordCounts) + " are not 'WORD COUNT' and were skipped\n");
    }
    return true;
}

// The list's phrase block, as the file holds it; nothing, having said why, when the request's
// WordNet cannot be read.
std::optional<std::string> ReadPhrases(const BuildRequest& request, RankedWordList& list) {
    Outcome<std::string> block =
        DictionaryPhraseBlock(list, std::filesystem::path(request.wordnetPhrases));
    if (!block) {
        Report(block.GetProblem());
        return std::nullopt;
    }
    return std::move(*block);
}

// The counts go to standard error. "words kept" is the list's size when the report is printed,
// which is before word counts and phrases are added.
void PrintScowlReport(const ScowlReport& report, const RankedWordList& list) {
    PrintError("lists read: " + std::to_string(report.filesRead) +
               ", entries read: " + std::to_string(report.entriesRead) +
               ", words kept: " + std::to_string(list.words.size()) + '\n');
    for (const auto& [category, count] : report.wordsByCategory) {
        PrintError("  " + std::string(category) + ": " + std::to_string(count) + '\n');
    }
}

int Build(std::span<const std::string_view> args) {
    ParsedOptions options;
    if (const std::optional<int> done = ParseCommand(args, "dict build", options)) {
        return *done;
    }
    BuildRequest request;
    if (const std::string error = BuildRequestOf(options, request); !error.empty()) {
        return UsageError(error, "dict build");
    }
    std::string bytes;
    std::size_t wordCount = 0;
    // The two branches differ in where the words come from and in the last argument to
    // EncodeDictionary. Both blend counts before the phrases are read.
    if (!request.scowl.empty()) {
        ScowlReport report;
        Outcome<RankedWordList> read =
            ReadScowlTree(std::filesystem::path(request.scowl), request.scowlOptions, report);
        if (!read) {
            return Report(read.GetProblem());
        }
        RankedWordList& list = *read;
        if (request.report) {
            PrintScowlReport(report, list);
        }
        if (!BlendCounts(request, list)) {
            return kExitTrouble;
        }
        const std::optional<std::string> phrases = ReadPhrases(request, list);
        if (!phrases) {
            return kExitTrouble;
        }
        wordCount = list.words.size();
        bytes = EncodeDictionary(list.words, list.ranks, *phrases, true);
    } else {
        std::optional<RankedWordList> list = ReadWordLists(request);
        if (!list || !BlendCounts(request, *list)) {
            return kExitTrouble;
        }
        const std::optional<std::string> phrases = ReadPhrases(request, *list);
        if (!phrases) {
            return kExitTrouble;
        }
        wordCount = list->words.size();
        bytes = EncodeDictionary(list->words, list->ranks, *phrases, false);
    }
    // An empty result is checked after encoding but before anything is written, so without
    // --allow-empty an existing output file is left as it was.
    if (wordCount == 0 && !request.allowEmpty) {
        return Fail("no word is left to write to " + std::string(request.output) +
                    "; --allow-empty writes an empty dictionary");
    }
    // ReplaceFile reports failure as a non-empty message.
    if (const std::string error = ReplaceFile(std::filesystem::path(request.output), bytes);
        !error.empty()) {
        return Fail("cannot write dictionary " + std::string(request.output) + ": " + error);
    }
    return 0;
}

// Calls onWord(word) for each word of the dictionary at path, walking its mapped records with
// nothing held but the word at hand, so that memory stays flat whatever the file claims or holds
// (a file of a hundred million empty records included). The whole file is checked first, so that
// a damaged one gives nothing but its message; then ranks(ranks) with the commonness ranks, if
// any. False, having said why, when the file cannot be read or is damaged.
template <typename OnWord, typename OnRanks>
bool WalkDictionary(std::string_view path, OnWord&& onWord, OnRanks&& onRanks) {
    Outcome<WordImage> image = OpenDictionaryImage(std::string(path), false);
    if (!image) {
        Report(image.GetProblem());
        return false;
    }
    const std::string_view bytes = image->Bytes();
    try {
        // The first pass uses a callback that does nothing; it checks every record and gives where
        // the records end and how many there are. The ranks follow that end. A damaged record
        // throws here, before any word reaches onWord.
        const WordRecords records = ForEachWordRecord(bytes, [](std::string_view, bool) {});
        WordRanks ranks = DecodeWordRanks(bytes.substr(records.end), records.count);
        std::string converted;
        // The second pass decodes the records again. Wide records, which are UTF-16LE, are
        // converted to Windows-1252 in one reused buffer, so a converted view passed to onWord is
        // only valid until the next wide record.
        ForEachWordRecord(bytes, [&](std::string_view characters, bool wide) {
            if (wide) {
                converted = Utf16LeToWindows1252(characters);
                characters = converted;
            }
            onWord(characters);
        });
        // When the image reports that the file has shrunk, an end-of-file exception sends it to
        // the damage report below, and onRanks is never called.
        if (image->Shrunk()) {
            throw CFileException(CFileException::endOfFile);
        }
        onRanks(ranks);
    } catch (const CException& failure) {
        Report(DamagedDictionary(failure, std::string(path)));
        return false;
    }
    return true;
}

int Dump(std::span<const std::string_view> args) {
    ParsedOptions options;
    if (const std::optional<int> done = ParseCommand(args, "dict dump", options)) {
        return *done;
    }
    if (options.operands.size() != 1) {
        return UsageError("dict dump needs exactly one FILE", "dict dump");
    }
    const std::string_view path = options.operands[0];
    std::string text;
    const bool read = WalkDictionary(
        path,
        [&text](std::string_view word) {
            text += PrintableWord(word);
            text += '\n';
            // Words are written in blocks of at least 64 KiB (1 << 16 bytes), so the buffer stays
            // bounded however many words the file holds.
            if (text.size() >= 1U << 16) {
                Print(text);
                text.clear();
            }
        },
        [](const WordRanks&) {});
    // The remainder is printed whether or not the walk succeeded.
    Print(text);
    return read ? 0 : kExitTrouble;
}

int Stats(std::span<const std::string_view> args) {
    ParsedOptions options;
    if (const std::optional<int> done = ParseCommand(args, "dict stats", options)) {
        return *done;
    }
    if (options.operands.size() != 1) {
        return UsageError("dict stats needs exactly one FILE", "dict stats");
    }
    const std::string_view path = options.operands[0];
    std::size_t words = 0;
    // std::map keeps lengths and ranks in ascending order for the report: the words "ab", "cat"
    // and "dog" give "length 2: 1" and then "length 3: 2".
    std::map<std::size_t, std::size_t> perLength;
    std::map<int, std::size_t> perRank;
    const bool read = WalkDictionary(
        path,
        [&](std::string_view word) {
            ++words;
            ++perLength[word.size()];
        },
        [&perRank](const WordRanks& ranks) {
            // When no ranks are recorded, this loop adds nothing and no rank lines are printed.
            for (const std::uint8_t rank : ranks) {
                ++perRank[rank];
            }
        });
    if (!read) {
        return kExitTrouble;
    }
    std::string text = "words: " + std::to_string(words) + '\n';
    for (const auto& [length, count] : perLength) {
        text += "length " + std::to_string(length) + ": " + std::to_string(count) + '\n';
    }
    for (const auto& [rank, count] : perRank) {
        text += "rank " + std::to_string(rank) + ": " + std::to_string(count) + '\n';
    }
    Print(text);
    return 0;
}

} // namespace

int RunDictCommand(std::span<const std::string_view> args) {
    // No arguments print the help and end with trouble, while an explicit --help or -h ends with
    // 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        Print(HelpText(CommandNamed("dict"), Commands()));
        return args.empty() ? kExitTrouble : 0;
    }
    const std::string_view subcommand = args[0];
    const auto rest = args.subspan(1);
    if (subcommand == "build") {
        return Build(rest);
    }
    if (subcommand == "dump") {
        return Dump(rest);
    }
    if (subcommand == "stats") {
        return Stats(rest);
    }
    // An unknown subcommand points the user at dict --help.
    return UsageError("unknown dict subcommand " + std::string(subcommand), "dict");
}
