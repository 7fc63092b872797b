#pragma once

// Encodes a word list in the dictionary file's layout the way the framework's own writer does:
// every count and length in its shortest form, every word as 8-bit characters.

#include "dictionary/word_list.h"

#include <string>

std::string EncodeWordList(const WordList& words);
