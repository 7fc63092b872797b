#pragma once

// The framework's exception family. A failure that leaves a message handler is caught where the
// handler was dispatched and shown to the user in a message box whose text comes from
// GetErrorMessage and whose icon comes from Icon. Plain C++: the dictionary reader throws these
// without any window system present.

#include <exception>
#include <string>

enum class MessageIcon { None, Stop, Exclamation, Information, Question };

class CException : public std::exception {
public:
    // The text the user sees when the failure is reported.
    [[nodiscard]] virtual std::string GetErrorMessage() const = 0;
    [[nodiscard]] virtual MessageIcon Icon() const { return MessageIcon::Stop; }
    // Memory failures are reported modal to the whole system.
    [[nodiscard]] virtual bool IsSystemModal() const { return false; }
    [[nodiscard]] const char* what() const noexcept override;

private:
    mutable std::string m_what;
};

class CMemoryException : public CException {
public:
    [[nodiscard]] std::string GetErrorMessage() const override;
    [[nodiscard]] MessageIcon Icon() const override { return MessageIcon::Exclamation; }
    [[nodiscard]] bool IsSystemModal() const override { return true; }
};

class CFileException : public CException {
public:
    enum Cause {
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(Cause cause, std::string fileName = {})
        : m_cause(cause), m_strFileName(std::move(fileName)) {}

    // Maps an operating-system error number to the class of file error it belongs to.
    static Cause OsErrorToCause(int osError);

    [[nodiscard]] std::string GetErrorMessage() const override;
    [[nodiscard]] Cause cause() const { return m_cause; }

private:
    Cause m_cause;
    std::string m_strFileName;
};

// A file whose bytes cannot be read as the stored data they claim to be.
class CArchiveException : public CException {
public:
    enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    explicit CArchiveException(Cause cause, std::string fileName = {})
        : m_cause(cause), m_strFileName(std::move(fileName)) {}

    [[nodiscard]] std::string GetErrorMessage() const override;
    [[nodiscard]] Cause cause() const { return m_cause; }

private:
    Cause m_cause;
    std::string m_strFileName;
};
