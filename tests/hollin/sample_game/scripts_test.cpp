// The scripts of tests/scripts/hollin/, played by the real shell on the real library.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "tests/support/shell_run.h"

namespace support {
namespace {

constexpr const char* kLoadingTip = "OnUIStatusChange(6)";
constexpr const char* kPlayStarted = "OnUIStatusChange(13)";
constexpr const char* kMainMenu = "OnUIStatusChange(2)";
// Ends after the first argument, so it matches whatever the other arguments are, while the comma
// keeps out ids such as 110.
constexpr const char* kStatistics = "OnSoundPlay(11, ";

/// The trace's lines that hold one of the texts, by the first text that each holds.
std::vector<std::string> eventsIn(const std::string& trace, const std::vector<std::string>& texts) {
    std::vector<std::string> events;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        for (const std::string& text : texts) {
            if (line.find(text) != std::string::npos) {
                // Keeps the text searched for and not the whole line, so that results can be
                // compared directly with the constants above.
                events.push_back(text);
                break;
            }
        }
    }
    return events;
}

/// The commands of a script file, without comments and blank lines.
std::set<std::string> commandsOf(const std::string& name) {
    std::set<std::string> commands;
    std::istringstream lines(readText(sourceFolder() / "tests/scripts" / name));
    for (std::string line; std::getline(lines, line);) {
        // Without a '#', find returns npos and substr keeps the whole line. Only the first word is
        // read after that, so "wait 5 # tip" yields "wait", and a line with nothing but a comment
        // yields no command.
        std::istringstream words(line.substr(0, line.find('#')));
        if (std::string command; words >> command) {
            commands.insert(command);
        }
    }
    return commands;
}

TEST(FootballDemo, PlaysAShortExhibitionToFullTimeAndComesBackToTheMainMenu) {
    const ShellRun shell(kFootballShell);
    const ShellResult result = shell.playFile("hollin/demo.script");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<std::string> events =
        eventsIn(result.trace, {kMainMenu, kLoadingTip, kPlayStarted, kStatistics});
    // The checks below take three events from the front and two from the back, which needs a list
    // at least this long.
    ASSERT_GE(events.size(), 5u) << result.trace;
    EXPECT_THAT(std::vector(events.begin(), events.begin() + 3),
                testing::ElementsAre(kMainMenu, kLoadingTip, kPlayStarted));
    EXPECT_EQ(std::count(events.begin(), events.end(), kStatistics), 2) << "half and full time";
    // Full time has to lead straight to the main menu: no other watched event may come between the
    // last statistics and the menu, or after it.
    EXPECT_THAT(std::vector(events.end() - 2, events.end()),
                testing::ElementsAre(kStatistics, kMainMenu));

    std::set<std::vector<uint8_t>> pictures;
    size_t count = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(shell.folder() / "screenshots/hollin")) {
        const desktop::Picture picture = desktop::loadPng(file.path());
        // The set drops pictures with equal pixels, so its size matches the count only if no two
        // screenshots are the same.
        pictures.insert(picture.rgb);
        ++count;
        desktop::savePng(picture, screenshotPath("hollin-demo-" + file.path().filename().string()));
    }
    EXPECT_EQ(count, 20u);
    EXPECT_EQ(pictures.size(), count) << "each screenshot shows something new";
}

struct KickOff {
    const char* script;
    const char* allowedInput;
};

class ExhibitionKickOff : public testing::TestWithParam<KickOff> {};

TEST_P(ExhibitionKickOff, IsReachedFromAFirstStart) {
    const auto [script, allowedInput] = GetParam();
    const std::string name = std::string("hollin/kick-off-by-") + script + ".script";
    // The sets must be equal, so a script that mixes in another kind of input fails. This is what
    // shows that keys alone, or taps alone, lead to the kick-off.
    EXPECT_EQ(commandsOf(name), (std::set<std::string>{"until", "wait", allowedInput}));

    const ShellResult result = ShellRun(kFootballShell).playFile(name);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    // ElementsAre allows no further events, so a return to the main menu on the way would fail
    // too.
    EXPECT_THAT(eventsIn(result.trace, {kMainMenu, kLoadingTip, kPlayStarted}),
                testing::ElementsAre(kMainMenu, kLoadingTip, kPlayStarted));
}

/// The pixels of the second player's name on the list of Edit Names, at the shell's own size.
std::vector<uint32_t> secondNameOn(const desktop::Picture& list) {
    std::vector<uint32_t> pixels;
    // The rectangle is 190 pixels wide and 17 high, with the right and bottom bounds left out. It
    // has to follow the layout of the list if that moves.
    for (int y = 93; y < 110; ++y) {
        for (int x = 80; x < 270; ++x) {
            pixels.push_back(list.at(x, y));
        }
    }
    return pixels;
}

