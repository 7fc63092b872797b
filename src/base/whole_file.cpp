/*
 * Reads a descriptor to its end in 64 KB chunks, retrying any read a signal interrupts; the path
 * form opens the file, reads it the same way and closes it.
 */
#include "base/whole_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

std::string ReadWholeDescriptor(int descriptor, std::string& text) {
    text.clear();
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0) {
            return {};
        } else if (errno != EINTR) {
            const int error = errno;
            // After a failing read the partial text is dropped, so text is either whole or empty.
            text.clear();
            return std::strerror(error);
        }
    }
}

std::string ReadWholeFile(const std::filesystem::path& path, std::string& text) {
    text.clear();
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    std::string error = ReadWholeDescriptor(descriptor, text);
    ::close(descriptor);
    return error;
}
