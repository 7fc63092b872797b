#pragma once

// A command-line tool's commands described in one table, and what is written from it: each
// command's --help, the manual page's OPTIONS section and the bash completion script. The
// parser reads each command's options from the same table.

#include "command_line/option_parser.h"

#include <span>
#include <string>
#include <string_view>

struct CommandSpec {
    std::string_view name;    // "find", "dict build" (a subcommand); "" for the tool itself
    std::string_view summary; // its line in the tool's --help; "" when it has none
    std::string_view usage;   // how --help starts: the usage lines and what the command does
    std::span<const OptionSpec> options;
    std::string_view examples; // how --help ends
    bool fileOperands = false; // the shell completes its operands as file names
};

// --help of a command: its usage, its options one a line, wrapped, and its examples; the tool's
// own (name "") lists the commands of the table that have a summary.
std::string HelpText(const CommandSpec& command, std::span<const CommandSpec> table);
// The manual page's OPTIONS section, in roff: each option of the commands once, with the
// commands that take it; a subcommand's own options in a section of their own.
std::string ManualOptions(std::span<const CommandSpec> table);
// The bash completion script of the tool: commands, subcommands, each one's options and the
// files or folders their values name.
std::string BashCompletion(std::string_view tool, std::span<const CommandSpec> table);
