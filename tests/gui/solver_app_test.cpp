#include "app/solver_app.h"
#include "version.h"

#include <gtest/gtest.h>

namespace {

// The version as the program shows it: V, the major number, a stop and the minor one.
const std::string kShownVersion =
    "V" + std::to_string(LETTERLOOM_VERSION_MAJOR) + "." + std::to_string(LETTERLOOM_VERSION_MINOR);

struct DirectoryCase {
    const char* modulePath;
    const char* directory;
    const char* appName;
};

TEST(SolverApp, DirectoryAndNameComeFromTheExecutablesPath) {
    const DirectoryCase cases[] = {
        {"/opt/tools/Letterloom", "/opt/tools/", "Letterloom"},
        {"/Letterloom", "/", "Letterloom"},
        {"Letterloom", "./", "Letterloom"},
        {"/usr/games/Words.exe", "/usr/games/", "Words"},
    };
    for (const DirectoryCase& c : cases) {
        AfxSetModuleFileNameForTesting(c.modulePath);
        EXPECT_EQ(theApp.GetAppDirectory(), c.directory) << c.modulePath;
        EXPECT_EQ(AfxGetAppName(), c.appName) << c.modulePath;
    }
    AfxSetModuleFileNameForTesting({});
    EXPECT_EQ(theApp.GetAppDirectory(), LETTERLOOM_BIN_DIR "/");
}

TEST(SolverApp, VersionIsAlwaysV10) {
    CString copy = theApp.GetVersionString();
    EXPECT_EQ(copy, kShownVersion);
    copy += "changed";
    EXPECT_EQ(theApp.GetVersionString(), kShownVersion);
}

} // namespace
