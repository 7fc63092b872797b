#include "find_command.h"

#include "cli_support.h"
#include "framework/list_box_order.h"
#include "search/word_finder.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr std::string_view kFindUsage =
    "usage: letterloom-cli find PATTERN [--dict FILE]\n"
    "\n"
    "Lists every word of the dictionary that has the pattern's length and agrees with its\n"
    "letters, sorted as the results dialog sorts them. In the pattern '?', '.', '_' or a space\n"
    "stands for an unknown letter; letters match as capitals. Exits with 1 when nothing matches.\n"
    "\n"
    "  --dict FILE   the dictionary to search (default: LETRLOOM.BDC beside\n"
    "                letterloom-cli, else the one installed with Letterloom)\n";

} // namespace

int RunFindCommand(std::span<const std::string_view> args) {
    if (WantsHelp(args)) {
        std::cout << kFindUsage;
        return 0;
    }
    std::string_view query;
    std::string dictionary;
    bool havePattern = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dict") {
            if (++i == args.size()) {
                return UsageError("--dict needs a file name", kFindUsage);
            }
            dictionary = args[i];
        } else if (!havePattern && !(args[i].starts_with("--") && args[i].size() > 2)) {
            query = args[i];
            havePattern = true;
        } else {
            return UsageError("unexpected argument " + std::string(args[i]), kFindUsage);
        }
    }
    if (!havePattern || query.empty()) {
        return UsageError("find needs a PATTERN", kFindUsage);
    }
    const std::optional<WordList> words =
        LoadDictionaryForTool(dictionary.empty() ? DefaultDictionaryPath() : dictionary);
    if (!words) {
        return kExitTrouble;
    }
    WordList matches = FindMatchingWords(*words, WordPattern::FromQuery(query));
    if (matches.empty()) {
        return kExitNotFound;
    }
    std::stable_sort(matches.begin(), matches.end(), ListBoxOrder);
    PrintLines(matches);
    return 0;
}
