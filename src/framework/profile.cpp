/*
 * Reads and writes settings through a QSettings INI file, opened afresh for each call and closed
 * when the call ends, with keys of the form "section/entry". The file is the test file when one is
 * set. Otherwise it is a fixed path under XDG_CONFIG_HOME or ~/.config. With neither available,
 * reads return defaults or empty lists and writes do nothing.
 */
#include "framework/profile.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <memory>

namespace {

std::filesystem::path& TestingFile() {
    static std::filesystem::path file;
    return file;
}

std::filesystem::path ProfileFile() {
    if (!TestingFile().empty()) {
        return TestingFile();
    }
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // XDG_CONFIG_HOME counts only when it is an absolute path. A relative value such as "cfg", or
    // an empty one, falls back to $HOME/.config.
    const std::filesystem::path base = config != nullptr && *config == '/' ? config
                                       : home != nullptr ? std::filesystem::path(home) / ".config"
                                                         : std::filesystem::path();
    // An empty base stays empty, which Settings takes to mean there is nowhere to keep settings.
    return base.empty() ? base : base / "letterloom" / "letterloom.ini";
}

QString Key(const CString& section, const CString& entry) {
    return QString::fromLatin1(section) + '/' + QString::fromLatin1(entry);
}

// The settings file opened, or none where there is nowhere to keep it.
std::unique_ptr<QSettings> Settings() {
    const std::filesystem::path file = ProfileFile();
    return file.empty() ? nullptr
                        : std::make_unique<QSettings>(QString::fromStdString(file.string()),
                                                      QSettings::IniFormat);
}

} // namespace

int AfxGetProfileInt(const CString& section, const CString& entry, int defaultValue) {
    const std::unique_ptr<QSettings> settings = Settings();
    bool read = false;
    // toInt reports failure for a missing entry or for text that is not a number, so the default
    // applies rather than 0.
    const int value = settings ? settings->value(Key(section, entry)).toInt(&read) : 0;
    return read ? value : defaultValue;
}

void AfxWriteProfileInt(const CString& section, const CString& entry, int value) {
    if (const std::unique_ptr<QSettings> settings = Settings()) {
        // QSettings writes the change out at the latest when it is destroyed at the end of this
        // block.
        settings->setValue(Key(section, entry), value);
    }
}

std::vector<CString> AfxGetProfileStrings(const CString& section, const CString& entry) {
    std::vector<CString> values;
    if (const std::unique_ptr<QSettings> settings = Settings()) {
        for (const QString& value : settings->value(Key(section, entry)).toStringList()) {
            // Lists are stored as string lists, and each value is turned back into Latin-1 bytes.
            values.push_back(value.toLatin1().toStdString());
        }
    }
    return values;
}

void AfxWriteProfileStrings(const CString& section, const CString& entry,
                            const std::vector<CString>& values) {
    QStringList list;
    for (const CString& value : values) {
        list << QString::fromLatin1(value);
    }
    if (const std::unique_ptr<QSettings> settings = Settings()) {
        settings->setValue(Key(section, entry), list);
    }
}

void AfxSetProfileFileForTesting(const std::filesystem::path& file) {
    TestingFile() = file;
}
