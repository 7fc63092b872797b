#pragma once

// `letterloom-cli anagram`: the anagram search on the command line.

#include <span>
#include <string_view>

int RunAnagramCommand(std::span<const std::string_view> args);
