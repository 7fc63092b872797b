#pragma once

// `letterloom-cli define` and `letterloom-cli synonyms`: WordNet's definitions and related words
// on the command line.

#include <span>
#include <string_view>

int RunDefineCommand(std::span<const std::string_view> args);
int RunSynonymsCommand(std::span<const std::string_view> args);
