#pragma once

// `letterloom-cli define`, `synonyms`, `solve` and `index`: WordNet's definitions, the answers
// to a clue (what the clue reaches; everything that fits, ranked by the clue) and the clue index
// they are found in, on the command line.

#include <span>
#include <string_view>

int RunDefineCommand(std::span<const std::string_view> args);
int RunSynonymsCommand(std::span<const std::string_view> args);
int RunSolveCommand(std::span<const std::string_view> args);
int RunIndexCommand(std::span<const std::string_view> args);
