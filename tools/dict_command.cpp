#include "dict_command.h"

#include "base/replace_file.h"
#include "base/whole_file.h"
#include "cli_support.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/entry_ranks.h"
#include "dictionary/phrase_block.h"
#include "dictionary/scored_words.h"
#include "dictionary/scowl_source.h"
#include "dictionary/windows_1252.h"
#include "dictionary/word_counts.h"
#include "dictionary/word_list_filter.h"
#include "dictionary/word_list_text.h"
#include "dictionary/word_ranks.h"
#include "dictionary/word_records.h"
#include "lookup/wordnet_database.h"
#include "lookup/wordnet_phrases.h"
#include "printable_word.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view kDictUsage =
    "usage: letterloom-cli dict build WORDLIST... -o FILE [options]\n"
    "       letterloom-cli dict build --scowl DIR -o FILE [options]\n"
    "       letterloom-cli dict dump FILE\n"
    "       letterloom-cli dict stats FILE\n"
    "\n"
    "Build, list and summarise Letterloom dictionary files (LETRLOOM.BDC).\n"
    "Run 'letterloom-cli dict SUBCOMMAND --help' for the options of one subcommand.\n";

constexpr std::string_view kBuildUsage =
    "usage: letterloom-cli dict build WORDLIST... -o FILE [options]\n"
    "       letterloom-cli dict build --scowl DIR -o FILE [options]\n"
    "\n"
    "Writes a dictionary from plain word lists, one word a line ('-' reads standard input),\n"
    "UTF-8 (a byte-order mark is dropped) or else Windows-1252. Words are stored in\n"
    "Windows-1252; a character it lacks is written as '?' and counted in a warning. Without\n"
    "options every line becomes one entry, as given and in the given order. A line\n"
    "'WORD;SCORE', as in the scored lists crossword constructors use, gives the word a\n"
    "commonness rank from its score (the higher the commoner) for 'find --sort common'.\n"
    "\n"
    "  -o, --output FILE      the dictionary to write (replaced whole, or left as it was); a\n"
    "                         symbolic link is followed, anything but a file is refused\n"
    "  -h, --help             this text\n"
    "\n"
    "options for word lists:\n"
    "  --fold-accents         fold accented letters as crosswords do (E for É, AE for Æ)\n"
    "  --drop-abbreviations   drop words written entirely in capitals (NATO, BBC), where the\n"
    "                         lists have lower-case words too (a list all in capitals stays)\n"
    "  --letters-only         keep only words of the letters A-Z and a-z\n"
    "  --drop-single-letters  drop words of one character\n"
    "  --drop-vowelless       drop words without A E I O U Y, but for real ones (CWM, NTH)\n"
    "  --upper                write words in capitals\n"
    "  --unique               drop repeated words\n"
    "  --sort                 sort the words\n"
    "  --crossword            all of the above\n"
    "\n"
    "options for a SCOWL tree (the scowl package: /usr/share/dict/scowl):\n"
    "  --scowl DIR            the English, American and British words, capitalised words and\n"
    "                         proper names of the tree (abbreviations kept apart, as below;\n"
    "                         no contractions, Roman numerals or jargon), cleaned as\n"
    "                         --crossword cleans, each with its commonness rank; the default\n"
    "                         dictionary is made so\n"
    "  --size N               words up to size level N (10 to 95; default 80)\n"
    "  --names-size N         capitalised words and names up to size level N (default 95)\n"
    "  --no-names             no capitalised words and names\n"
    "  --variants N           spelling variants: 0 none, 1 common, 2 (default) less common,\n"
    "                         3 seldom used\n"
    "  --short-size N         short words and names, the staples of crossword fill, up to\n"
    "                         size level N (default 95)\n"
    "  --short-length N       of at most N letters (default 6)\n"
    "  --abbreviations-size N abbreviations grids use (RSVP, TLC) up to size level N (0 none;\n"
    "                         default 95), kept with the phrases, ranked below every word;\n"
    "                         only solve lists them\n"
    "  --report               print on standard error how many words came from each list\n"
    "\n"
    "  --word-counts FILE     refine the commonness ranks with how often words occur in a\n"
    "                         corpus: 'WORD COUNT' a line (the default dictionary takes\n"
    "                         SUBTLEX-US's counts); a rank becomes the mean of the list's rank\n"
    "                         and 100 - 15 log10(COUNT + 1)\n"
    "  --wordnet-phrases DIR  add WordNet's multi-word entries (OLD MAID, T SHIRT) from the\n"
    "                         database in DIR (/usr/share/wordnet), without Latin taxonomic\n"
    "                         names, in a block of their own that find and anagram search and\n"
    "                         the program's letter boxes never see; a word WordNet has an\n"
    "                         entry for ranks ten levels commoner (a definition leads to it)"
    "\n"
    "  --allow-empty          write a dictionary even when no word is left\n";

