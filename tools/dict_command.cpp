#include "dict_command.h"

#include "cli_support.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/replace_file.h"
#include "dictionary/word_list_filter.h"
#include "dictionary/word_list_text.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <vector>

namespace {

constexpr std::string_view kDictUsage =
    "usage: letterloom-cli dict build WORDLIST... -o FILE [filters]\n"
    "       letterloom-cli dict dump FILE\n"
    "       letterloom-cli dict stats FILE\n"
    "\n"
    "Build, list and summarise Letterloom dictionary files (LETRLOOM.BDC).\n"
    "Run 'letterloom-cli dict SUBCOMMAND --help' for the options of one subcommand.\n";

constexpr std::string_view kBuildUsage =
    "usage: letterloom-cli dict build WORDLIST... -o FILE [filters]\n"
    "\n"
    "Writes a dictionary from plain word lists, one word a line ('-' reads standard input).\n"
    "Without filters every line becomes one entry, exactly as given and in the given order.\n"
    "\n"
    "filters:\n"
    "  --drop-abbreviations   drop words written entirely in capitals (NATO, BBC)\n"
    "  --letters-only         keep only words of the letters A-Z and a-z\n"
    "  --drop-single-letters  drop words of one character\n"
    "  --upper                write words in capitals\n"
    "  --unique               drop repeated words\n"
    "  --sort                 sort the words\n"
    "  --crossword            all of the above: the filtering of the default dictionary\n";

constexpr std::string_view kDumpUsage =
    "usage: letterloom-cli dict dump FILE\n"
    "\n"
    "Prints the words of a dictionary one a line, in file order.\n";

constexpr std::string_view kStatsUsage =
    "usage: letterloom-cli dict stats FILE\n"
    "\n"
    "Prints the number of words in a dictionary and how many there are of each length.\n";

bool ReadLines(std::istream& in, WordList& words) {
    const std::string text(std::istreambuf_iterator<char>(in), {});
    AppendWordListLines(text, words);
    return !in.bad();
}

int Build(std::span<const std::string_view> args) {
    if (WantsHelp(args)) {
        std::cout << kBuildUsage;
        return 0;
    }
    std::vector<std::string_view> inputs;
    std::string_view output;
    WordFilterOptions options;
    const std::map<std::string_view, bool WordFilterOptions::*> flags = {
        {"--drop-abbreviations", &WordFilterOptions::dropAbbreviations},
        {"--letters-only", &WordFilterOptions::lettersOnly},
        {"--drop-single-letters", &WordFilterOptions::dropSingleLetters},
        {"--upper", &WordFilterOptions::upperCase},
        {"--unique", &WordFilterOptions::unique},
        {"--sort", &WordFilterOptions::sorted},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "-o" || arg == "--output") {
            if (++i == args.size()) {
                return UsageError("-o needs a file name", kBuildUsage);
            }
            output = args[i];
        } else if (arg == "--crossword") {
            options = kCrosswordFilter;
        } else if (const auto flag = flags.find(arg); flag != flags.end()) {
            options.*(flag->second) = true;
        } else if (arg.starts_with("-") && arg != "-") {
            return UsageError("unknown option " + std::string(arg), kBuildUsage);
        } else {
            inputs.push_back(arg);
        }
    }
    if (inputs.empty() || output.empty()) {
        return UsageError("dict build needs at least one word list and -o FILE", kBuildUsage);
    }

    WordList words;
    for (std::string_view input : inputs) {
        if (input == "-") {
            if (!ReadLines(std::cin, words)) {
                return Fail("cannot read standard input");
            }
            continue;
        }
        std::ifstream in{std::string(input), std::ios::binary};
        if (!in || !ReadLines(in, words)) {
            return Fail("cannot read word list " + std::string(input));
        }
    }
    words = FilterWordList(std::move(words), options);

    if (const std::string error = ReplaceFile(std::filesystem::path(output), EncodeWordList(words));
        !error.empty()) {
        return Fail("cannot write dictionary " + std::string(output) + ": " + error);
    }
    return 0;
}

int Dump(std::span<const std::string_view> args) {
    if (WantsHelp(args)) {
        std::cout << kDumpUsage;
        return 0;
    }
    if (args.size() != 1) {
        return UsageError("dict dump needs exactly one FILE", kDumpUsage);
    }
    const std::optional<WordList> words = LoadDictionaryForTool(args[0]);
    if (!words) {
        return kExitTrouble;
    }
    PrintLines(*words);
    return 0;
}

int Stats(std::span<const std::string_view> args) {
    if (WantsHelp(args)) {
        std::cout << kStatsUsage;
        return 0;
    }
    if (args.size() != 1) {
        return UsageError("dict stats needs exactly one FILE", kStatsUsage);
    }
    const std::optional<WordList> words = LoadDictionaryForTool(args[0]);
    if (!words) {
        return kExitTrouble;
    }
    std::map<std::size_t, std::size_t> perLength;
    for (const std::string& word : *words) {
        ++perLength[word.size()];
    }
    std::cout << "words: " << words->size() << '\n';
    for (const auto& [length, count] : perLength) {
        std::cout << "length " << length << ": " << count << '\n';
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
    return UsageError("unknown dict subcommand " + std::string(subcommand), kDictUsage);
}
