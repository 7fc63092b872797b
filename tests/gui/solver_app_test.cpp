/*
 * Checks the application object on its own: which directory and name it derives from whatever
 * module path is set, and that its version string matches the shown version and cannot be changed
 * through a copy.
 */
#include "app/solver_app.h"
#include "shown_version.h"

#include <gtest/gtest.h>

namespace {

struct DirectoryCase {
    const char* modulePath;
    const char* directory;
    const char* appName;
};

TEST(SolverApp, DirectoryAndNameComeFromTheExecutablesPath) {
    // A bare name gives "./" as its directory, and the extension is dropped from the name.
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
    // With the override cleared, the build's own bin directory is used.
    EXPECT_EQ(theApp.GetAppDirectory(), LETTERLOOM_BIN_DIR "/");
}

TEST(SolverApp, VersionIsAlwaysV10) {
    CString copy = theApp.GetVersionString();
    EXPECT_EQ(copy, kShownVersion);
    // The copy is a separate CString, so appending to it must leave the next result unchanged.
    copy += "changed";
    EXPECT_EQ(theApp.GetVersionString(), kShownVersion);
}

} // namespace
