#pragma once

// A cryptic clue's wordplay as evidence: the answer spelt by a run of the clue's words
// rearranged (an anagram: Quiet listen, SILENT), or hidden inside consecutive words of it (some
// Taj Mahal: JMAH). Only answers that fit are offered: the candidates are the entries that fit
// the letters known, which the caller lists.

#include "lookup/evidence.h"
#include "lookup/parsed_clue.h"

#include <string>
#include <vector>

// The candidates (capitals, a space between a phrase's words) that rearrange a run of the clue's
// words, never the run itself.
void AddAnagrams(const ParsedClue& clue, const std::vector<std::string>& candidates,
                 std::vector<Evidence>& evidence);
// The runs of the clue's words whose letters number letters, as the lower case letters they
// hold, each with the words it is made of.
std::vector<std::pair<std::string, std::string>> AnagramFodder(const ParsedClue& clue,
                                                               std::size_t letters);
// The runs of so many letters that cross from one of the clue's words into the next, as
// capitals, each spelt forwards and backwards: the words that may be hidden in it.
std::vector<std::string> HiddenRuns(const ParsedClue& clue, std::size_t letters);
// The candidates spelt inside two or more consecutive words of the clue.
void AddHiddenWords(const ParsedClue& clue, const std::vector<std::string>& candidates,
                    std::vector<Evidence>& evidence);
