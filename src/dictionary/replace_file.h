#pragma once

// Writes a file so that it appears whole or not at all: the bytes go to a temporary file beside
// the target, are synced to disk, and only then take the target's place. A failure at any step
// leaves the target as it was. A target that another program holds open (the dictionary's lock)
// is waited for a while and never replaced under it. A symbolic link is followed: the file it
// leads to is replaced and the link stays. A target that exists and is not a regular file (a
// device, a FIFO, a folder) is refused, as is a link that leads nowhere.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

// Returns an empty string on success, else what went wrong, for a message.
std::string ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                        std::chrono::milliseconds lockWait = std::chrono::seconds(10));
