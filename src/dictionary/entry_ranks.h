#pragma once

// The ranks that a dictionary's entries other than its words take in the file: the
// abbreviations, a class of their own ranked below every word, and the phrases, ranked by their
// words.

#include "dictionary/phrase_block.h"
#include "dictionary/scowl_source.h"

#include <cstddef>
#include <map>
#include <string>
#include <unordered_set>

// The list's abbreviations as entries of the phrase block: the commonest of them a hundred levels
// rarer than the words of its level.
Phrases RankedAbbreviations(const RankedWordList& list);

// Phrases ranked by their words' ranks in the list (their text views tagged's keys): the mean of
// them (a word the list lacks counting as the rarest level), five levels rarer for a phrase, and
// ten commoner for one seen tagged in a corpus (tagged: how many of its senses were). The list's
// words that are headwords of the phrases' source are made ten levels commoner first.
Phrases RankedPhrases(RankedWordList& list, const std::map<std::string, std::size_t>& tagged,
                      const std::unordered_set<std::string>& headwords);
