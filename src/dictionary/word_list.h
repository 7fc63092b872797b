#pragma once

// The word list: the dictionary's words in file order, each exactly as stored.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using WordList = std::vector<std::string>;

// The words a search walks: the first count entries of a list. A view cannot reach past the list
// it was taken from, whatever count says.
using WordListView = std::span<const std::string>;

inline WordListView FirstWords(const WordList& words, std::size_t count) {
    return {words.data(), std::min(count, words.size())};
}
