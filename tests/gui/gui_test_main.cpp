// The GUI tests run on the framework's own application, as the program does.

#include "framework/profile.h"
#include "framework/shell_execute.h"
#include "framework/win_app.h"
#include "gui_test_support.h"

#include <QLocale>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Each test starts as a first run does, with no settings kept.
class FreshSettings : public testing::EmptyTestEventListener {
public:
    explicit FreshSettings(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        std::filesystem::remove_all(m_folder);
    }

private:
    std::filesystem::path m_folder;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Without a display (listing the tests at build time, say) the tests run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale::c());
    FrameworkApplication application(argc, argv);
    // Settings are kept in a file of the test's own, never the user's.
    const std::filesystem::path settings = std::filesystem::temp_directory_path() /
                                           ("letterloom-settings-" + std::to_string(::getpid()));
    AfxSetProfileFileForTesting(settings / "letterloom.ini");
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings(settings));
    // Links never reach a browser or a mail program: what they would open is recorded.
    SetShellOpener([](const CString& verb, const CString& file) {
        OpenedLinks().push_back({verb, file});
        return true;
    });
    const int failed = RUN_ALL_TESTS();
    std::filesystem::remove_all(settings);
    return failed;
}
