/*
 * Opens the dictionary through a POSIX descriptor, checking that it is a regular file and, for
 * exclusive access, taking a non-blocking advisory lock. DictionaryFile serves its bytes to the
 * reader by read or through a mapping made at the first View. ReadDictionaryFile decodes a whole
 * list through the reader, while ReadDictionaryImage maps the file, or reads it when mapping
 * fails, into a WordImage and may decode it. OpenDictionaryImage turns those failures into Problem
 * values, and DictionaryOpenProblem gives a reason once Open has failed.
 */
#include "dictionary/dictionary_file.h"

#include "base/exceptions.h"
#include "dictionary/dictionary_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

std::unique_ptr<DictionaryFile> DictionaryFile::Open(const std::filesystem::path& path,
                                                     DictionaryAccess access) {
    // Non-blocking so that a FIFO by the dictionary's name cannot hang the start.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status {};
    // fstat checks the file already opened, not the path again. On any failure the descriptor is
    // closed before returning null, so none is left open.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        (access == DictionaryAccess::Exclusive && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0)) {
        ::close(descriptor);
        return nullptr;
    }
    // The constructor is private, hence the plain new. The object now owns the descriptor and
    // closes it in its destructor; the size is the one fstat saw at open.
    return std::unique_ptr<DictionaryFile>(
        new DictionaryFile(descriptor, static_cast<std::uint64_t>(status.st_size)));
}

DictionaryFile::~DictionaryFile() {
    ::close(m_descriptor);
}

std::string_view DictionaryFile::View() {
    // The mapping is made once and reused; a failed mapping leaves it unmapped, so the next call
    // tries again.
    if (!m_mapped.Mapped()) {
        m_mapped = Map(static_cast<std::size_t>(m_size));
    }
    return m_mapped.Bytes();
}

MappedBytes DictionaryFile::Map(std::size_t size) const {
    return MappedBytes::Map(m_descriptor, size);
}

std::size_t DictionaryFile::Read(char* buffer, std::size_t count) {
    for (;;) {
        const ssize_t n = ::read(m_descriptor, buffer, count);
        // A count of 0 means end of file. Only EINTR is retried; any other error throws with its
        // class.
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            throw CFileException(CFileException::OsErrorToCause(errno));
        }
    }
}

std::filesystem::path FindInDirectory(const std::filesystem::path& directory,
                                      std::string_view name) {
    std::filesystem::path exact = directory / name;
    std::error_code error;
    // The error_code overload makes a failure to check count as not existing instead of throwing.
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    const auto sameIgnoringCase = [name](const std::string& candidate) {
        return std::equal(candidate.begin(), candidate.end(), name.begin(), name.end(),
                          [](char a, char b) {
                              const auto lower = [](char c) {
                                  // Only ASCII letters are folded, and std::equal over both ranges
                                  // needs equal lengths: "Words.DAT" matches "words.dat",
                                  // "words.dat.bak" does not.
                                  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
                              };
                              return lower(a) == lower(b);
                          });
    };
    // An iteration error, such as an unreadable directory, ends the scan and falls back to the
    // exact name.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        if (sameIgnoringCase(it->path().filename().string())) {
            return it->path();
        }
    }
    return exact;
}

bool ReadDictionaryFile(const std::filesystem::path& path, WordList& words, WordRanks* ranks,
                        DictionaryAccess access) {
    // Cleared first, so a false return leaves words empty.
    words.clear();
    const std::unique_ptr<DictionaryFile> file = DictionaryFile::Open(path, access);
    if (!file) {
        return false;
    }
    if (ranks != nullptr) {
        *ranks = DecodeWordListWithRanks(*file, words);
    } else {
        DecodeWordList(*file, words);
    }
    return true;
}

bool ReadDictionaryImage(const std::filesystem::path& path, WordImage& image, bool decode) {
    // Reset first, so a failed open leaves an empty image.
    image = WordImage();
    const std::unique_ptr<DictionaryFile> file =
        DictionaryFile::Open(path, DictionaryAccess::Shared);
    if (!file) {
        return false;
    }
    const auto size = static_cast<std::size_t>(file->Size());
    // The page cache's own pages where the file can be mapped: nothing copied or cleared. A
    // replacement is renamed over the file, so the mapped pages stay as they were read.
    image.mapped = file->Map(size);
    if (image.mapped.Mapped()) {
        image.size = size;
    } else {
        // Fallback when mapping fails. Reading stops at 0 when the file has shrunk since open, and
        // size records only the bytes read.
        image.read.reset(new char[size]);
        std::size_t filled = 0;
        while (filled < size) {
            const std::size_t n = file->Read(image.read.get() + filled, size - filled);
            if (n == 0) {
                break;
            }
            filled += n;
        }
        image.size = filled;
    }
    if (decode) {
        DecodeWordImage(image);
    }
    return true;
}

std::string DictionaryOpenProblem(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return errno == ENOENT ? "is missing"
                               : std::string("cannot be read: ") + std::strerror(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return "is not a file";
    }
    // Open is called again without the lock; a regular file that opens here is taken to have
    // failed on the exclusive lock, hence "in use".
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return std::string("cannot be read: ") + std::strerror(errno);
    }
    ::close(descriptor);
    return "is in use by another program";
}

Problem CannotOpenDictionary(const std::filesystem::path& path) {
    return {Problem::Kind::kCannotOpen, path.string(),
            "cannot open dictionary " + path.string() +
                ": missing, unreadable, not a file, or in use"};
}

Problem DamagedDictionary(const CException& failure, const std::filesystem::path& path) {
    std::string message = "damaged dictionary: ";
    // File and archive failures are rebuilt with the path so their messages name the file; any
    // other failure gets the path prefixed.
    if (const auto* file = dynamic_cast<const CFileException*>(&failure)) {
        message += CFileException(file->cause(), path.string()).GetErrorMessage();
    } else if (const auto* archive = dynamic_cast<const CArchiveException*>(&failure)) {
        message += CArchiveException(archive->cause(), path.string()).GetErrorMessage();
    } else {
        message += path.string() + ": " + failure.GetErrorMessage();
    }
    return {Problem::Kind::kDamaged, path.string(), std::move(message)};
}

Outcome<WordImage> OpenDictionaryImage(const std::filesystem::path& path, bool decode) {
    WordImage image;
    try {
        if (!ReadDictionaryImage(path, image, decode)) {
            return CannotOpenDictionary(path);
        }
        // Checked only when decoding; with decode false the caller walks the bytes itself.
        if (decode && image.Shrunk()) {
            // Cut short while it was read: the words past the cut may be zeros.
            throw CFileException(CFileException::endOfFile);
        }
    } catch (const CException& failure) {
        // Only CException is caught here; other exceptions pass to the caller.
        return DamagedDictionary(failure, path);
    }
    return image;
}
