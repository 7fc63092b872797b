#include "anagram_command.h"

#include "base/list_box_order.h"
#include "cli_support.h"
#include "search/anagram_search.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::string_view kAnagramUsage =
    "usage: letterloom-cli anagram LETTERS [options]\n"
    "\n"
    "Lists every combination of dictionary words that uses exactly the given letters, sorted\n"
    "as the results dialog sorts them, one a line. A word may be used more than once, and a\n"
    "single A or I left over counts as a word. Letters match as capitals; spaces in LETTERS\n"
    "are ignored. Exits with 1 when there is no combination.\n"
    "\n"
    "  --dict FILE       the dictionary to search (default: LETRLOOM.BDC beside\n"
    "                    letterloom-cli, else the one installed with Letterloom)\n"
    "  --max-words N     combinations of at most N words\n"
    "  --min-length N    words of at least N letters (a lone A or I still allowed)\n"
    "  --contains WORD   combinations that include WORD\n"
    "  --limit N         stop after N combinations\n"
    "  --sort common     the combinations of common words first (a combination is as common\n"
    "                    as its rarest word), where the dictionary records how common its\n"
    "                    words are (the default one does)\n";

bool ParseCount(std::string_view text, std::size_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

std::string Capitals(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c != ' ') {
            result += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return result;
}

// One result in the block of text that holds them all.
struct Line {
    std::size_t offset;
    std::size_t length;
    std::uint8_t rank = 0; // of its rarest word, with --sort common
};

// Gives each result the rank of its rarest word. A lone A or I is no dictionary word but the
// commonest of all.
void RankLines(const ToolDictionary& dictionary, std::string_view text, std::vector<Line>& lines) {
    constexpr std::uint8_t kLoneLetterRank = 10;
    std::unordered_map<std::string_view, std::uint8_t> rankOf;
    rankOf.reserve(dictionary.words.size());
    for (std::size_t i = 0; i < dictionary.words.size(); ++i) {
        rankOf.emplace(dictionary.words[i], RankSortKey(dictionary.ranks, i));
    }
    for (Line& line : lines) {
        std::string_view phrase = text.substr(line.offset, line.length);
        line.rank = 0;
        while (!phrase.empty()) {
            const std::size_t space = phrase.find(' ');
            const std::string_view word = phrase.substr(0, space);
            phrase.remove_prefix(space == std::string_view::npos ? phrase.size() : space + 1);
            const auto found = rankOf.find(word);
            line.rank =
                std::max(line.rank, found != rankOf.end() ? found->second : kLoneLetterRank);
        }
    }
}

} // namespace

int RunAnagramCommand(std::span<const std::string_view> args) {
    if (WantsHelp(args)) {
        std::cout << kAnagramUsage;
        return 0;
    }
    std::string letters;
    std::string dictionary;
    AnagramOptions options;
    bool haveLetters = false;
    bool sortCommon = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool takesValue = arg == "--dict" || arg == "--max-words" || arg == "--min-length" ||
                                arg == "--contains" || arg == "--limit" || arg == "--sort";
        if (takesValue) {
            if (++i == args.size()) {
                return UsageError(std::string(arg) + " needs a value", kAnagramUsage);
            }
            const std::string_view value = args[i];
            bool ok = true;
            if (arg == "--dict") {
                dictionary = value;
            } else if (arg == "--sort") {
                if (value != "common") {
                    return UsageError("--sort takes 'common'", kAnagramUsage);
                }
                sortCommon = true;
            } else if (arg == "--contains") {
                options.contains = Capitals(value);
            } else if (arg == "--max-words") {
                ok = ParseCount(value, options.maxWords);
            } else if (arg == "--min-length") {
                ok = ParseCount(value, options.minLength);
            } else {
                ok = ParseCount(value, options.limit);
            }
            if (!ok) {
                return UsageError(std::string(arg) + " needs a whole number above 0",
                                  kAnagramUsage);
            }
        } else if (!haveLetters && !arg.starts_with("--")) {
            letters = Capitals(arg);
            haveLetters = true;
        } else {
            return UsageError("unexpected argument " + std::string(arg), kAnagramUsage);
        }
    }
    if (letters.empty()) {
        return UsageError("anagram needs LETTERS", kAnagramUsage);
    }
    if (!AnagramWalk::WithinLimits(letters)) {
        return Fail("anagram takes at most " + std::to_string(AnagramWalk::kMaxLetters) +
                    " letters, of at most " + std::to_string(AnagramWalk::kMaxDistinctLetters) +
                    " different kinds");
    }
    const std::optional<ToolDictionary> loaded =
        LoadDictionaryForTool(dictionary.empty() ? DefaultDictionaryPath() : dictionary);
    if (!loaded) {
        return kExitTrouble;
    }
    const WordList& words = loaded->words;
    // Results go into one block of text, a line each, so that hundreds of thousands of them cost
    // no allocation each; the sort then orders their places in it.
    struct Collect {
        std::string text;
        std::vector<Line> lines;
        static bool BeforeWord() { return true; }
        void OnResult(const std::string& phrase) {
            lines.push_back({text.size(), phrase.size() - 1});
            text += phrase;
            text.back() = '\n'; // in place of the space after the last word
        }
        static void AfterWord(bool, std::size_t) {}
        static void SkipWords(bool, std::size_t, std::size_t) {}
        static bool Stopped() { return false; }
    } results;
    AnagramWalk walk(words, letters, options);
    walk.Run(results);
    if (results.lines.empty()) {
        return kExitNotFound;
    }

    const std::string& text = results.text;
    const auto view = [&text](const Line& line) {
        return std::string_view(text).substr(line.offset, line.length);
    };
    const bool common = sortCommon && CanSortByCommonness(*loaded);
    if (common) {
        RankLines(*loaded, text, results.lines);
    }
    // Among capitals and spaces alone the results dialog's order is byte order, which compares
    // a word at a time.
    const bool capitalsOnly = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || c == ' ' || c == '\n';
    });
    std::sort(results.lines.begin(), results.lines.end(), [&](const Line& a, const Line& b) {
        if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        return capitalsOnly ? view(a) < view(b) : ListBoxOrder(view(a), view(b));
    });
    for (const Line& line : results.lines) {
        std::fwrite(text.data() + line.offset, 1, line.length + 1, stdout);
    }
    return 0;
}
