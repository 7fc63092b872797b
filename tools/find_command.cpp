#include "find_command.h"

#include "base/list_box_order.h"
#include "cli_support.h"
#include "search/word_finder.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr std::string_view kFindUsage =
    "usage: letterloom-cli find PATTERN [--dict FILE] [--sort common]\n"
    "\n"
    "Lists every word of the dictionary that has the pattern's length and agrees with its\n"
    "letters, sorted as the results dialog sorts them. In the pattern '?', '.', '_' or a space\n"
    "stands for an unknown letter; letters match as capitals. Exits with 1 when nothing matches.\n"
    "\n"
    "  --dict FILE   the dictionary to search (default: LETRLOOM.BDC beside\n"
    "                letterloom-cli, else the one installed with Letterloom)\n"
    "  --sort common the commonest words first, where the dictionary records how common\n"
    "                its words are (the default one does)\n";

} // namespace

int RunFindCommand(std::span<const std::string_view> args) {
    if (WantsHelp(args)) {
        std::cout << kFindUsage;
        return 0;
    }
    std::string_view query;
    std::string dictionary;
    bool havePattern = false;
    bool sortCommon = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--sort") {
            if (++i == args.size() || args[i] != "common") {
                return UsageError("--sort takes 'common'", kFindUsage);
            }
            sortCommon = true;
        } else if (args[i] == "--dict") {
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
    const std::optional<ToolDictionary> loaded =
        LoadDictionaryForTool(dictionary.empty() ? DefaultDictionaryPath() : dictionary);
    if (!loaded) {
        return kExitTrouble;
    }
    const WordList& words = loaded->words;
    // The word finder hands over the list's own entries, so each match's place is its index.
    struct Collect : WalkSteps {
        const WordList& words;
        std::vector<std::size_t> matches;
        explicit Collect(const WordList& list) : words(list) {}
        void OnResult(const std::string& word) {
            matches.push_back(static_cast<std::size_t>(&word - words.data()));
        }
    } collect(words);
    FindMatchingWords(words, WordPattern::FromQuery(query), collect);
    std::vector<std::size_t>& matches = collect.matches;
    if (matches.empty()) {
        return kExitNotFound;
    }
    const bool common = sortCommon && CanSortByCommonness(*loaded);
    std::stable_sort(matches.begin(), matches.end(), [&](std::size_t a, std::size_t b) {
        if (common) {
            const std::uint8_t rankA = RankSortKey(loaded->ranks, a);
            const std::uint8_t rankB = RankSortKey(loaded->ranks, b);
            if (rankA != rankB) {
                return rankA < rankB;
            }
        }
        return ListBoxOrder(words[a], words[b]);
    });
    WordList lines;
    lines.reserve(matches.size());
    for (const std::size_t index : matches) {
        lines.push_back(words[index]);
    }
    PrintLines(lines);
    return 0;
}