// Two runs share one ShellRun and the same home argument, so the second starts with what the first
// one saved. A third run in a new ShellRun gives the picture of an unchanged name to compare with.
TEST(FootballRestart, KeepsTheOptionsAndAnEditedName) {
    const ShellRun shell(kFootballShell);
    const std::vector<std::string> home = {"--home", "home"};
    ASSERT_EQ(shell.playFile("hollin/change-options-and-a-name.script", home).exitCode, 0);
    const auto renamed = secondNameOn(shell.screenshot("screenshots/hollin/renamed.png"));

    const ShellResult again = shell.playFile("hollin/look-at-names.script", home);
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    // Both texts are looked for in the trace of the second run, whose script is a different one
    // from the script that changed the options.
    EXPECT_THAT(again.trace, testing::HasSubstr("80 SetSpeed(18)"));
    EXPECT_THAT(again.trace, testing::HasSubstr("OnSoundPlay(1, 60, true)"));
    EXPECT_EQ(secondNameOn(shell.screenshot("screenshots/hollin/names.png")), renamed);

    const ShellRun fresh(kFootballShell);
    ASSERT_EQ(fresh.playFile("hollin/look-at-names.script").exitCode, 0);
    // Without this check the test would also pass if the renaming had never worked, as both
    // pictures would then show the same old name.
    EXPECT_NE(secondNameOn(fresh.screenshot("screenshots/hollin/names.png")), renamed)
        << "a first start shows the name of the samples";
}

// The first word of each row completes the name of the script file and also names the test case.
INSTANTIATE_TEST_SUITE_P(By, ExhibitionKickOff,
                         testing::Values(KickOff{"keys", "key"}, KickOff{"taps", "tap"}),
                         [](const auto& row) { return std::string(row.param.script); });

/// One career mode's match: the script, the trace lines that prove each stage in their order (the
/// mode's own screens, then the last two: the match's controls and the mode's screen again after
/// full time), and the two screenshots of the mode's result, before and after the match.
struct ModeMatch {
    const char* name;
    // Needs at least two entries, because the test reads the last two as the bounds of the match.
    std::vector<std::string> stages;
    const char* before;
    const char* after;
    /// Half and full time in a whole match; a mission starts late and goes straight back when it
    /// ends, with neither.
    size_t statistics = 2;
};

/// Where each text is first found in the trace, each after the one before; npos once one is
/// missing.
std::vector<size_t> stagesIn(const std::string& trace, const std::vector<std::string>& texts) {
    std::vector<size_t> found;
    size_t from = 0;
    for (const std::string& text : texts) {
        // Once a text is missing, npos is carried on to the rest. The search starts at the place
        // of the previous match, so two equal texts must not stand next to each other in a list;
        // the sound that appears twice below has other stages between.
        from = from == std::string::npos ? from : trace.find(text, from);
        found.push_back(from);
    }
    return found;
}

class CareerModeMatch : public testing::TestWithParam<ModeMatch> {};

TEST_P(CareerModeMatch, IsPlayedFromTheModesScreensAndItsResultShown) {
    const ModeMatch& mode = GetParam();
    const ShellRun shell(kFootballShell);
    const ShellResult result = shell.playFile("hollin/" + std::string(mode.name) + "-match.script");
    ASSERT_EQ(result.exitCode, 0) << result.errors;

    const std::vector<size_t> stages = stagesIn(result.trace, mode.stages);
    EXPECT_THAT(stages, testing::Not(testing::Contains(std::string::npos))) << result.trace;
    // A missing stage is npos, and substr throws for a start beyond the end. The expectation above
    // does not stop the test, so both positions are limited to the trace's length; if both are
    // missing, the match is just an empty text.
    const size_t kickOff = std::min(stages[stages.size() - 2], result.trace.size());
    const size_t back = std::min(stages.back(), result.trace.size());
    const std::string match = result.trace.substr(kickOff, back - kickOff);
    // Counts only between the match's controls and the return to the mode's screen, so the same
    // sound before or after the match does not matter.
    EXPECT_EQ(eventsIn(match, {kStatistics}).size(), mode.statistics);

    const desktop::Picture before = shell.screenshot(mode.before);
    const desktop::Picture after = shell.screenshot(mode.after);
    EXPECT_NE(before.rgb, after.rgb) << "the result changes what the mode shows";
    for (const auto& file :
         std::filesystem::directory_iterator(shell.folder() / "screenshots/hollin")) {
        desktop::savePng(desktop::loadPng(file.path()),
                         screenshotPath("hollin-" + file.path().filename().string()));
    }
}

// My League has status 15 where the other modes have kPlayStarted, so its list names that stage
// itself. The mission row sets the last field to 0, and the others keep the default of 2.
INSTANTIATE_TEST_SUITE_P(
    Of, CareerModeMatch,
    testing::Values(
        ModeMatch{"my-league",
                  {kMainMenu, "OnUIStatusChange(16)", kLoadingTip, "OnUIStatusChange(15)",
                   "OnSoundPlay(3, "},
                  "screenshots/hollin/my-league-03-table-before.png",
                  "screenshots/hollin/my-league-07-table-after.png"},
        ModeMatch{"season",
                  {kMainMenu, "OnSoundPlay(3, ", kLoadingTip, kPlayStarted, "OnSoundPlay(3, "},
                  "screenshots/hollin/season-02-table-before.png",
                  "screenshots/hollin/season-06-table-after.png"},
        ModeMatch{"cup",
                  {kMainMenu, "OnSoundPlay(2, ", kLoadingTip, kPlayStarted, "OnSoundPlay(2, "},
                  "screenshots/hollin/cup-02-table-before.png",
                  "screenshots/hollin/cup-05-table-after.png"},
        ModeMatch{"mission",
                  {kMainMenu, "OnSoundPlay(2, ", kLoadingTip, kPlayStarted, "OnSoundPlay(2, "},
                  "screenshots/hollin/mission-01-before.png",
                  "screenshots/hollin/mission-03-after.png",
                  0}),
    [](const auto& row) {
        // GoogleTest allows only letters, digits and underscores in these names, so "my-league"
        // becomes "myleague".
        std::string name = row.param.name;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

}  // namespace
}  // namespace support
