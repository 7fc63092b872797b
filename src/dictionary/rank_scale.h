#pragma once

// The one scale on which a word's commonness is kept and compared, from the dictionary file's
// rank block to the clue solver's prior. A rank is a byte: 0 unknown, 1 the commonest, 254 the
// rarest a source can give. SCOWL's size levels (10 to 95) are ranks as they stand; a corpus
// count or a constructor's score is brought onto the same 1-100 span first.

#include <cstdint>

// The rarest rank a source may give a word: the byte's last values say something else.
inline constexpr long kLowestRank = 254;
// Where a corpus count of one, or a score of zero, lands: 100, the end of SCOWL's levels.
inline constexpr double kRarestCountedRank = 100.0;
// The rank a word without one sorts by: after every ranked word.
inline constexpr std::uint8_t kUnrankedSortKey = 0xFF;
// What a look-up answers for a word the dictionary does not hold: one past the byte.
inline constexpr int kNotListedRank = 256;
// The rank of a one-letter word (A, I, or the letter a pattern gives): no dictionary word, but
// among the commonest of all.
inline constexpr std::uint8_t kOneLetterWordRank = 10;
// What an abbreviation's rank adds to its list's size, so that a word of the same size comes
// first wherever the clue does not ask for an abbreviation.
inline constexpr long kAbbreviationCost = 100;
