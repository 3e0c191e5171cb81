// The platform layer and the Java shell together, in a real JVM on real OpenGL ES.
#include <gmock/gmock.h>

#include <regex>

#include "tests/hollin/platform/test_card.h"
#include "tests/support/shell_run.h"

namespace {

using support::ShellResult;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kLibrary[] = "hollin_test_card";
const std::string kStarted = "until 100 tick\n";

std::string order(int key) {
    return "keydown " + std::to_string(key) + "\n";
}

/// What the application reported, between its first tick and its last stop.
std::vector<std::string> reports(const ShellResult& result) {
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    const std::regex pattern("openWebPage\\(\"(.*)\"\\)");
    // The script has to reach a tick: without one in the trace, find gives npos and substr throws.
    // Reports made before the first tick, such as "start", are cut off here and need
    // timesReported().
    const size_t start = result.trace.find("tick");
    const std::string body = result.trace.substr(start, result.trace.rfind("stop") - start);
    // The iterators refer to the text and the pattern, so both are named variables that last until
    // the vector is built. The 1 selects the text between the quotes.
    return {std::sregex_token_iterator(body.begin(), body.end(), pattern, 1), {}};
}

/// How often the application made the report in the whole run.
int timesReported(const ShellResult& result, const std::string& report) {
    const std::string call = "openWebPage(\"" + report + "\")";
    int times = 0;
    for (size_t at = result.trace.find(call); at != std::string::npos;
         at = result.trace.find(call, at + call.size())) {
        ++times;
    }
    return times;
}

int timeOf(const ShellResult& result, const std::string& report) {
    const size_t place = result.trace.rfind(" openWebPage(\"" + report);
    // A trace line starts with its time, which stoi reads up to the first character that is not a
    // digit. If the report is on the first line, rfind gives npos and adding 1 wraps to 0, the
    // start of the trace.
    return std::stoi(result.trace.substr(result.trace.rfind('\n', place) + 1));
}

void expectUprightCard(const desktop::Picture& picture) {
    // Samples lie four pixels in from each edge, so at width 800 the right one is at 795. An
    // upside-down picture would swap red and blue, and the two samples near the middle catch a
    // shifted or badly scaled card.
    const int right = picture.width - 5;
    const int bottom = picture.height - 5;
    EXPECT_EQ(picture.at(4, 4), 0xFF0000u);
    EXPECT_EQ(picture.at(right, 4), 0x00FF00u);
    EXPECT_EQ(picture.at(4, bottom), 0x0000FFu);
    EXPECT_EQ(picture.at(right, bottom), 0xFFFFFFu);
    EXPECT_EQ(picture.at(picture.width / 2 - 2, picture.height / 2 - 2), 0xFF0000u);
    EXPECT_EQ(picture.at(picture.width / 2 + 2, picture.height / 2 + 2), 0xFFFFFFu);
}

class FootballShell : public testing::Test {
protected:
    support::ShellRun shell{support::kFootballShell, kLibrary};
};

TEST_F(FootballShell, ShowsTheFrameUprightAndAgainInANewContext) {
    for (const char* size : {"800x480", "480x320"}) {
        const ShellResult result =
            shell.play(kStarted + "screenshot a.png\npause\nresume\nwait 100\nscreenshot b.png\n",
                       {"--size", size});
        EXPECT_THAT(reports(result), ElementsAre("suspend", "resume"));
        // Resuming must bring the picture back without starting the application again. The start
        // comes before the first tick, so it is counted over the whole trace.
        EXPECT_EQ(timesReported(result, "start"), 1);
        expectUprightCard(shell.screenshot("a.png"));
        EXPECT_TRUE(shell.screenshot("a.png") == shell.screenshot("b.png"));
    }
}

TEST(FootballRestart, DestroyThenInitStartsAfresh) {
    const support::ShellRun shell("RestartingShell", kLibrary);
    const ShellResult result =
        shell.play(kStarted + "pause\nresume\nwait 16\nscreenshot blank.png\n" + kStarted +
                   "screenshot again.png\n");
    EXPECT_THAT(reports(result), ElementsAre("suspend", "stop", "freed", "heap", "start", "tick"));
    // Taken 16 ms after the resume and before waiting for a tick, so the restarted application is
    // expected to have drawn nothing yet.
    EXPECT_EQ(shell.screenshot("blank.png").at(100, 100), 0u);
    expectUprightCard(shell.screenshot("again.png"));
}

TEST_F(FootballShell, RefusesASurfaceThatWouldBeCropped) {
    const ShellResult result = shell.play("", {"--size", "1280x720"});
    // A refused run ends with code 2, so reports(), which expects 0, cannot be used here.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.errors, HasSubstr("800x480 or 480x320"));
}

TEST_F(FootballShell, ServesFilesAssetsSocketsAndSounds) {
    create_directory(shell.folder() / "data");
    support::writeText(shell.folder() / "data/greeting.txt", "hello");
    const ShellResult result =
        shell.play(kStarted + order(ORDER_USE_SERVICES) + order(ORDER_TRY_NEW),
                   {"--data", "data", "--home", "home", "--online"});
    EXPECT_THAT(reports(result), ElementsAre("file kept 0 -23 -12", "asset hello -12 -12",
                                             "socket pong 0 -1", "new 200 1"));
    EXPECT_EQ(support::readText(shell.folder() / "home/note.dat"), "kept");
    EXPECT_THAT(result.trace, HasSubstr("OnSoundPlay(7, 80, true)"));
    // No sound file was put in the data folder. The missing one is named in the error output, with
    // 7 padded to three digits, but the run still ends with code 0.
    EXPECT_THAT(result.errors, HasSubstr("sound/007.ogg"));
}

TEST_F(FootballShell, TypedTextLastsUntilTheEntryEndsAndStatus104Exits) {
    const std::string askName = order(ORDER_REPORT_NAME);
    const ShellResult result = shell.play(
        kStarted + askName + "type Wilhelmina Oak\n" + order(ORDER_UI_STATUS + 17) + askName +
        order(ORDER_UI_STATUS + 18) + askName + order(ORDER_UI_STATUS + 104) + "key back\n");
    // The entry keeps 11 characters, so "Wilhelmina Oak" is cut after the space.
    EXPECT_THAT(reports(result), ElementsAre("name none", "name Wilhelmina ", "name none"));
}

TEST_F(FootballShell, ButtonsAreKeysOnlyDuringPlay) {
    const std::string pause = "wait 200\n";
    // The same spot can change meaning with the status: 460 10 is a plain touch under status 13
    // and key 35 under status 15. Before any play status, even the spot of key -5 gives a touch.
    const ShellResult result = shell.play(
        kStarted + "tap 420 270\n" + order(ORDER_UI_STATUS + 13) + "tap 420 270\n" + pause +
        "tap 330 280\n" + pause + "tap 430 190\n" + pause + "tap 20 10\n" + pause + "tap 460 10\n" +
        order(ORDER_UI_STATUS + 15) + "tap 460 10\n" + pause + "tap 240 250\n");
    EXPECT_THAT(reports(result),
                testing::ElementsAreArray({"down 420 270", "up 420 270", "press -5", "release -5",
                                           "press 48", "release 48", "press 42", "release 42",
                                           "press -16", "release -16", "down 460 10", "up 460 10",
                                           "press 35", "release 35", "press -10", "release -10"}));
}

TEST_F(FootballShell, PadSteersAndItsKnobFollowsTheFinger) {
    const std::string askPad = order(ORDER_REPORT_PAD);
    // The finger goes to x 200, but the knob stops 30 from its resting place, 46 + 30 = 76. Only
    // one direction key is held at a time, so each change releases the old key before pressing the
    // new one, and lifting the finger puts the knob back at 46.
    const ShellResult result =
        shell.play(kStarted + order(ORDER_UI_STATUS + 13) + "down 68 252\nmove 200 250\n" + askPad +
                   "move 36 220\nmove 66 300\nup 66 300\n" + askPad);
    EXPECT_THAT(reports(result),
                ElementsAre("press -4", "pad 16 200 76 230", "release -4", "press 49", "release 49",
                            "press -2", "release -2", "pad 16 200 46 230"));
}

TEST_F(FootballShell, TheSlowestTickSeesABriefKickAndItsRelease) {
    constexpr int kSlowestTickMs = 125;
    const ShellResult result =
        shell.play(kStarted + order(ORDER_UI_STATUS + 13) +
                   "down 420 270\nup 420 270\ndown 100 250\nmove 30 250\nwait 500\n");
    // The times below can only be looked up if these reports exist, hence the assertion. For the
    // pad only key -3 appears, matching where the finger ends, at x 30.
    ASSERT_THAT(reports(result), ElementsAre("press -5", "release -5", "press -3"));
    // The script lifts the finger without waiting, so the key events themselves must be spread
    // out. More than 125 ms between them lets an application that looks once per slowest tick see
    // the press, the release and the next press.
    EXPECT_GT(timeOf(result, "release -5") - timeOf(result, "press -5"), kSlowestTickMs);
    EXPECT_GT(timeOf(result, "press -3") - timeOf(result, "release -5"), kSlowestTickMs);
}

TEST_F(FootballShell, WindowTakesANameThenArrowsAndTheMouse) {
    // The script defines asked() so that it can be run repeatedly: each attempt clicks and presses
    // Prior again, then checks the window title for an empty name entry.
    const ShellResult result = shell.runInWindow(
        "point 400 120\n"
        "titled() { xdotool getwindowname $window | grep -q \"$1\"; }\n"
        "asked() { xdotool click 1 key Prior; titled 'name: _'; }\n"
        "await asked\n"
        "xdotool type 'Adax'\n"
        "xdotool key BackSpace\n"
        "await titled 'name: Ada_'\n"
        "xdotool key Return\n"
        "await grep -qs 'press -5' home/reports.txt\n"
        "sleep 0.5\n"
        "xdotool keydown Up keydown Left sleep 0.5 keyup Left keyup Up\n"
        "await grep -q 'release 49' home/reports.txt\n",
        {"--home", "home"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::string log = support::readText(shell.folder() / "home" / kReportFile);
    // The click at 400 120 is scaled from an 800x480 window to 480x320: 400 * 480 / 800 = 240 and
    // 120 * 320 / 480 = 80.
    EXPECT_THAT(log, HasSubstr("up 240 80\n"));
    EXPECT_THAT(log, HasSubstr("release -13\npress -5\nname Ada\n"));
    // Adding Left while Up is held replaces key -1 with the single key 49, instead of holding two
    // keys at once.
    EXPECT_THAT(log, HasSubstr("press -1\nrelease -1\npress 49\n"));
}

}  // namespace
