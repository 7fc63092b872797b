// The user's style: asked for on the command line or in QT_STYLE_OVERRIDE, Fusion otherwise.

#include "framework/focus_shown_style.h"
#include "framework/win_app.h"

#include <QStyle>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each case passes argv and the environment value to RequestedStyleName; a style named on the
// command line, as "-style name" or "--style=name", wins over the environment, and the name comes
// back in the case it was given.
TEST(UserStyle, RequestedOnTheCommandLineOrInTheEnvironment) {
    struct Case {
        std::vector<const char*> arguments;
        QString environment;
        QString expected;
    };
    // The fourth case shows the precedence: the command line asks for "windows" while the
    // environment asks for "Fusion", and the command line's lower-case name is returned.
    const Case cases[] = {
        {{"Letterloom"}, "", ""},
        {{"Letterloom"}, "Windows", "Windows"},
        {{"Letterloom", "-style", "Windows"}, "", "Windows"},
        {{"Letterloom", "--style=windows"}, "Fusion", "windows"},
        {{"Letterloom", "-style"}, "", ""}, // no name follows
        {{"Letterloom", "-stylesheet", "x.qss"}, "", ""},
    };
    // Streaming the last argument means a failure names the case that broke.
    for (const Case& test : cases) {
        EXPECT_EQ(RequestedStyleName(static_cast<int>(test.arguments.size()), test.arguments.data(),
                                     test.environment),
                  test.expected)
            << test.arguments.back();
    }
}

// An empty or unknown name gives a Fusion base; the base style's name is lowercased before the
// comparison, so only the name itself is checked, not its case.
TEST(UserStyle, DrawsOverTheChosenStyleOrFusion) {
    for (const auto& [requested, expected] :
         {std::pair{"", "fusion"}, {"Windows", "windows"}, {"NoSuchStyle", "fusion"}}) {
        const FocusShownStyle style(QString::fromLatin1(requested));
        EXPECT_EQ(style.baseStyle()->name().toLower(), expected) << requested;
    }
}

} // namespace
