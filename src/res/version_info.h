#pragma once

// The version block: what the program says of itself to the system and its package.

#include <string_view>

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

inline constexpr VersionInfo kVersionInfo = {
    "1, 0, 0, 0",
    "1, 0, 0, 0",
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
