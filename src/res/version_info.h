/*
 * Builds the version text from version.h's three numbers at compile time. It then fills
 * kVersionInfo, a constant table of the strings and codes that the version block carries.
 */
#pragma once

// The version block: what the program says of itself to the system and its package.

#include "version.h"

#include <string_view>

#define LETTERLOOM_VERSION_TEXT(x) #x
// There are two steps so that the argument is expanded first.
// LETTERLOOM_VERSION_TEXT(LETTERLOOM_VERSION_MAJOR) alone would give the macro's name, while this
// gives its value, such as "1".
#define LETTERLOOM_VERSION_FIELD(x) LETTERLOOM_VERSION_TEXT(x)
// The four numbers of the version block: "1, 0, 0, 0".
#define LETTERLOOM_VERSION_BLOCK                                                                   \
    LETTERLOOM_VERSION_FIELD(LETTERLOOM_VERSION_MAJOR)                                             \
    ", " LETTERLOOM_VERSION_FIELD(LETTERLOOM_VERSION_MINOR) ", " LETTERLOOM_VERSION_FIELD(         \
        LETTERLOOM_VERSION_PATCH) ", 0"

struct VersionInfo {
    std::string_view fileVersion;    // "1, 0, 0, 0"
    std::string_view productVersion; // "1, 0, 0, 0"
    std::string_view fileDescription;
    std::string_view internalName;
    std::string_view originalFilename;
    std::string_view productName;
    std::string_view legalCopyright;
    std::string_view comments;
    std::string_view companyName;
    std::string_view legalTrademarks;
    std::string_view privateBuild;
    std::string_view specialBuild;
    unsigned language; // 0x0409, US English
    unsigned codePage; // 1200
};

// The values follow the fields in order, and the five empty strings leave those fields blank.
inline constexpr VersionInfo kVersionInfo = {
    LETTERLOOM_VERSION_BLOCK,
    LETTERLOOM_VERSION_BLOCK,
    "Letterloom",
    "Letterloom",
    "Letterloom",
    "Letterloom crossword helper",
    "Copyright (C) 2026 the Letterloom developers",
    "",
    "",
    "",
    "",
    "",
    0x0409,
    1200,
};
