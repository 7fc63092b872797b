#pragma once

// The answers of several words that the letters of a one-word pattern spell: an American grid
// gives a phrase as one run of letters (TWENTYQUESTIONS, ATAD), which no word of the list is.
// The pattern is cut into two words, or into three when it is short, and each cut's commonest
// combinations of words are listed, as rare as their rarest word and a word's cost rarer for
// each word past the first, as FittingEntries ranks the combinations of an enumeration.

#include "dictionary/dictionary_reader.h"
#include "search/fitting_entries.h"
#include "search/query_pattern.h"

#include <cstddef>
#include <vector>

// At most most entries for each cut, none for a pattern of several words, with a star, or that
// shows its word breaks. Decodes the image's words. Throws as the dictionary's reader does when
// the file turns out damaged.
std::vector<FittingEntry> CutEntries(WordImage& dictionary, const QueryPattern& pattern,
                                     std::size_t most);
