#pragma once

// What a user types for a search or a look-up, in the dictionary's terms.

#include <string>
#include <string_view>

// The text of a query as capitals of the dictionary's character set, accents folded: what a
// pattern, the letters of an anagram or a word to look up are made of.
std::string QueryCapitals(std::string_view text);
