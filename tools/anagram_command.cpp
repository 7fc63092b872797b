#include "anagram_command.h"

#include "cli_support.h"
#include "framework/list_box_order.h"
#include "search/anagram_search.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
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
    "  --limit N         stop after N combinations\n";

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
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool takesValue = arg == "--dict" || arg == "--max-words" || arg == "--min-length" ||
                                arg == "--contains" || arg == "--limit";
        if (takesValue) {
            if (++i == args.size()) {
                return UsageError(std::string(arg) + " needs a value", kAnagramUsage);
            }
            const std::string_view value = args[i];
            bool ok = true;
            if (arg == "--dict") {
                dictionary = value;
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
    const std::optional<WordList> words =
        LoadDictionaryForTool(dictionary.empty() ? DefaultDictionaryPath() : dictionary);
    if (!words) {
        return kExitTrouble;
    }
    // Results go into one block of text, a line each, so that hundreds of thousands of them cost
    // no allocation each; the sort then orders their places in it.
    struct Collect {
        std::string text;
        std::vector<std::pair<std::size_t, std::size_t>> lines; // offset and length of each
        static bool BeforeWord() { return true; }
        void OnResult(const std::string& phrase) {
            lines.emplace_back(text.size(), phrase.size() - 1);
            text += phrase;
            text.back() = '\n'; // in place of the space after the last word
        }
        static void AfterWord(bool, std::size_t) {}
        static void SkipWords(bool, std::size_t, std::size_t) {}
        static bool Stopped() { return false; }
    } results;
    AnagramWalk walk(*words, letters, options);
    walk.Run(results);
    if (results.lines.empty()) {
        return kExitNotFound;
    }

    const std::string& text = results.text;
    const auto view = [&text](const std::pair<std::size_t, std::size_t>& line) {
        return std::string_view(text).substr(line.first, line.second);
    };
    // Among capitals and spaces alone the results dialog's order is byte order, which compares
    // a word at a time.
    const bool capitalsOnly = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || c == ' ' || c == '\n';
    });
    std::sort(results.lines.begin(), results.lines.end(), [&](const auto& a, const auto& b) {
        return capitalsOnly ? view(a) < view(b) : ListBoxOrder(view(a), view(b));
    });
    for (const auto& line : results.lines) {
        std::fwrite(text.data() + line.first, 1, line.second + 1, stdout);
    }
    return 0;
}
