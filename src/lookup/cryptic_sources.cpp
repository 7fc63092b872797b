#include "lookup/cryptic_sources.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

std::string SortedLetters(std::string_view text) {
    std::string letters;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            letters += static_cast<char>(c - 'A' + 'a');
        } else if (c >= 'a' && c <= 'z') {
            letters += c;
        }
    }
    std::ranges::sort(letters);
    return letters;
}

// An answer's letters as a clue's words hold them: lower case, spaces left out.
std::string PlainLetters(std::string_view answer) {
    std::string plain;
    for (const char c : answer) {
        if (c != ' ') {
            plain += static_cast<char>(c - 'A' + 'a');
        }
    }
    return plain;
}

// The word beside a run of the clue's words that says they are rearranged, or empty.
std::string_view AnagramIndicator(const ParsedClue& clue, std::string_view shown) {
    // Words setters use to say that letters are mixed up.
    static constexpr auto kIndicators = std::to_array<std::string_view>({
        "abroad",    "adapted",   "adjusted",  "adrift",     "altered",   "amended",   "anew",
        "arranged",  "askew",     "awful",     "awfully",    "awkward",   "awry",      "bad",
        "badly",     "battered",  "bent",      "broken",     "bust",      "changed",   "changing",
        "chaotic",   "confused",  "converted", "corrupt",    "crazy",     "damaged",   "deranged",
        "designed",  "destroyed", "disguised", "disorderly", "distorted", "disturbed", "drunk",
        "drunken",   "erratic",   "exotic",    "fancy",      "fashioned", "fearfully", "fiddled",
        "fixed",     "flexible",  "free",      "fresh",      "frantic",   "inept",     "jumbled",
        "knotted",   "mad",       "mangled",   "messy",      "mistaken",  "mixed",     "modified",
        "moved",     "muddled",   "mutilated", "novel",      "odd",       "oddly",     "organised",
        "organized", "out",       "peculiar",  "poor",       "poorly",    "possibly",  "rearranged",
        "rebuilt",   "reformed",  "resolved",  "revised",    "rough",     "ruined",    "scrambled",
        "shaken",    "shattered", "shuffled",  "silly",      "smashed",   "sorted",    "strange",
        "strangely", "twisted",   "twisting",  "twirling",   "unsettled", "unusual",   "upset",
        "weird",     "wild",      "wildly",    "wrecked",    "wrong",
    });
    const std::vector<std::string>& words = clue.written;
    for (std::size_t first = 0; first < words.size(); ++first) {
        std::string run;
        std::size_t last = first;
        for (; last < words.size() && run.size() < shown.size(); ++last) {
            run += (run.empty() ? "" : " ") + words[last];
        }
        if (run != shown) {
            continue;
        }
        for (const std::size_t beside : {first - 1, last}) {
            if (beside < words.size() &&
                std::ranges::find(kIndicators, words[beside]) != kIndicators.end()) {
                return words[beside];
            }
        }
    }
    return {};
}

} // namespace

std::vector<std::pair<std::string, std::string>> AnagramFodder(const ParsedClue& clue,
                                                               std::size_t letters) {
    std::vector<std::pair<std::string, std::string>> runs;
    const std::vector<std::string>& words = clue.written;
    for (std::size_t first = 0; first < words.size(); ++first) {
        std::string run;
        std::string shown;
        for (std::size_t last = first; last < words.size() && run.size() < letters; ++last) {
            run += words[last];
            shown += (shown.empty() ? "" : " ") + words[last];
        }
        if (run.size() == letters) {
            runs.emplace_back(run, shown);
        }
    }
    return runs;
}

void AddAnagrams(const ParsedClue& clue, const std::vector<std::string>& candidates,
                 std::vector<Evidence>& evidence) {
    // By letter count: the runs of that many letters by their sorted letters, each run with the
    // words it is made of, and which letters each holds, on which a candidate is passed over
    // before its letters are sorted.
    using Runs = std::vector<std::pair<std::string, std::string>>;
    struct Fodder {
        std::unordered_map<std::string, Runs> bySorted;
        std::vector<std::uint32_t> held;
    };
    const auto heldLetters = [](std::string_view text) {
        std::uint32_t held = 0;
        for (const char c : text) {
            if (c >= 'A' && c <= 'Z') {
                held |= std::uint32_t{1} << (c - 'A');
            } else if (c >= 'a' && c <= 'z') {
                held |= std::uint32_t{1} << (c - 'a');
            }
        }
        return held;
    };
    std::unordered_map<std::size_t, Fodder> fodder;
    for (const std::string& candidate : candidates) {
        const std::size_t letters =
            candidate.size() - static_cast<std::size_t>(std::ranges::count(candidate, ' '));
        auto [runs, added] = fodder.try_emplace(letters);
        if (added) {
            for (auto& run : AnagramFodder(clue, letters)) {
                runs->second.held.push_back(heldLetters(run.first));
                runs->second.bySorted[SortedLetters(run.first)].push_back(std::move(run));
            }
        }
        if (runs->second.held.empty() ||
            std::ranges::find(runs->second.held, heldLetters(candidate)) ==
                runs->second.held.end()) {
            continue;
        }
        const auto found = runs->second.bySorted.find(SortedLetters(candidate));
        if (found == runs->second.bySorted.end()) {
            continue;
        }
        const std::string plain = PlainLetters(candidate);
        // The run itself is no anagram of it.
        const auto other = std::ranges::find_if(
            found->second, [&plain](const auto& run) { return run.first != plain; });
        if (other != found->second.end()) {
            const std::string_view indicator = AnagramIndicator(clue, other->second);
            evidence.push_back(
                Found(candidate, EvidenceSource::Anagram,
                      "anagram of " + Quoted(other->second) +
                          (indicator.empty() ? "" : ", " + Quoted(indicator) + " says so")));
            if (!indicator.empty()) {
                evidence.push_back(Found(candidate, EvidenceSource::IndicatedAnagram));
            }
        }
    }
}

