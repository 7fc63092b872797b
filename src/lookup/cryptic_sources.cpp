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
    std::unordered_map<std::size_t, std::unordered_map<std::string, std::vector<std::string>>>
        fodder; // by letter count: sorted letters, the runs and the letters as written
    for (const std::string& candidate : candidates) {
        const std::size_t letters =
            candidate.size() - static_cast<std::size_t>(std::ranges::count(candidate, ' '));
        auto [runs, added] = fodder.try_emplace(letters);
        if (added) {
            for (const auto& [run, shown] : AnagramFodder(clue, letters)) {
                runs->second[SortedLetters(run)].push_back(run + '\n' + shown);
            }
        }
        if (runs->second.empty()) {
            continue;
        }
        const auto found = runs->second.find(SortedLetters(candidate));
        if (found == runs->second.end()) {
            continue;
        }
        std::string plain;
        for (const char c : candidate) {
            if (c != ' ') {
                plain += static_cast<char>(c - 'A' + 'a');
            }
        }
        for (const std::string& run : found->second) {
            const std::size_t newline = run.find('\n');
            if (run.compare(0, newline, plain) == 0) {
                continue; // the run itself is no anagram of it
            }
            evidence.push_back(
                Found(candidate, EvidenceSource::Anagram,
                      "anagram of " + Quoted(std::string_view(run).substr(newline + 1))));
            break;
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
        std::string plain;
        for (const char c : candidate) {
            if (c != ' ') {
                plain += static_cast<char>(c - 'A' + 'a');
            }
        }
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
