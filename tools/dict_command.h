#pragma once

// `letterloom-cli dict`: build, dump and summarise dictionary files.

#include <span>
#include <string_view>

int RunDictCommand(std::span<const std::string_view> args);
