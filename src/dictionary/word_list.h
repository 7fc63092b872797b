#pragma once

// The word list: the dictionary's words in file order, each exactly as stored.

#include <string>
#include <vector>

using WordList = std::vector<std::string>;
