#pragma once

// Whether an abbreviation may be short for an entry, as grids shorten words and names: the
// entry's first letters (ORIG, original), its first letter and its last with consonants of it
// between (STD, standard; ASST, assistant), a plural shortened with its S kept (MTNS, mountains),
// or a phrase's initials, its small words left out or not (NSW, New South Wales; BSA, Boy Scouts
// of America; PTAS). Which shortening the answer is, the clue decides: this only says which the
// letters allow.

#include "search/fitting_entries.h"

#include <cstddef>
#include <string_view>
#include <unordered_set>
#include <vector>

// Both in capitals, an entry's words separated by single spaces.
bool IsShortFor(std::string_view shortForm, std::string_view entry);

// The abbreviations among the entries that fit, found by the entries they may be short for: by
// the entry's beginnings, its initials, and its first and last letters, never by trying each.
class ShortForms {
public:
    ShortForms() = default;
    // The texts must outlive this.
    explicit ShortForms(const std::vector<FittingEntry>& fitting);

    [[nodiscard]] bool Empty() const { return m_all.empty(); }
    // Each abbreviation that may be short for the entry (IsShortFor), once.
    [[nodiscard]] std::vector<std::string_view> For(std::string_view entry) const;
    [[nodiscard]] bool AnyFor(std::string_view entry) const { return !For(entry).empty(); }

private:
    static constexpr std::size_t kLetters = 26;
    // The slot of a first and a last capital.
    static std::size_t Ends(char first, char last);
    std::unordered_set<std::string_view> m_all;
    // By their first letter and their last, and the plurals by their first and the one before
    // their S: those a contraction may be.
    std::vector<std::vector<std::string_view>> m_byEnds =
        std::vector<std::vector<std::string_view>>(kLetters * kLetters);
    std::vector<std::vector<std::string_view>> m_pluralsByEnds =
        std::vector<std::vector<std::string_view>>(kLetters * kLetters);
};
