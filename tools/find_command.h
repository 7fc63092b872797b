#pragma once

// `letterloom-cli find`: the word finder on the command line.

#include <span>
#include <string_view>

int RunFindCommand(std::span<const std::string_view> args);
