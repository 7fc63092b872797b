#pragma once

// The version as the program shows it: V, the major number, a stop and the minor one.

#include "version.h"

#include <string>

inline const std::string kShownVersion =
    "V" + std::to_string(LETTERLOOM_VERSION_MAJOR) + "." + std::to_string(LETTERLOOM_VERSION_MINOR);
