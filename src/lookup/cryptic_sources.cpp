#include "lookup/cryptic_sources.h"

#include <algorithm>
#include <unordered_map>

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
    // words it is made of.
    using Runs = std::vector<std::pair<std::string, std::string>>;
    std::unordered_map<std::size_t, std::unordered_map<std::string, Runs>> fodder;
    for (const std::string& candidate : candidates) {
        const std::size_t letters =
            candidate.size() - static_cast<std::size_t>(std::ranges::count(candidate, ' '));
        auto [runs, added] = fodder.try_emplace(letters);
        if (added) {
            for (auto& run : AnagramFodder(clue, letters)) {
                runs->second[SortedLetters(run.first)].push_back(std::move(run));
            }
        }
        if (runs->second.empty()) {
            continue;
        }
        const auto found = runs->second.find(SortedLetters(candidate));
        if (found == runs->second.end()) {
            continue;
        }
        const std::string plain = PlainLetters(candidate);
        // The run itself is no anagram of it.
        const auto other = std::ranges::find_if(
            found->second, [&plain](const auto& run) { return run.first != plain; });
        if (other != found->second.end()) {
            evidence.push_back(
                Found(candidate, EvidenceSource::Anagram, "anagram of " + Quoted(other->second)));
        }
    }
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
    for (const std::string& candidate : candidates) {
        const std::string plain = PlainLetters(candidate);
        for (std::size_t at = letters.find(plain); at != std::string::npos;
             at = letters.find(plain, at + 1)) {
            // The words it runs through: it must cross from one into the next.
            const auto first = std::ranges::upper_bound(starts, at) - starts.begin() - 1;
            const auto last =
                std::ranges::upper_bound(starts, at + plain.size() - 1) - starts.begin() - 1;
            if (first == last) {
                continue;
            }
            std::string shown;
            for (auto word = first; word <= last; ++word) {
                shown += (shown.empty() ? "" : " ") + clue.written[static_cast<std::size_t>(word)];
            }
            evidence.push_back(
                Found(candidate, EvidenceSource::Hidden, "hidden in " + Quoted(shown)));
            break;
        }
    }
}
