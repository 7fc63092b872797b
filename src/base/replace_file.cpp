/*
 * Replaces a file's contents by writing them to a hidden temporary beside it and renaming that
 * over the target once the bytes are on disk, so readers see the old file or the new one whole.
 * The constructor resolves a symbolic link, takes the old file's lock and permissions, then
 * creates the temporary; Write and Commit follow in that order, and any failure is kept in
 * m_error. While the temporary exists it sits in a fixed table that a SIGINT or SIGTERM handler
 * reads to remove it.
 */
#include "base/replace_file.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The temporary files being written, for a signal handler to remove: fixed storage, claimed and
// read with atomics alone, since a handler may take no lock and allocate nothing.
struct CleanupSlot {
    // used claims the slot; ready is set only once the path is copied, so the handler never reads
    // a half-written path.
    std::atomic<bool> used{false};
    std::atomic<bool> ready{false};
    std::array<char, PATH_MAX> path{};
};
std::array<CleanupSlot, 8> g_cleanupSlots;

// Only unlink and signal calls run here; restoring the default action and raising again ends the
// process as the signal alone would have.
extern "C" void RemoveTemporariesAndDie(int signal) {
    for (CleanupSlot& slot : g_cleanupSlots) {
        if (slot.ready.load()) {
            ::unlink(slot.path.data());
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// SIGINT and SIGTERM remove the temporary files, then end the program as they would have. A
// signal the program ignores or handles itself is left to it.
void InstallCleanupHandlers() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const int signal : {SIGINT, SIGTERM}) {
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
                struct sigaction action {};
                action.sa_handler = RemoveTemporariesAndDie;
                sigemptyset(&action.sa_mask);
                ::sigaction(signal, &action, nullptr);
            }
        }
    });
}

