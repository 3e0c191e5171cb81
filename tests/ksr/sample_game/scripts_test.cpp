// The scripts of tests/scripts/ksr/, played by the real shell on the real library.
#include <gmock/gmock.h>

#include <set>

#include "tests/support/shell_run.h"

namespace support {
namespace {

using testing::HasSubstr;

// Goes in front of an include where a script has to begin from the menu. It ends in a newline, so
// the next script line can be joined straight on.
constexpr const char* kAtTheMainMenu = "until 10000 showBanner()\nwait 1000\n";

// One script line that pulls in a shared script. The path starts at the source folder, so it does
// not hang on the folder the shell runs in.
std::string include(const std::string& name) {
    return "include " + (sourceFolder() / "tests/scripts/ksr" / name).string() + "\n";
}

/// Each run is a launch of its own, on the same home folder.
class PuzzleScripts : public testing::Test {
protected:
    // Gives back the result whatever the exit code, for runs that are meant to fail. The home
    // folder is a relative name and is found again under shell.folder() by preferencesFile().
    ShellResult launch(const std::string& script) { return shell.play(script, {"--home", "home"}); }

    // For runs that must succeed. A failed ASSERT here leaves only this helper; the calling test
    // carries on with its next line.
    void play(const std::string& script) {
        const ShellResult result = launch(script);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
    }

    std::filesystem::path preferencesFile() const {
        return shell.folder() / "home/preferences.properties";
    }
    // Read anew on each call, so it shows the state after the latest launch. A file that cannot be
    // read gives an empty text, on which the HasSubstr checks fail.
    std::string preferences() const { return readText(preferencesFile()); }

    // GoogleTest makes a new fixture for each test, so the home folder is shared by the launches
    // of one test but not between tests.
    ShellRun shell{kPuzzleShell};
};

// The same script for the third level is played twice: after the first session it has to succeed,
// and after the reset it has to fail.
TEST_F(PuzzleScripts, ProgressSurvivesARestartUntilTheGameIsReset) {
    const std::string openThirdLevel = kAtTheMainMenu + include("open-third-level.script");
    play(include("first-session.script"));
    EXPECT_THAT(preferences(), HasSubstr("STARS_0_0=Integer 3"));
    // The entry has to be there with a zero; a missing key would fail the check too.
    EXPECT_THAT(preferences(), HasSubstr("STARS_0_1=Integer 0"));
    play(openThirdLevel);

    play(include("reset.script"));
    EXPECT_THAT(preferences(), HasSubstr("STARS_0_0=Integer 0"));
    EXPECT_THAT(preferences(), HasSubstr("MUSIC_ON=Boolean false"));
    // Uses launch() because a failure is wanted here: the errors have to name the LEVEL_STARTED
    // that did not come.
    EXPECT_THAT(launch(openThirdLevel).errors, HasSubstr("LEVEL_STARTED"));
}

TEST_F(PuzzleScripts, AFreshInstallationRestoresTheBackup) {
    play(include("first-session.script"));
    // Only the preferences file goes; the rest of the home folder stays. The assertion also proves
    // that the file was there, without which the restore would prove nothing.
    ASSERT_TRUE(std::filesystem::remove(preferencesFile()));
    // Both scripts run in one launch, so the third level has to open on the restored progress
    // without another restart.
    play(include("restore.script") + include("open-third-level.script"));
    EXPECT_THAT(preferences(), HasSubstr("STARS_0_0=Integer 3"));
}

// One language and screen size to run a script in. The language also becomes the test's name, so
// it has to be unique within a suite and hold only characters that GoogleTest allows in names.
struct Edition {
    const char* language;
    int width;
    int height;
};

class PuzzleDemo : public testing::TestWithParam<Edition> {};

TEST_P(PuzzleDemo, WinsTwoLevelsAndShowsSomethingNewInEachScreenshot) {
    const auto [language, width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const ShellRun shell(kPuzzleShell);
    const ShellResult result =
        shell.playFile("ksr/demo.script", {"--language", language, "--size", size});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // The raw string keeps the quotes around the key, so this matches the key and its value as
    // neighbouring arguments in the trace.
    EXPECT_THAT(result.trace, HasSubstr(R"("STARS_0_0", 3)"));
    EXPECT_THAT(result.trace, HasSubstr(R"("STARS_0_1", 3)"));

    // Keyed by the pixels themselves: two screenshots that look the same fall into one entry, so a
    // screen that failed to change lowers the count.
    std::set<std::vector<uint8_t>> pictures;
    for (const auto& file :
         std::filesystem::directory_iterator(shell.folder() / "screenshots/ksr")) {
        const desktop::Picture picture = desktop::loadPng(file.path());
        EXPECT_EQ(picture.height, height);
        pictures.insert(picture.rgb);
        // The language in the name keeps the editions from overwriting each other's pictures in
        // the shared screenshot folder.
        desktop::savePng(picture, screenshotPath("ksr-demo-" + std::string(language) + "-" +
                                                 file.path().filename().string()));
    }
    // Has to change along with the script when a screenshot is added to the demo or taken out.
    EXPECT_EQ(pictures.size(), 11u);
}

INSTANTIATE_TEST_SUITE_P(In, PuzzleDemo,
                         testing::Values(Edition{"en", 320, 480}, Edition{"de", 480, 800},
                                         Edition{"ru", 480, 800}),
                         [](const auto& row) { return row.param.language; });

class PuzzleMenuTour : public testing::TestWithParam<Edition> {};

// The script fails where a tap misses its button, so a text that pushes a button aside shows here.
TEST_P(PuzzleMenuTour, ReachesEverySideScreenAndShowsEachDifferently) {
    const auto [language, width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const ShellRun shell(kPuzzleShell);
    const ShellResult result =
        shell.playFile("ksr/menu-tour.script", {"--language", language, "--size", size});
    ASSERT_EQ(result.exitCode, 0) << result.errors;

    // As in the demo, equal pictures count once, so two side screens that look alike make the
    // total too small.
    std::set<std::vector<uint8_t>> pictures;
    for (const auto& file :
         std::filesystem::directory_iterator(shell.folder() / "screenshots/ksr")) {
        const desktop::Picture picture = desktop::loadPng(file.path());
        EXPECT_EQ(picture.width, width);
        pictures.insert(picture.rgb);
        desktop::savePng(picture, screenshotPath("ksr-menus-" + std::string(language) + "-" +
                                                 file.path().filename().string()));
    }
    EXPECT_EQ(pictures.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(In, PuzzleMenuTour,
                         testing::Values(Edition{"de", 480, 800}, Edition{"ru", 480, 800}),
                         [](const auto& row) { return row.param.language; });

}  // namespace
}  // namespace support
