#pragma once

// The clue solver's one ranking: a pure function from the evidence its sources gave and how
// common each answer is to one list, the likeliest first. The weights are solver_weights.h's.

#include "lookup/evidence.h"
#include "lookup/solver_weights.h"
#include "lookup/thesaurus.h"

#include <span>
#include <string>
#include <vector>

struct RankedAnswer {
    std::string answer;
    double score = 0;
    // The evidence for it, in the order the sources gave it.
    std::vector<const Evidence*> evidence;
};

// What one piece of evidence is worth, before rarity.
double EvidenceScore(const Evidence& evidence, const SolverWeights& weights = kSolverWeights);

// What an answer's commonness rank (the dictionary's scale, rank_scale.h) costs it.
double Rarity(int rank, bool phrase, const SolverWeights& weights = kSolverWeights);

// What an answer is worth given all its evidence and its commonness rank: for each kind of
// evidence the best piece, summed, less the answer's rarity; when clueFormDecides, an answer given
// the clue's form gains the weights' clueForm and every other loses as much.
double AnswerScore(std::span<const Evidence* const> evidence, int rank, bool phrase,
                   bool clueFormDecides, const SolverWeights& weights = kSolverWeights);

// Every answer the evidence names, best first (equals in alphabetical order): for each kind of
// evidence the best piece, summed, less the answer's rarity. When clueFormDecides, an answer
// given the clue's form gains the weights' clueForm and every other loses as much.
std::vector<RankedAnswer> RankAnswers(std::span<const Evidence> evidence,
                                      const Commonness& commonness, bool clueFormDecides,
                                      const SolverWeights& weights = kSolverWeights);
