#include "dictionary/scowl_source.h"

#include "base/whole_file.h"
#include "dictionary/word_list_filter.h"
#include "dictionary/word_list_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace {

struct ListName {
    std::string_view spelling;
    std::string_view category;
    int size = 0;
};

// SCOWL's size levels, the only sizes its lists have.
constexpr std::array<int, 10> kSizeLevels = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};

// SPELLING-CATEGORY.SIZE, the category being the part after the first hyphen and the size one of
// SCOWL's levels.
bool ParseListName(std::string_view name, ListName& list) {
    const std::size_t hyphen = name.find('-');
    const std::size_t dot = name.rfind('.');
    if (hyphen == std::string_view::npos || dot == std::string_view::npos || dot < hyphen) {
        return false;
    }
    const std::string_view size = name.substr(dot + 1);
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), list.size);
    if (error != std::errc() || end != size.data() + size.size() ||
        std::find(kSizeLevels.begin(), kSizeLevels.end(), list.size) == kSizeLevels.end()) {
        return false;
    }
    list.spelling = name.substr(0, hyphen);
    list.category = name.substr(hyphen + 1, dot - hyphen - 1);
    return true;
}

// The variant level a spelling needs, or -1 for a spelling the dictionary never takes
// (Canadian and Australian).
int VariantLevel(std::string_view spelling) {
    constexpr std::array<std::pair<std::string_view, int>, 9> kSpellings = {{
        {"english", 0},
        {"american", 0},
        {"british", 0},
        {"british_z", 0},
        {"variant_1", 1},
        {"british_variant_1", 1},
        {"variant_2", 2},
        {"british_variant_2", 2},
        {"variant_3", 3},
    }};
    for (const auto& [name, level] : kSpellings) {
        if (name == spelling) {
            return level;
        }
    }
    return -1;
}

bool Takes(const ListName& list, const ScowlOptions& options) {
    const int variant = VariantLevel(list.spelling);
    if (variant < 0 || variant > options.variants) {
        return false;
    }
    if (list.category == "words") {
        return list.size <= std::max(options.wordsSize, options.shortSize);
    }
    if (list.category == "upper" || list.category == "proper-names") {
        return options.names && list.size <= std::max(options.namesSize, options.shortSize);
    }
    return false; // abbreviations, contractions, Roman numerals, hacker jargon
}

bool TakesAbbreviations(const ListName& list, const ScowlOptions& options) {
    const int variant = VariantLevel(list.spelling);
    return list.category == "abbreviations" && variant >= 0 && variant <= options.variants &&
           list.size <= options.abbreviationsSize;
}

// An abbreviation as a grid writes it: capitals, stops dropped (e.g. -> EG, Ph.D. -> PHD); none
// for one with anything but letters and stops (AIDS's, AT&T) or of fewer than two letters.
std::optional<std::string> FoldAbbreviation(std::string_view entry) {
    std::string folded;
    for (const char c : entry) {
        if (c >= 'a' && c <= 'z') {
            folded += static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            folded += c;
        } else if (c != '.') {
            return std::nullopt;
        }
    }
    if (folded.size() < 2) {
        return std::nullopt;
    }
    return folded;
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::string text;
    if (const std::string error = ReadWholeFile(path, text); !error.empty()) {
        throw std::runtime_error("cannot read " + path.string() + ": " + error);
    }
    return text;
}

struct Entry {
    std::uint8_t rank;
    std::string category;
};

// Whether every letter of an entry is a capital: R.S.V.P., PTA.
bool WrittenInCapitals(std::string_view entry) {
    return std::ranges::none_of(entry, [](char c) { return c >= 'a' && c <= 'z'; });
}

