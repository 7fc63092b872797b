/*
 * Gives the subcommands one way to write output and report trouble: Print and PrintError write
 * bytes unchanged through stdio, while Fail, UsageError, Report and PatternUsageError put a
 * one-line message on standard error and return kExitTrouble. A command starts with ParseCommand
 * and answers its queries through AnswerEach. main ends with FinishOutput, which turns a late
 * write failure into trouble. DefaultDataPath and DefaultDictionaryPath look for data files beside
 * the running executable, else in the installed program's folder.
 */
#include "cli_support.h"

#include "base/exceptions.h"
#include "command_line/command_table.h"
#include "command_line/printable_word.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/record_index.h"
#include "dictionary/windows_1252.h"
#include "dictionary/word_ranks.h"
#include "dictionary/word_records.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A message on one line: a newline in a file name is shown as \x0A, not obeyed.
std::string OneLine(std::string_view message) {
    std::string line = TerminalSafe(message);
    // Each tab or newline becomes a four-character escape that holds neither. The search resumes
    // at the same index and moves past the escape, so "a\nb" becomes "a\x0Ab".
    for (std::size_t at = line.find_first_of("\n\t"); at != std::string::npos;
         at = line.find_first_of("\n\t", at)) {
        line.replace(at, 1, line[at] == '\n' ? "\\x0A" : "\\x09");
    }
    return line;
}

} // namespace

void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void PrintError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int Fail(std::string_view message) {
    PrintError("letterloom-cli: " + OneLine(message) + '\n');
    return kExitTrouble;
}

int Report(const Problem& problem, std::string_view command) {
    return problem.kind == Problem::Kind::kBadRequest ? UsageError(problem.message, command)
                                                      : Fail(problem.message);
}

int UsageError(std::string_view message, std::string_view command) {
    PrintError("letterloom-cli: " + OneLine(message) + "\nTry 'letterloom-cli " +
               (command.empty() ? "" : std::string(command) + " ") + "--help' for more.\n");
    return kExitTrouble;
}

int PatternUsageError(const PatternError& error, std::string_view described,
                      std::string_view command) {
    // Position() is shown plus one, so an error at Position() 1 in 'C1T' reads "at character 2 of
    // 'C1T'".
    return UsageError(std::string(error.what()) + " at character " +
                          std::to_string(error.Position() + 1) + " of " + std::string(described),
                      command);
}

int FinishOutput(int exitCode) {
    bool failed = false;
    int error = 0;
    // ferror also catches a write that failed earlier, even when this flush succeeds. errno may be
    // unset for such a failure, so EIO is reported then.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        failed = true;
        error = errno != 0 ? errno : EIO;
    }
    // stdout is closed even after a failed flush, but the first error found is the one reported.
    if (std::fclose(stdout) != 0 && !failed) {
        failed = true;
        error = errno;
    }
    if (failed) {
        return Fail(std::string("write error on standard output: ") + std::strerror(error));
    }
    return exitCode;
}

bool WarnIfPhrasesDamaged(const PhraseBlock& phrases, std::string_view path) {
    if (phrases.Damaged()) {
        PrintError("letterloom-cli: warning: the phrases of " + OneLine(path) +
                   " are damaged and were left out; build the dictionary again\n");
    }
    return phrases.Damaged();
}

bool CanSortByCommonness(std::size_t wordCount, const WordRanks& ranks) {
    return CanSortRankedByCommonness(wordCount, !ranks.empty());
}

bool CanSortRankedByCommonness(std::size_t wordCount, bool ranked) {
    // An empty dictionary has nothing to order, so it passes without a warning even when it is
    // unranked.
    if (!ranked && wordCount != 0) {
        PrintError("letterloom-cli: warning: the dictionary does not record how common its "
                   "words are; --sort common keeps the usual order\n");
        return false;
    }
    return true;
}

std::string DefaultDataPath(std::string_view name) {
    std::error_code error;
    // /proc/self/exe names the running executable on Linux. When it cannot be read, the current
    // directory is searched instead.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path directory =
        error ? std::filesystem::path(".") : executable.parent_path();
    // Beside the tool, as the program keeps its own; else the installed program's, which lies
    // at a fixed place relative to the installed tool.
    const std::filesystem::path beside = FindInDirectory(directory, name);
    const std::filesystem::path installed =
        FindInDirectory(directory / LETTERLOOM_INSTALLED_PROGRAM_DIRECTORY, name);
    // The error_code overloads keep a missing or unreadable path from throwing. The installed copy
    // is chosen only when nothing is found beside the tool and the installed copy exists;
    // otherwise the path beside the tool is returned, even if it is absent.
    if (!std::filesystem::exists(beside, error) && std::filesystem::exists(installed, error)) {
        return installed.lexically_normal().string();
    }
    return beside.string();
}

std::string DefaultDictionaryPath() {
    return DefaultDataPath("LETRLOOM.BDC");
}

int AnswerEach(QuerySource& queries, std::string first, bool firstTooLong,
               const std::function<int(std::string_view)>& answer) {
    bool found = false;
    bool trouble = false;
    std::string query = std::move(first);
    bool tooLong = firstTooLong;
    // first is answered before Next is ever called. separate is false only on that pass, so blank
    // lines fall between answers and never before the first.
    for (bool more = true, separate = false; more; more = queries.Next(query, tooLong)) {
        if (separate) {
            Print("\n");
        }
        separate = true;
        const int code =
            tooLong
                ? Fail("a query is at most " + std::to_string(kMaxQueryLength) + " characters long")
                : answer(query);
        found = found || code == kExitFound;
        trouble = trouble || code == kExitTrouble;
        // Each answer reaches the reader before the next query is read; once the reader has
        // gone, the rest of the queries are left alone.
        if (std::fflush(stdout) != 0) {
            return kExitTrouble;
        }
    }
    // Trouble outranks found, and found outranks not found: answers 1 then 0 give 0, while 0 then
    // 2 give 2.
    return trouble ? kExitTrouble : found ? kExitFound : kExitNotFound;
}

void PrintLines(const WordList& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += PrintableWord(line);
        text += '\n';
    }
    Print(text);
}

std::optional<int> ParseCommand(std::span<const std::string_view> args, std::string_view command,
                                ParsedOptions& parsed) {
    const CommandSpec& spec = CommandNamed(command);
    if (const std::string error = ParseOptions(args, spec.options, parsed); !error.empty()) {
        return UsageError(error, command);
    }
    // --help is checked only after the options parse, so a bad option beside --help is still a
    // usage error. Help ends the command with 0.
    if (parsed.Has("help")) {
        Print(HelpText(spec, Commands()));
        return kExitFound;
    }
    return std::nullopt;
}
