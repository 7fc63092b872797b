#pragma once

// What the subcommands of letterloom-cli share: error output, help detection and reading a
// dictionary with the tool's own messages.

#include "base/exceptions.h"
#include "base/problem.h"
#include "command_line/option_parser.h"
#include "command_line/query_source.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/phrase_block.h"
#include "dictionary/word_list.h"
#include "dictionary/word_ranks.h"
#include "search/query_pattern.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Exit codes, as grep has them: something found, nothing found, trouble.
inline constexpr int kExitFound = 0;
inline constexpr int kExitNotFound = 1;
inline constexpr int kExitTrouble = 2;

// Standard output and standard error, written as they are (stdio: no stream objects to set up at
// every start).
void Print(std::string_view text);
void PrintError(std::string_view text);
// Prints "letterloom-cli: message" on standard error and returns kExitTrouble.
int Fail(std::string_view message);
// What the library could not do, said as Fail says it (a bad request as UsageError says it, for
// command): every problem is trouble.
int Report(const Problem& problem, std::string_view command = {});
// Prints the message and a hint at command's --help on standard error, two lines, and returns
// kExitTrouble. An empty command points at the tool's own --help.
int UsageError(std::string_view message, std::string_view command);
// A pattern that could not be parsed, as UsageError reports it: what is wrong, the character,
// and the text it is in, described as given ("'C1T'", "the pattern '?1'").
int PatternUsageError(const PatternError& error, std::string_view described,
                      std::string_view command);
// Flushes and closes standard output. Returns exitCode when everything written reached it, else
// kExitTrouble after a message: output that was lost is never reported as success.
int FinishOutput(int exitCode);
// Says on standard error that the dictionary's phrase block is damaged, its phrases left out,
// when it is (whether it was said); the words are searched all the same.
bool WarnIfPhrasesDamaged(const PhraseBlock& phrases, std::string_view path);
// The preamble of every command: its options parsed as the command table gives them; --help
// prints its usage. Returns the exit code to end with at once (a usage error, or the help
// given), else nothing.
std::optional<int> ParseCommand(std::span<const std::string_view> args, std::string_view command,
                                ParsedOptions& parsed);
// Whether the dictionary records how common its words are; if not, says so on standard error
// (the results then keep the dialog's order).
bool CanSortByCommonness(std::size_t wordCount, const WordRanks& ranks);
// The same, from whether the dictionary records ranks at all.
bool CanSortRankedByCommonness(std::size_t wordCount, bool ranked);
// LETRLOOM.BDC beside the running letterloom-cli, found whatever the case of its name.
std::string DefaultDictionaryPath();
// The path of a data file the program keeps beside itself, found as the dictionary is.
std::string DefaultDataPath(std::string_view name);
// Answers each query in turn, a blank line between answers, each answer written out before the
// next query is read; stops at the first answer that cannot be written. first is the source's
// first query, already taken. The exit code: trouble with any query, else found for any, else
// not found.
int AnswerEach(QuerySource& queries, std::string first, bool firstTooLong,
               const std::function<int(std::string_view)>& answer);

// Writes each word, made printable, and a newline to standard output in one go.
void PrintLines(const WordList& lines);