std::vector<std::string> HiddenRuns(const ParsedClue& clue, std::size_t letters) {
    std::string spelt;
    std::vector<std::size_t> ends; // where each word ends in spelt
    for (const std::string& word : clue.written) {
        spelt += word;
        ends.push_back(spelt.size());
    }
    std::vector<std::string> runs;
    for (std::size_t at = 0; letters != 0 && at + letters <= spelt.size(); ++at) {
        // A run that ends past the end of the word it starts in crosses into the next.
        const std::size_t wordEnd = *std::ranges::upper_bound(ends, at);
        if (at + letters <= wordEnd) {
            continue;
        }
        std::string run = spelt.substr(at, letters);
        std::ranges::transform(run, run.begin(),
                               [](char c) { return static_cast<char>(c - 'a' + 'A'); });
        runs.emplace_back(run.rbegin(), run.rend());
        runs.push_back(std::move(run));
    }
    return runs;
}

void AddHiddenWords(const ParsedClue& clue, const std::vector<std::string>& candidates,
                    std::vector<Evidence>& evidence) {
    std::string letters;
    std::vector<std::size_t> starts; // where each word starts in letters
    for (const std::string& word : clue.written) {
        starts.push_back(letters.size());
        letters += word;
    }
    starts.push_back(letters.size());
    // The words a run of the letters passes through, when it crosses from one into the next
    // and leaves a word at one end for the definition.
    const auto across = [&](std::size_t at, std::size_t length) -> std::optional<std::string> {
        const auto first = std::ranges::upper_bound(starts, at) - starts.begin() - 1;
        const auto last = std::ranges::upper_bound(starts, at + length - 1) - starts.begin() - 1;
        if (first == last || (first == 0 && last + 1 == std::ssize(clue.written))) {
            return std::nullopt;
        }
        std::string shown;
        for (auto word = first; word <= last; ++word) {
            shown += (shown.empty() ? "" : " ") + clue.written[static_cast<std::size_t>(word)];
        }
        return shown;
    };
    // The runs of each length that cross from a word into the next, each with the words its
    // first such place passes through, and the pairs of letters they begin and end with: a few
    // dozen runs, where the candidates are thousands, most of them passed over on their ends.
    constexpr std::size_t kLetters = 26;
    struct Crossings {
        std::unordered_map<std::string_view, std::string> shown;
        std::bitset<kLetters * kLetters> ends;
    };
    const auto pair = [](char first, char last) {
        return static_cast<std::size_t>(first - 'a') * kLetters +
               static_cast<std::size_t>(last - 'a');
    };
    std::unordered_map<std::size_t, Crossings> runs;
    const auto crossing = [&](std::size_t length) -> const Crossings& {
        const auto [kept, added] = runs.try_emplace(length);
        for (std::size_t at = 0; added && at + length <= letters.size(); ++at) {
            const std::string_view run = std::string_view(letters).substr(at, length);
            if (!kept->second.shown.contains(run)) {
                if (std::optional<std::string> shown = across(at, length)) {
                    kept->second.shown.emplace(run, std::move(*shown));
                    kept->second.ends.set(pair(run.front(), run.back()));
                }
            }
        }
        return kept->second;
    };
    for (const std::string& candidate : candidates) {
        // Only capitals and spaces can be spelt by the clue's letters.
        const std::size_t length =
            candidate.size() - static_cast<std::size_t>(std::ranges::count(candidate, ' '));
        if (length == 0 || !std::ranges::all_of(candidate, [](char c) {
                return c == ' ' || (c >= 'A' && c <= 'Z');
            })) {
            continue;
        }
        const Crossings& crossings = crossing(length);
        const char first = static_cast<char>(candidate.front() - 'A' + 'a');
        const char last = static_cast<char>(candidate.back() - 'A' + 'a');
        if (!crossings.ends.test(pair(first, last)) && !crossings.ends.test(pair(last, first))) {
            continue;
        }
        const std::string plain = PlainLetters(candidate);
        // Spelt forwards, or backwards (a reversed hidden word: "back in", "returned by").
        auto found = crossings.shown.find(plain);
        const char* reason = "hidden in ";
        if (found == crossings.shown.end()) {
            found = crossings.shown.find(std::string(plain.rbegin(), plain.rend()));
            reason = "hidden backwards in ";
        }
        if (found != crossings.shown.end()) {
            evidence.push_back(
                Found(candidate, EvidenceSource::Hidden, reason + Quoted(found->second)));
        }
    }
}