constexpr std::string_view kDumpUsage =
    "usage: letterloom-cli dict dump FILE\n"
    "\n"
    "Prints the words of a dictionary one a line, in file order, in UTF-8. A byte that would\n"
    "act on a terminal (a control character, DEL, or one the character set leaves undefined)\n"
    "is shown as \\xHH and a backslash as \\\\.\n";

constexpr std::string_view kStatsUsage =
    "usage: letterloom-cli dict stats FILE\n"
    "\n"
    "Prints the number of words in a dictionary, how many there are of each length and, when\n"
    "the dictionary records how common its words are, of each rank.\n";

bool ParseSize(std::string_view text, int& value, int low, int high) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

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

// Returns an empty string when the arguments make a request, else what is wrong with them.
std::string ParseBuild(std::span<const std::string_view> args, BuildRequest& request) {
    const std::map<std::string_view, bool WordFilterOptions::*> flags = {
        {"--drop-abbreviations", &WordFilterOptions::dropAbbreviations},
        {"--letters-only", &WordFilterOptions::lettersOnly},
        {"--drop-single-letters", &WordFilterOptions::dropSingleLetters},
        {"--drop-vowelless", &WordFilterOptions::dropVowelless},
        {"--upper", &WordFilterOptions::upperCase},
        {"--unique", &WordFilterOptions::unique},
        {"--sort", &WordFilterOptions::sorted},
    };
    const std::map<std::string_view, std::pair<int ScowlOptions::*, int>> sizes = {
        {"--size", {&ScowlOptions::wordsSize, 95}},
        {"--names-size", {&ScowlOptions::namesSize, 95}},
        {"--variants", {&ScowlOptions::variants, 3}},
        {"--short-size", {&ScowlOptions::shortSize, 95}},
        {"--short-length", {&ScowlOptions::shortLength, 15}},
        {"--abbreviations-size", {&ScowlOptions::abbreviationsSize, 95}},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool takesValue = arg == "-o" || arg == "--output" || arg == "--scowl" ||
                                arg == "--word-counts" || arg == "--wordnet-phrases" ||
                                sizes.contains(arg);
        if (takesValue && i + 1 == args.size()) {
            return std::string(arg) + " needs a value";
        }
        if (arg == "-o" || arg == "--output") {
            request.output = args[++i];
        } else if (arg == "--scowl") {
            request.scowl = args[++i];
        } else if (arg == "--word-counts") {
            request.wordCounts = args[++i];
        } else if (arg == "--wordnet-phrases") {
            request.wordnetPhrases = args[++i];
        } else if (const auto size = sizes.find(arg); size != sizes.end()) {
            const auto [member, highest] = size->second;
            if (!ParseSize(args[++i], request.scowlOptions.*member, 0, highest)) {
                return std::string(arg) + " takes a number from 0 to " + std::to_string(highest);
            }
        } else if (arg == "--crossword") {
            request.filter = kCrosswordFilter;
            request.foldAccents = true;
        } else if (arg == "--fold-accents") {
            request.foldAccents = true;
        } else if (arg == "--no-names") {
            request.scowlOptions.names = false;
        } else if (arg == "--allow-empty") {
            request.allowEmpty = true;
        } else if (arg == "--report") {
            request.report = true;
        } else if (const auto flag = flags.find(arg); flag != flags.end()) {
            request.filter.*(flag->second) = true;
        } else if (arg.starts_with("-") && arg != "-") {
            return "unknown option " + std::string(arg);
        } else {
            request.inputs.push_back(arg);
        }
    }
    if (request.output.empty()) {
        return "dict build needs -o FILE";
    }
    if (request.inputs.empty() == request.scowl.empty()) {
        return "dict build needs word lists or --scowl DIR, not both";
    }
    return {};
}