// The abbreviation lists' entries that are no word already taken, or that the lists write in
// capitals, each at the smallest size level it appears at (lists comes sorted by size).
void TakeAbbreviations(const std::vector<std::filesystem::path>& lists, const ScowlOptions& options,
                       const std::unordered_map<std::string, Entry>& words,
                       RankedWordList& result) {
    std::map<std::string, std::uint8_t> found;
    for (const std::filesystem::path& path : lists) {
        ListName list;
        const std::string name = path.filename().string();
        ParseListName(name, list);
        if (!TakesAbbreviations(list, options)) {
            continue;
        }
        WordList entries;
        AppendWordListLines(ReadWhole(path), entries);
        for (const std::string& entry : entries) {
            // A word that the list writes in capitals is an abbreviation too (PTA, AMA); one in
            // small letters (cat for catalogue) is only the word.
            if (std::optional<std::string> folded = FoldAbbreviation(entry);
                folded && (!words.contains(*folded) || WrittenInCapitals(entry))) {
                found.try_emplace(std::move(*folded), static_cast<std::uint8_t>(list.size));
            }
        }
    }
    for (auto& [abbreviation, rank] : found) {
        result.abbreviations.push_back(abbreviation);
        result.abbreviationRanks.push_back(rank);
    }
}

// The lists of the tree that the options take, the smaller size levels first, so that a word's
// first sighting carries its rank. Throws when a list cannot be read or there is none.
std::vector<std::filesystem::path> ListsTaken(const std::filesystem::path& directory,
                                              const ScowlOptions& options) {
    std::error_code error;
    std::vector<std::filesystem::path> lists;
    bool anyList = false;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        ListName list;
        const std::string name = it->path().filename().string();
        if (!ParseListName(name, list)) {
            continue;
        }
        // A list that cannot be read is an error, never a list passed over.
        std::error_code statusError;
        if (!std::filesystem::is_regular_file(it->path(), statusError)) {
            throw std::runtime_error("cannot read " + it->path().string() + ": " +
                                     (statusError ? statusError.message() : "not a file"));
        }
        anyList = true;
        if (Takes(list, options) || TakesAbbreviations(list, options)) {
            lists.push_back(it->path());
        }
    }
    if (error || !anyList) {
        throw std::runtime_error(directory.string() + " holds no SCOWL word lists");
    }
    std::sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) {
        const std::string firstName = a.filename().string();
        const std::string secondName = b.filename().string();
        ListName first;
        ListName second;
        ParseListName(firstName, first);
        ParseListName(secondName, second);
        return std::tie(first.size, first.category, first.spelling) <
               std::tie(second.size, second.category, second.spelling);
    });
    return lists;
}

RankedWordList ReadTree(const std::filesystem::path& directory, const ScowlOptions& options,
                        ScowlReport& report) {
    const std::vector<std::filesystem::path> lists = ListsTaken(directory, options);
    std::unordered_map<std::string, Entry> entries;
    for (const std::filesystem::path& path : lists) {
        ListName list;
        const std::string name = path.filename().string();
        ParseListName(name, list);
        if (list.category == "abbreviations") {
            continue; // read once the words are known
        }
        WordList words;
        WordListTextReport textReport;
        AppendWordListText(ReadWhole(path), {.foldAccents = true}, textReport, words);
        ++report.filesRead;
        report.entriesRead += words.size();
        report.unmappedCharacters += textReport.unmapped;
        // Beyond the size asked for, a list lends only its short words.
        const int size = list.category == "words" ? options.wordsSize : options.namesSize;
        const std::size_t longest =
            list.size <= size ? std::string::npos : static_cast<std::size_t>(options.shortLength);
        for (std::string& word : words) {
            std::transform(word.begin(), word.end(), word.begin(), ToUpperWindows1252);
            if (word.size() <= longest && IsCrosswordWord(word)) {
                entries.try_emplace(std::move(word), Entry{static_cast<std::uint8_t>(list.size),
                                                           std::string(list.spelling) + "-" +
                                                               std::string(list.category)});
            }
        }
    }

    RankedWordList result;
    TakeAbbreviations(lists, options, entries, result);
    result.words.reserve(entries.size());
    for (const auto& [word, entry] : entries) {
        result.words.push_back(word);
    }
    std::sort(result.words.begin(), result.words.end());
    result.ranks.reserve(result.words.size());
    for (const std::string& word : result.words) {
        const Entry& entry = entries.at(word);
        result.ranks.push_back(entry.rank);
        ++report.wordsByCategory[entry.category];
    }
    return result;
}

} // namespace

Outcome<RankedWordList> ReadScowlTree(const std::filesystem::path& directory,
                                      const ScowlOptions& options, ScowlReport& report) {
    try {
        return ReadTree(directory, options, report);
    } catch (const std::runtime_error& failure) {
        return Problem{Problem::Kind::kCannotRead, directory.string(), failure.what()};
    }
}
