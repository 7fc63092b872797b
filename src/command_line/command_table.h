#pragma once

// The commands of letterloom-cli and their options, in one table: the parser reads each
// command's options from it, and --help, the manual page's OPTIONS and the bash completion are
// written from it.

#include "command_line/command_docs.h"

#include <span>
#include <string_view>

std::span<const CommandSpec> Commands();
// The command of that name; the table holds every name the tool dispatches.
const CommandSpec& CommandNamed(std::string_view name);
