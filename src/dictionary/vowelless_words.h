#pragma once

// The real words written without a vowel (A E I O U Y): a crossword dictionary keeps these and
// drops every other vowelless entry of a word list, which is nearly always an abbreviation
// (BLDG, KWH, MPH).

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 22> kVowellessWords = {
    "BRR",  "BRRR", "CRWTH", "CRWTHS", "CWM", "CWMS", "GRR", "HM",   "HMM",    "MM",  "NTH",
    "PFFT", "PHT",  "PSST",  "PST",    "SH",  "SHH",  "TSK", "TSKS", "TSKTSK", "ZZZ", "ZZZS",
};
