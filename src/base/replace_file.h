#pragma once

// Writes a file so that it appears whole or not at all: the bytes go to a temporary file beside
// the target (a name of its own, so that two writers never share one), are synced to disk, and
// only then take the target's place. A failure at any step, or SIGINT or SIGTERM on the way,
// removes the temporary file and leaves the target as it was. A target that another program
// holds open (the dictionary's lock) is waited for a while and never replaced under it. A
// symbolic link is followed: the file it leads to is replaced and the link stays. A target that
// exists and is not a regular file (a device, a FIFO, a folder) is refused, as is a link that
// leads nowhere.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

class FileReplacement {
public:
    // Checks the target and creates the temporary file; Error() says why when either fails.
    // Both happen before any work, so that a target that cannot be written is told at once.
    explicit FileReplacement(const std::filesystem::path& target,
                             std::chrono::milliseconds lockWait = std::chrono::seconds(10));
    // Removes the temporary file unless it took the target's place.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Empty while all is well, else what went wrong, for a message ("not a regular file...").
    [[nodiscard]] const std::string& Error() const { return m_error; }
    // The temporary file, for a writer that opens it by name (a database). It exists, empty.
    [[nodiscard]] const std::string& TemporaryPath() const { return m_temporary; }
    // The file the temporary one replaces: the target, or where its link leads.
    [[nodiscard]] const std::filesystem::path& Target() const { return m_target; }

    // Appends to the temporary file. False, with Error() set, when the bytes could not be
    // written.
    bool Write(std::string_view bytes);
    // Why a write to the temporary file fails now (a size limit, a full disk), found by trying
    // one past its end; empty when it does not. For a writer whose library saw only a short
    // write.
    [[nodiscard]] std::string WriteFailure() const;
    // Syncs the temporary file and puts it in the target's place, keeping the target's
    // permissions. False, with Error() set and the temporary file removed, on failure.
    bool Commit();

private:
    bool Fail(std::string_view what);

    std::filesystem::path m_target;
    std::string m_temporary;
    std::string m_error;
    int m_existing = -1;   // the target, open and locked while it is replaced
    int m_descriptor = -1; // the temporary file
    unsigned m_mode = 0666;
    int m_cleanupSlot = -1;
};

// Writes bytes in target's place. Returns an empty string on success, else what went wrong.
std::string ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                        std::chrono::milliseconds lockWait = std::chrono::seconds(10));
