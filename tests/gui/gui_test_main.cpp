// The GUI tests run on the framework's own application, as the program does.

#include "framework/shell_execute.h"
#include "framework/win_app.h"
#include "gui_test_support.h"

#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Without a display (listing the tests at build time, say) the tests run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale::c());
    FrameworkApplication application(argc, argv);
    // Links never reach a browser or a mail program: what they would open is recorded.
    SetShellOpener([](const CString& verb, const CString& file) {
        OpenedLinks().push_back({verb, file});
        return true;
    });
    return RUN_ALL_TESTS();
}
