#pragma once

// The scored word lists crossword constructors use: one entry a line, "WORD;SCORE", the higher
// the score the better the entry (most lists score 0 to 100, 50 a fair word). The score becomes
// the word's commonness rank, on the scale the dictionary keeps (a lower rank is commoner):
// 100 less the score, at least 1 and at most 254.

#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"

#include <cstddef>

// Takes the score off each word that ends in ";" and a whole number, and gives ranks a rank for
// every word: from its score, or 0 (unknown) for a word without one. Returns how many words had
// a score; with none, ranks is left empty.
std::size_t TakeScores(WordList& words, WordRanks& ranks);
