/*
 * Decides whether a run of capitals may abbreviate an entry, and indexes a list of abbreviations
 * so that the candidates for an entry are found without testing every one. IsShortFor judges one
 * pair. A phrase is judged by its initials. A plural may keep its S over a shortened singular.
 * Otherwise a word may be cut to its beginning or contracted without vowels. ShortForms keeps each
 * all-capital abbreviation once, in a set of views and in two 26 by 26 tables keyed by letters.
 * For looks an entry's beginnings and initials up in the set, runs IsShortFor only over the
 * matching table slots, then sorts and drops duplicates.
 */
#include "lookup/short_forms.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

constexpr std::size_t kShortest = 2;

// Greedy scan: each letter of whole that equals the next needed letter of part moves on by one, so
// STD is found in STANDARD as S, T, D in order; an empty part always passes.
bool IsSubsequence(std::string_view part, std::string_view whole) {
    std::size_t at = 0;
    for (const char letter : whole) {
        if (at < part.size() && part[at] == letter) {
            ++at;
        }
    }
    return at == part.size();
}

bool IsVowel(char letter) {
    return std::string_view("AEIOU").find(letter) != std::string_view::npos;
}

// One word shortened: kept from its start, or its first letter and its last with some of the
// consonants between (a contraction drops the vowels: STD, never SADD for standard).
bool ShortensWord(std::string_view shortForm, std::string_view word) {
    // At least two letters, strictly shorter than the word and sharing its first letter, so a word
    // is never short for itself.
    if (shortForm.size() < kShortest || shortForm.size() >= word.size() ||
        shortForm.front() != word.front()) {
        return false;
    }
    if (word.starts_with(shortForm)) {
        return true;
    }
    // The vowel test starts after the first letter, so a contraction may open with a vowel: ASST
    // for ASSISTANT.
    return shortForm.back() == word.back() &&
           std::none_of(shortForm.begin() + 1, shortForm.end(), IsVowel) &&
           IsSubsequence(shortForm, word);
}

bool IsSmallWord(std::string_view word) {
    constexpr std::array<std::string_view, 6> kSmall = {"OF", "AND", "THE", "FOR", "A", "AN"};
    for (const std::string_view small : kSmall) {
        if (word == small) {
            return true;
        }
    }
    return false;
}

// A phrase's initials, every word's and the main words' alone.
std::pair<std::string, std::string> Initials(std::string_view phrase) {
    std::pair<std::string, std::string> initials;
    std::size_t start = 0;
    while (start < phrase.size()) {
        // find gives npos after the last space, which min clamps to the size, so the last word
        // runs to the end; doubled spaces give empty words, which are skipped.
        const std::size_t end = std::min(phrase.find(' ', start), phrase.size());
        const std::string_view word = phrase.substr(start, end - start);
        if (!word.empty()) {
            initials.first += word.front();
            if (!IsSmallWord(word)) {
                initials.second += word.front();
            }
        }
        // After the last word start passes the size, which ends the loop.
        start = end + 1;
    }
    return initials;
}

} // namespace

bool IsShortFor(std::string_view shortForm, std::string_view entry) {
    // Any space makes the entry a phrase, judged by initials alone. BOY SCOUTS OF AMERICA gives
    // BSOA and BSA, so BSOA, BSOAS, BSA and BSAS match. A string of initials needs two letters, so
    // THE END allows TE but not E.
    if (entry.find(' ') != std::string_view::npos) {
        const auto [every, main] = Initials(entry);
        return std::ranges::any_of(
            std::array{every, main}, [shortForm](const std::string& initials) {
                return initials.size() >= kShortest &&
                       (shortForm == initials || shortForm == initials + "S");
            });
    }
    // A plural shortened keeps its S, the rest shortening the singular: MTNS, mountains (never
    // SDDS for standardises, the S standing for the last letter).
    if (shortForm.size() > kShortest && shortForm.ends_with('S') && entry.ends_with('S')) {
        // The plural's own beginning counts as for any word. Otherwise the S is dropped from both
        // and the singular judged: MTN for MOUNTAIN passes, with M first, N last, no vowel after M
        // and the letters in order.
        return (shortForm.size() < entry.size() && entry.starts_with(shortForm)) ||
               ShortensWord(shortForm.substr(0, shortForm.size() - 1),
                            entry.substr(0, entry.size() - 1));
    }
    return ShortensWord(shortForm, entry);
}

