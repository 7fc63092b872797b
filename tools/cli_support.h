#pragma once

// What the subcommands of letterloom-cli share: error output, help detection and reading a
// dictionary with the tool's own messages.

#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Exit codes, as grep has them: something found, nothing found, trouble.
inline constexpr int kExitFound = 0;
inline constexpr int kExitNotFound = 1;
inline constexpr int kExitTrouble = 2;

// Prints "letterloom-cli: message" on standard error and returns kExitTrouble.
int Fail(std::string_view message);
// Prints the usage text on standard error and returns kExitTrouble.
int UsageError(std::string_view message, std::string_view usage);
// Flushes and closes standard output. Returns exitCode when everything written reached it, else
// kExitTrouble after a message: output that was lost is never reported as success.
int FinishOutput(int exitCode);
bool WantsHelp(std::span<const std::string_view> args);
struct ToolDictionary {
    WordList words;
    WordRanks ranks; // empty when the dictionary records no commonness
};

// The dictionary at path, or nothing after a message on standard error.
std::optional<ToolDictionary> LoadDictionaryForTool(std::string_view path);
// Whether the dictionary records how common its words are; if not, says so on standard error
// (the results then keep the dialog's order).
bool CanSortByCommonness(const ToolDictionary& dictionary);
// LETRLOOM.BDC beside the running letterloom-cli, found whatever the case of its name.
std::string DefaultDictionaryPath();
// Writes each word, made printable, and a newline to standard output in one go.
void PrintLines(const WordList& lines);