// The words of the word lists, decoded, their scores taken as ranks, and filtered; nothing after
// a message.
std::optional<RankedWordList> ReadWordLists(const BuildRequest& request) {
    WordList words;
    WordListTextReport report;
    std::string text;
    for (std::string_view input : request.inputs) {
        if (input == "-") {
            if (const std::string error = ReadWholeDescriptor(STDIN_FILENO, text); !error.empty()) {
                Fail("cannot read standard input: " + error);
                return std::nullopt;
            }
        } else {
            if (const std::string error = ReadWholeFile(std::string(input), text); !error.empty()) {
                Fail("cannot read word list " + std::string(input) + ": " + error);
                return std::nullopt;
            }
        }
        AppendWordListText(text, {.foldAccents = request.foldAccents}, report, words);
    }
    if (report.unmapped != 0) {
        std::cerr << "letterloom-cli: warning: " << report.unmapped << " characters in "
                  << report.wordsWithUnmapped
                  << " words are not in the dictionary's character set (Windows-1252) and "
                     "were written as '?'"
                  << (request.foldAccents ? "" : "; --fold-accents may keep them") << '\n';
    }
    RankedWordList list;
    list.words = std::move(words);
    TakeScores(list.words, list.ranks);
    FilterWordList(list.words, list.ranks, request.filter);
    return list;
}

// Refines the list's ranks with the request's word counts, if any; false, having said why, when
// they cannot be read.
bool BlendCounts(const BuildRequest& request, RankedWordList& list) {
    if (request.wordCounts.empty()) {
        return true;
    }
    std::string text;
    if (const std::string error = ReadWholeFile(std::string(request.wordCounts), text);
        !error.empty()) {
        Fail("cannot read word counts " + std::string(request.wordCounts) + ": " + error);
        return false;
    }
    std::size_t badLines = 0;
    const WordCounts counts = ParseWordCounts(text, badLines);
    if (counts.empty()) {
        Fail("no word counts in " + std::string(request.wordCounts) + " (want 'WORD COUNT' lines)");
        return false;
    }
    if (badLines != 0) {
        std::cerr << "letterloom-cli: warning: " << badLines << " lines of " << request.wordCounts
                  << " are not 'WORD COUNT' and were skipped\n";
    }
    BlendWordCounts(list.words, list.ranks, counts);
    return true;
}

// The block of the list's abbreviations and of the phrases of the request's WordNet, ranked as
// the file ranks them (entry_ranks.h); empty when there are neither abbreviations nor a WordNet.
// Nothing, having said why, when WordNet cannot be read.
std::optional<std::string> ReadPhrases(const BuildRequest& request, RankedWordList& list) {
    Phrases entries = RankedAbbreviations(list);
    WordNetPhrases found; // the phrases' text, which the entries view
    if (!request.wordnetPhrases.empty()) {
        try {
            found = ReadWordNetPhrases(std::filesystem::path(request.wordnetPhrases));
        } catch (const LookupError& failure) {
            Fail(failure.what());
            return std::nullopt;
        }
        const Phrases phrases = RankedPhrases(list, found.phrases, found.headwords);
        entries.insert(entries.end(), phrases.begin(), phrases.end());
    }
    return entries.empty() && request.wordnetPhrases.empty() ? std::string()
                                                             : EncodePhrases(entries);
}

