#pragma once

// The GCIDE dictionary (Debian's dict-gcide: the Webster 1913 text crossword setters have always
// used, with its additions) as a second reverse dictionary for the clue solver (Caravansary:
// SERAI). Its data is GPL, so Letterloom never ships it or an index made from it: the index is
// written from the user's installed copy (/usr/share/dictd/gcide.index and gcide.dict.dz) into
// the user's cache, by 'letterloom-cli index --gcide', in the clue index's own layout, and read
// when it is there.

#include <filesystem>
#include <string>
#include <string_view>

// Where Debian installs the dictionary.
inline constexpr std::string_view kGcideDirectory = "/usr/share/dictd";

// Where the index is kept: $XDG_CACHE_HOME/letterloom/gcide-clues.sqlite, else
// ~/.cache/letterloom/gcide-clues.sqlite; empty when neither variable is set.
std::filesystem::path GcideIndexPath();

// Writes the index of the dictionary in directory (gcide.index, gcide.dict.dz) to output,
// creating output's folder. Throws LookupError, naming the file, when the dictionary cannot be
// read or is damaged, or the index cannot be written.
void BuildGcideIndex(const std::filesystem::path& directory, const std::filesystem::path& output);

// The words of one article that define its headword: the headword, its pronunciation and part of
// speech, etymologies and sources in brackets, quotations and their authors left out; braces
// around cross-references dropped.
std::string GcideDefinitionText(std::string_view article);
