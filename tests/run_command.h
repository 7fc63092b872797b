#pragma once

// Runs a shell command line as the tests' user would, standard input empty unless the command
// line redirects it, and reports what a test can check about
// it: the exit code, everything it printed (both streams), and its peak resident memory.

#include <string>

struct CommandResult {
    int exitCode;       // -1 when it did not exit normally
    std::string output; // standard output and standard error together
    long peakKilobytes; // the largest resident set it reached
};

CommandResult RunCommand(const std::string& commandLine);

// A word of a shell command line, quoted so that the shell takes it as it is.
std::string ShellQuote(const std::string& word);
