#pragma once

// What the subcommands of letterloom-cli share: error output, help detection and reading a
// dictionary with the tool's own messages.

#include "dictionary/word_list.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Prints "letterloom-cli: message" on standard error and returns kExitFailure.
int Fail(std::string_view message);
// Prints the usage text on standard error and returns kExitUsage.
int UsageError(std::string_view message, std::string_view usage);
bool WantsHelp(std::span<const std::string_view> args);
// The word list of the dictionary at path, or nothing after a message on standard error.
std::optional<WordList> LoadDictionaryForTool(std::string_view path);
// LETRLOOM.BDC beside the running letterloom-cli, found whatever the case of its name.
std::string DefaultDictionaryPath();
// Writes each string and a newline to standard output in one go.
void PrintLines(const WordList& lines);
