#include "framework/profile.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstdlib>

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
    const std::filesystem::path base = config != nullptr && *config == '/' ? config
                                       : home != nullptr ? std::filesystem::path(home) / ".config"
                                                         : std::filesystem::path();
    return base.empty() ? base : base / "letterloom" / "letterloom.ini";
}

QString Key(const CString& section, const CString& entry) {
    return QString::fromLatin1(section) + '/' + QString::fromLatin1(entry);
}

} // namespace

int AfxGetProfileInt(const CString& section, const CString& entry, int defaultValue) {
    const std::filesystem::path file = ProfileFile();
    if (file.empty()) {
        return defaultValue;
    }
    const QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
    bool read = false;
    const int value = settings.value(Key(section, entry)).toInt(&read);
    return read ? value : defaultValue;
}

void AfxWriteProfileInt(const CString& section, const CString& entry, int value) {
    const std::filesystem::path file = ProfileFile();
    if (file.empty()) {
        return;
    }
    QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
    settings.setValue(Key(section, entry), value);
}

std::vector<CString> AfxGetProfileStrings(const CString& section, const CString& entry) {
    std::vector<CString> values;
    const std::filesystem::path file = ProfileFile();
    if (file.empty()) {
        return values;
    }
    const QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
    for (const QString& value : settings.value(Key(section, entry)).toStringList()) {
        values.push_back(value.toLatin1().toStdString());
    }
    return values;
}

void AfxWriteProfileStrings(const CString& section, const CString& entry,
                            const std::vector<CString>& values) {
    const std::filesystem::path file = ProfileFile();
    if (file.empty()) {
        return;
    }
    QStringList list;
    for (const CString& value : values) {
        list << QString::fromLatin1(value);
    }
    QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
    settings.setValue(Key(section, entry), list);
}

void AfxSetProfileFileForTesting(const std::filesystem::path& file) {
    TestingFile() = file;
}
