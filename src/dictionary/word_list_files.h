#pragma once

// Plain word lists and word counts read from files, as a dictionary is built from them: each
// file read whole, or the problem of one that cannot be.

#include "base/problem.h"
#include "dictionary/scowl_source.h"
#include "dictionary/word_list_filter.h"
#include "dictionary/word_list_text.h"

#include <cstddef>
#include <span>
#include <string_view>

// The words of the lists ("-": standard input), decoded (UTF-8, else Windows-1252; report counts
// the characters the character set lacks), each line's score taken as its rank, and filtered.
Outcome<RankedWordList> ReadWordListFiles(std::span<const std::string_view> files, bool foldAccents,
                                          const WordFilterOptions& filter,
                                          WordListTextReport& report);

// The list's ranks refined with the word counts of the file ('WORD COUNT' lines). Returns how
// many lines were no count, or the problem of a file that cannot be read or holds none.
Outcome<std::size_t> BlendWordCountFile(std::string_view file, RankedWordList& list);
