/*
 * Turns each exception in the framework's family into the text a user is shown. File and archive
 * exceptions pick a fixed sentence by their cause and put the file's name in place of each %1.
 * what() builds that text through the virtual GetErrorMessage and keeps it in the object, so the
 * pointer it returns stays valid after the call.
 */
#include "base/exceptions.h"

#include <array>
#include <cerrno>

namespace {

// A failure that concerns a file with no name speaks of "an unnamed file".
std::string FormatWithFileName(std::string_view text, const std::string& fileName) {
    const std::string name = fileName.empty() ? "an unnamed file" : fileName;
    std::string result;
    result.reserve(text.size() + name.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the two characters %1 are replaced; a lone % or %2 is copied as it stands. For
        // example "%1 was not found." with "words.txt" gives "words.txt was not found."
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
            result += name;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// One sentence per Cause, in the enum's order, since the cause itself is the index; a cause added
// to the enum needs its sentence at the same place here.
constexpr std::array<std::string_view, CFileException::endOfFile + 1> kFileErrorTexts = {
    "An unexpected error occurred while accessing %1.",
    "%1 was not found.",
    "%1 contains an invalid path.",
    "%1 could not be opened because there are too many open files.",
    "Access to %1 was denied.",
    "An invalid file handle was associated with %1.",
    "%1 could not be removed because it is the current directory.",
    "%1 could not be created because the directory is full.",
    "Seek failed on %1.",
    "A hardware I/O error was reported while accessing %1.",
    "A sharing violation occurred while accessing %1.",
    "A locking violation occurred while accessing %1.",
    "Disk full while accessing %1.",
    "An attempt was made to access %1 past its end.",
};

constexpr std::array<std::string_view, CArchiveException::badSchema + 1> kArchiveErrorTexts = {
    "No error occurred while reading %1.",
    "An unexpected error occurred while reading %1.",
    "Tried to write to %1, which was opened for reading.",
    "An attempt was made to access %1 past its end.",
    "Tried to read from %1, which was opened for writing.",
    "%1 has an invalid format.",
    "%1 contains an unexpected object.",
    "%1 contains an incorrect schema.",
};

} // namespace

const char* CException::what() const noexcept {
    try {
        // Building the text may throw, from allocation or from at() on a cause outside the table,
        // and what() is noexcept, so any throw falls back to a fixed text.
        m_what = GetErrorMessage();
    } catch (...) {
        return "framework exception";
    }
    return m_what.c_str();
}

std::string CMemoryException::GetErrorMessage() const {
    return "Out of memory.";
}

// Errors not listed become generic; removeCurrentDir, directoryFull and endOfFile are never
// returned here.
CFileException::Cause CFileException::OsErrorToCause(int osError) {
    switch (osError) {
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ESPIPE:
        return badSeek;
    case EIO:
    case ENXIO:
        return hardIO;
    case EBUSY:
    case ETXTBSY:
        return sharingViolation;
    case EWOULDBLOCK:
    case ENOLCK:
        return lockViolation;
    case ENOSPC:
    case EDQUOT:
        return diskFull;
    default:
        return generic;
    }
}

std::string CFileException::GetErrorMessage() const {
    return FormatWithFileName(kFileErrorTexts.at(m_cause), m_strFileName);
}

std::string CArchiveException::GetErrorMessage() const {
    return FormatWithFileName(kArchiveErrorTexts.at(m_cause), m_strFileName);
}
