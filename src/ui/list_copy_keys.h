#pragma once

// What copies a list's answer in every window that shows one: Ctrl+C, as the character it
// types, and Copy, the first command of the list's context menu.

#include "base/afx_types.h"

constexpr WPARAM kCtrlC = 3;
constexpr UINT kCopyCommand = 1;
