#pragma once

// The order a sorted list box keeps its items in: without regard to case, a space before the
// letters, and strings that differ only in case in byte order. Plain C++, so that the command
// line lists results as the results dialog does.

#include <string_view>

bool ListBoxOrder(std::string_view a, std::string_view b);
