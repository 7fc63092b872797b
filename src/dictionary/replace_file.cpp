/*
 * Replaces a file's contents in one step: the bytes go to a hidden temporary file beside the
 * target, which takes the target's permissions and is synced, closed and renamed over it. A
 * symbolic link is followed to its file first, a non-regular target is refused, and an existing
 * file is locked, waiting up to lockWait for a reader. An empty string means success; any other
 * names why nothing changed.
 */
#include "dictionary/replace_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int Get() const { return m_descriptor; }
    // Closes now, reporting the failure that a delayed write may only show here.
    bool Close() {
        const int descriptor = m_descriptor;
        // Marked closed first so that the destructor does not close it again.
        m_descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int m_descriptor;
};

std::string SystemError(std::string_view what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked; the loop writes the rest and retries after a
        // signal interrupts it.
        const ssize_t n = ::write(descriptor, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Takes the lock that a reading program holds while it reads, waiting for it a while.
bool LockExisting(int descriptor, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Polls every 20 ms; with a zero wait it tries only once.
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

std::string ReplaceFile(const std::filesystem::path& given, std::string_view bytes,
                        std::chrono::milliseconds lockWait) {
    std::filesystem::path target = given;
    std::error_code error;
    const std::filesystem::file_status link = std::filesystem::symlink_status(given, error);
    if (std::filesystem::is_symlink(link)) {
        // The file the link leads to is replaced, and the link itself is kept.
        target = std::filesystem::canonical(given, error);
        if (error) {
            return "a symbolic link that leads to no file; left unchanged";
        }
    }
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return "not a regular file; left unchanged";
    }
    // A new file gets the usual permissions; a replaced one keeps its own.
    mode_t mode = 0666;
    // umask can only be read by setting it, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
    // If the file cannot be opened, the default mode stands and no lock is taken; otherwise the
    // lock lasts until existing closes, after the rename.
    const Descriptor existing(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (existing.Get() >= 0) {
        struct stat status {};
        if (::fstat(existing.Get(), &status) == 0) {
            // Keeps the permission bits, setuid, setgid and sticky included, and drops the file
            // type.
            mode = status.st_mode & 07777;
        }
        if (!LockExisting(existing.Get(), lockWait)) {
            return "in use by another program; left unchanged";
        }
    }

    // In the target's directory, so the rename stays within one filesystem; mkostemp fills in the
    // six Xs.
    std::string hiddenName = ".";
    hiddenName += target.filename().string();
    hiddenName += ".XXXXXX";
    std::string temporaryName =
        (target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path()) /
        hiddenName;
    Descriptor temporary(::mkostemp(temporaryName.data(), O_CLOEXEC));
    if (temporary.Get() < 0) {
        return SystemError("cannot create a file beside it");
    }
    const auto fail = [&temporaryName](std::string_view what) {
        // The message is built before unlink, so errno still tells of the failing call.
        std::string message = SystemError(what);
        ::unlink(temporaryName.c_str());
        return message;
    };
    if (!WriteAll(temporary.Get(), bytes)) {
        return fail("cannot write");
    }
    if (::fchmod(temporary.Get(), mode) != 0) {
        return fail("cannot set permissions");
    }
    // Synced before the rename, so the name never points at contents that have not yet been
    // written.
    if (::fsync(temporary.Get()) != 0) {
        return fail("cannot write");
    }
    if (!temporary.Close()) {
        return fail("cannot write");
    }
    if (::rename(temporaryName.c_str(), target.c_str()) != 0) {
        return fail("cannot replace");
    }
    return {};
}
