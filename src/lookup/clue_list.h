#pragma once

// The one list a solver holds for a clue and the letters known: every entry of the dictionary
// that fits the pattern (or, given letters to rearrange, every entry they spell), ranked together
// with what the clue suggests, so that no word that fits is missing because the clue does not
// reach it. `solve` and the program's clue pane both read it.

#include "base/problem.h"
#include "lookup/clue_dictionary.h"
#include "lookup/clue_solver.h"
#include "search/query_pattern.h"

#include <cstddef>
#include <string_view>
#include <vector>

struct ClueListRequest {
    std::string_view clue;
    const QueryPattern* pattern = nullptr; // none: what the clue reaches, of any length
    // Capitals the answer is made of, each once (the anagram search's boxes); empty: any
    // letters that fit the pattern.
    std::string_view letters;
    std::size_t limit = 0; // at most so many answers; 0: all
    bool explain = false;
    decltype(SolveRequest::weighed) weighed; // as SolveRequest's
};

// The dictionary's entries come in only where it was read (its image not empty); commonness
// orders them. The problem, as LookedUp (look_up_problem.h) makes it, when the clue cannot be
// read, WordNet or an index cannot be, or the dictionary turns out damaged.
Outcome<std::vector<ClueAnswer>> SolveOverDictionary(ClueSolver& solver, ClueDictionary& dictionary,
                                                     const ClueListRequest& request);