void PrintScowlReport(const ScowlReport& report, const RankedWordList& list) {
    std::cerr << "lists read: " << report.filesRead << ", entries read: " << report.entriesRead
              << ", words kept: " << list.words.size() << '\n';
    for (const auto& [category, count] : report.wordsByCategory) {
        std::cerr << "  " << category << ": " << count << '\n';
    }
}

int Build(std::span<const std::string_view> args) {
    if (WantsHelp(args)) {
        std::cout << kBuildUsage;
        return 0;
    }
    BuildRequest request;
    if (const std::string error = ParseBuild(args, request); !error.empty()) {
        return UsageError(error, "dict build");
    }
    std::string bytes;
    std::size_t wordCount = 0;
    if (!request.scowl.empty()) {
        ScowlReport report;
        RankedWordList list;
        try {
            list =
                ReadScowlTree(std::filesystem::path(request.scowl), request.scowlOptions, report);
        } catch (const std::runtime_error& failure) {
            return Fail(failure.what());
        }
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
    if (wordCount == 0 && !request.allowEmpty) {
        return Fail("no word is left to write to " + std::string(request.output) +
                    "; --allow-empty writes an empty dictionary");
    }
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
    WordImage image;
    if (!LoadDictionaryImageForTool(path, image, false)) {
        return false;
    }
    const std::string_view bytes = image.Bytes();
    try {
        const WordRecords records = ForEachWordRecord(bytes, [](std::string_view, bool) {});
        WordRanks ranks = DecodeWordRanks(bytes.substr(records.end), records.count);
        std::string converted;
        ForEachWordRecord(bytes, [&](std::string_view characters, bool wide) {
            if (wide) {
                converted = Utf16LeToWindows1252(characters);
                characters = converted;
            }
            onWord(characters);
        });
        if (image.Shrunk()) {
            throw CFileException(CFileException::endOfFile);
        }
        onRanks(ranks);
    } catch (const CException& failure) {
        Fail(DamagedDictionary(failure, path));
        return false;
    }
    return true;
}

int Dump(std::span<const std::string_view> args) {
    if (WantsHelp(args)) {
        std::cout << kDumpUsage;
        return 0;
    }
    if (args.size() != 1) {
        return UsageError("dict dump needs exactly one FILE", "dict dump");
    }
    std::string text;
    const bool read = WalkDictionary(
        args[0],
        [&text](std::string_view word) {
            text += PrintableWord(word);
            text += '\n';
            if (text.size() >= 1U << 16) {
                std::cout << text;
                text.clear();
            }
        },
        [](const WordRanks&) {});
    std::cout << text;
    return read ? 0 : kExitTrouble;
}

int Stats(std::span<const std::string_view> args) {
    if (WantsHelp(args)) {
        std::cout << kStatsUsage;
        return 0;
    }
    if (args.size() != 1) {
        return UsageError("dict stats needs exactly one FILE", "dict stats");
    }
    std::size_t words = 0;
    std::map<std::size_t, std::size_t> perLength;
    std::map<int, std::size_t> perRank;
    const bool read = WalkDictionary(
        args[0],
        [&](std::string_view word) {
            ++words;
            ++perLength[word.size()];
        },
        [&perRank](const WordRanks& ranks) {
            for (const std::uint8_t rank : ranks) {
                ++perRank[rank];
            }
        });
    if (!read) {
        return kExitTrouble;
    }
    std::cout << "words: " << words << '\n';
    for (const auto& [length, count] : perLength) {
        std::cout << "length " << length << ": " << count << '\n';
    }
    for (const auto& [rank, count] : perRank) {
        std::cout << "rank " << rank << ": " << count << '\n';
    }
    return 0;
}

} // namespace

int RunDictCommand(std::span<const std::string_view> args) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::cout << kDictUsage;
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
    return UsageError("unknown dict subcommand " + std::string(subcommand), "dict");
}
