/*
 * Sends ShellExecute to the test opener when one is set, and to the desktop services otherwise.
 * The outcome is mapped to the numbers callers check. Only the verb and file are used.
 */
#include "framework/shell_execute.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

ShellOpener& ReplacedOpener() {
    static ShellOpener opener;
    return opener;
}

bool OpenOnDesktop(const CString& verb, const CString& file) {
    // Only "open" reaches the desktop; any other verb counts as a failure.
    if (verb != "open") {
        return false;
    }
    // fromUserInput turns a bare address or path into a URL.
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromLatin1(file)));
}

INT_PTR Result(bool opened) {
    // Above 32 for success, 2 for a file not found.
    return opened ? 42 : 2;
}

} // namespace

INT_PTR ShellExecute(CWnd* /*owner*/, const CString& verb, const CString& file,
                     const CString& /*parameters*/, const CString& /*directory*/, int /*show*/) {
    const ShellOpener& opener = ReplacedOpener();
    return Result(opener ? opener(verb, file) : OpenOnDesktop(verb, file));
}

CWnd* GetDesktopWindow() {
    return nullptr;
}

void SetShellOpener(ShellOpener opener) {
    ReplacedOpener() = std::move(opener);
}