// Returns -1 when the path does not fit or all eight slots are taken; the temporary is then not
// removed on a signal, though the destructor still removes it.
int ClaimCleanupSlot(const std::string& path) {
    if (path.size() >= PATH_MAX) {
        return -1;
    }
    InstallCleanupHandlers();
    for (std::size_t i = 0; i < g_cleanupSlots.size(); ++i) {
        bool expected = false;
        if (g_cleanupSlots[i].used.compare_exchange_strong(expected, true)) {
            std::memcpy(g_cleanupSlots[i].path.data(), path.c_str(), path.size() + 1);
            g_cleanupSlots[i].ready.store(true);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ReleaseCleanupSlot(int slot) {
    if (slot >= 0) {
        // ready is cleared before used, so the handler stops reading the path before another claim
        // can overwrite it.
        g_cleanupSlots[static_cast<std::size_t>(slot)].ready.store(false);
        g_cleanupSlots[static_cast<std::size_t>(slot)].used.store(false);
    }
}

std::string SystemError(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// Takes the lock that a reading program holds while it reads, waiting for it a while.
bool LockExisting(int descriptor, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Polls every 20 ms until the deadline; any error other than EWOULDBLOCK fails at once.
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The temporary file's name: hidden, beside the target, its name cut so that the whole stays
// within the longest name a folder takes (a target of 255 characters works too).
std::string TemporaryTemplate(const std::filesystem::path& target) {
    constexpr std::string_view kSuffix = ".XXXXXX";
    const std::string name = target.filename().string();
    std::string hidden(1, '.');
    // With NAME_MAX at 255, the name keeps at most 247 characters: the leading dot and the seven
    // suffix characters bring it to 255.
    hidden.append(name, 0, std::min(name.size(), NAME_MAX - 1 - kSuffix.size()));
    hidden += kSuffix;
    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    return (folder / hidden).string();
}

} // namespace

FileReplacement::FileReplacement(const std::filesystem::path& given,
                                 std::chrono::milliseconds lockWait)
    : m_target(given) {
    // Errors are recorded in m_error, not thrown; with no temporary open, Write and Commit then
    // return false.
    if (given.empty() || !given.has_filename()) {
        m_error = "no file name";
        return;
    }
    std::error_code error;
    const std::filesystem::file_status link = std::filesystem::symlink_status(given, error);
    // The file a link leads to is replaced and the link itself kept; canonical fails when that
    // file does not exist.
    if (std::filesystem::is_symlink(link)) {
        m_target = std::filesystem::canonical(given, error);
        if (error) {
            m_error = "a symbolic link that leads to no file; left unchanged";
            return;
        }
    }
    struct stat status {};
    // ENOENT means the target will be created new; any other failure to look at it stops here.
    if (::stat(m_target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            m_error = "not a regular file; left unchanged";
            return;
        }
    } else if (errno != ENOENT) {
        m_error = SystemError("cannot look at it", errno);
        return;
    }
    // A new file gets the usual permissions; a replaced one keeps its own.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // umask can only be read by setting it, so it is set and put back at once; with a mask of 022
    // a new file gets 0644.
    m_mode = 0666 & ~mask;
    // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK keeps it from waiting on a FIFO;
    // fstat then checks the opened file itself.
    m_existing = ::open(m_target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (m_existing >= 0) {
        struct stat opened {};
        if (::fstat(m_existing, &opened) == 0) {
            if (!S_ISREG(opened.st_mode)) {
                m_error = "not a regular file; left unchanged";
                return;
            }
            m_mode = opened.st_mode & 07777;
        }
        // The lock stays held through the rename, until the destructor closes m_existing; a target
        // that could not be opened is not locked.
        if (!LockExisting(m_existing, lockWait)) {
            m_error = "in use by another program; left unchanged";
            return;
        }
    }
    m_temporary = TemporaryTemplate(m_target);
    // mkostemp fills in the X's and creates the file for its owner alone; the wanted mode is set
    // in Commit.
    m_descriptor = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_descriptor < 0) {
        m_error = SystemError("cannot create a file beside it", errno);
        m_temporary.clear();
        return;
    }
    m_cleanupSlot = ClaimCleanupSlot(m_temporary);
}

FileReplacement::~FileReplacement() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
    // After a successful Commit m_temporary is empty, so the renamed file is left in place.
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
    }
    ReleaseCleanupSlot(m_cleanupSlot);
    if (m_existing >= 0) {
        ::close(m_existing);
    }
}

bool FileReplacement::Fail(std::string_view what) {
    // errno is read first, before close and unlink can change it.
    m_error = SystemError(what, errno);
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    return false;
}

bool FileReplacement::Write(std::string_view bytes) {
    if (m_descriptor < 0) {
        return false;
    }
    // write may take fewer bytes than asked; the loop goes on from where it stopped and retries
    // after EINTR.
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_descriptor, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail("cannot write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Opens the temporary for appending and writes a single byte to it; returns the error's text on
// failure, empty when the byte was written.
std::string FileReplacement::WriteFailure() const {
    const int descriptor = ::open(m_temporary.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    const ssize_t written = ::write(descriptor, "", 1);
    const int error = errno;
    ::close(descriptor);
    return written == 1 ? std::string() : std::strerror(error);
}

bool FileReplacement::Commit() {
    if (m_descriptor < 0) {
        return false;
    }
    if (::fchmod(m_descriptor, m_mode) != 0) {
        return Fail("cannot set permissions");
    }
    // fsync comes before the rename, so the new name never stands for data not yet on disk.
    if (::fsync(m_descriptor) != 0) {
        return Fail("cannot write");
    }
    // Closing may report the failure of a delayed write.
    const int descriptor = m_descriptor;
    // Cleared before close, so Fail does not close the descriptor a second time.
    m_descriptor = -1;
    if (::close(descriptor) != 0) {
        return Fail("cannot write");
    }
    // The temporary lies in the target's folder, so rename replaces the target in one step.
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        return Fail("cannot replace");
    }
    m_temporary.clear();
    ReleaseCleanupSlot(m_cleanupSlot);
    m_cleanupSlot = -1;
    return true;
}

std::string ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                        std::chrono::milliseconds lockWait) {
    FileReplacement replacement(target, lockWait);
    // Commit's result is not needed here: a failure sets the error returned below, which is empty
    // on success.
    if (replacement.Error().empty() && replacement.Write(bytes)) {
        replacement.Commit();
    }
    return replacement.Error();
}