namespace {

bool IsCapital(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

} // namespace

std::size_t ShortForms::Ends(char first, char last) {
    // Row by first letter, column by last: S and D give 18 * 26 + 3 = 471. Callers pass capitals
    // only, so the slot stays below 676.
    return static_cast<std::size_t>(first - 'A') * kLetters + static_cast<std::size_t>(last - 'A');
}

ShortForms::ShortForms(const std::vector<FittingEntry>& fitting) {
    for (const FittingEntry& entry : fitting) {
        const std::string_view text = entry.text;
        // The insert inside the condition both records a new text and rejects a repeat. Texts with
        // a zero abbreviationRank, a single letter, or anything but capitals (a space included)
        // are skipped. The stored views refer to the entries' own texts.
        if (entry.abbreviationRank == 0 || text.size() < kShortest ||
            !std::all_of(text.begin(), text.end(), IsCapital) || !m_all.insert(text).second) {
            continue;
        }
        m_byEnds[Ends(text.front(), text.back())].push_back(text);
        // A plural of three letters or more is also filed by its letter before the S, so STDS sits
        // under S and D beside STD, where For meets it from STANDARDS.
        if (text.size() > kShortest && text.back() == 'S') {
            m_pluralsByEnds[Ends(text.front(), text[text.size() - 2])].push_back(text);
        }
    }
}

std::vector<std::string_view> ShortForms::For(std::string_view entry) const {
    std::vector<std::string_view> found;
    // An empty index, an empty entry or one not opening with a capital gives nothing.
    if (m_all.empty() || entry.empty() || !IsCapital(entry.front())) {
        return found;
    }
    // Pushes the set's own view rather than the argument, which may be a temporary string such as
    // initials + "S".
    const auto listed = [this, &found](std::string_view text) {
        if (const auto at = m_all.find(text); at != m_all.end()) {
            found.push_back(*at);
        }
    };
    if (entry.find(' ') != std::string_view::npos) {
        const auto [every, main] = Initials(entry);
        for (const std::string& initials : {every, main}) {
            if (initials.size() >= kShortest) {
                listed(initials);
                listed(initials + "S");
            }
        }
    } else if (std::all_of(entry.begin(), entry.end(), IsCapital)) {
        std::string beginning;
        // Each proper beginning from two letters is looked up exactly. For an entry ending in S,
        // the beginning plus S is tried too: MOUNTAINS tries MO, MOU up to MOUNTAI, and MOS up to
        // MOUNTAIS.
        for (std::size_t length = kShortest; length < entry.size(); ++length) {
            listed(entry.substr(0, length));
            if (entry.back() == 'S' && length + 1 < entry.size()) {
                beginning.assign(entry.substr(0, length));
                beginning += 'S';
                listed(beginning);
            }
        }
        // A contraction ends with the entry's last letter, so only that slot is tested. Hits from
        // the beginnings loop may recur here; the sort and unique below leave each once.
        for (const std::string_view text : m_byEnds[Ends(entry.front(), entry.back())]) {
            if (IsShortFor(text, entry)) {
                found.push_back(text);
            }
        }
        // The size check keeps entry[size - 2] inside the entry.
        if (entry.size() > 1 && entry.back() == 'S') {
            for (const std::string_view text :
                 m_pluralsByEnds[Ends(entry.front(), entry[entry.size() - 2])]) {
                if (IsShortFor(text, entry)) {
                    found.push_back(text);
                }
            }
        }
    }
    // Sorting by text puts repeats side by side, as unique needs.
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}
