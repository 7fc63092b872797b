#pragma once

// Encodes a word list in the dictionary file's layout the way the framework's own writer does:
// every count and length in its shortest form, every word as 8-bit characters.

#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"

#include <string>
#include <string_view>

std::string EncodeWordList(const WordList& words);

// A whole dictionary file in its layout's order: the words; their ranks (when there are any, or
// always with ranksAlways, as a SCOWL build writes them); the phrase block, as EncodePhrases made
// it (or nothing); and the record index at the very end, which lets a search pass over the runs
// of records that hold nothing for it.
std::string EncodeDictionary(const WordList& words, const WordRanks& ranks,
                             std::string_view phraseBlock, bool ranksAlways);
