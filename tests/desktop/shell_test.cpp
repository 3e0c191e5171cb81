/*
 * Runs the desktop shell on the ProbeShell program and checks what comes out: exit code, error
 * text, trace, screenshots and files left in its home. Most tests write a script into the run's
 * own folder, play it and compare the result; the last one drives a real window with mouse and
 * keys. The probe draws a red square on blue where it was last touched, so a picture shows whether
 * input arrived.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/shell_run.h"

namespace {

using support::ShellResult;
using testing::HasSubstr;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

class Shell : public testing::Test {
protected:
    // The square covers ten pixels each way, from x to x + 9. Two opposite corners must be red,
    // and the pixels just above and just right of it blue, so a shift by one pixel fails.
    void expectSquareAt(const std::string& screenshot, int x, int y) {
        const desktop::Picture picture = shell.screenshot(screenshot);
        EXPECT_EQ(picture.width, 120);
        EXPECT_EQ(picture.at(x, y), kRed);
        EXPECT_EQ(picture.at(x + 9, y + 9), kRed);
        EXPECT_EQ(picture.at(x, y - 1), kBlue);
        EXPECT_EQ(picture.at(x + 10, y), kBlue);
    }

    support::ShellRun shell{"ProbeShell"};
};

TEST_F(Shell, ScriptDrivesTheLibraryInSimulatedTime) {
    // back.script is named without its folder, so the nested include must be looked up beside
    // keys.script, not beside the main script.
    support::writeText(shell.folder() / "parts/keys.script", "include back.script\nkey -5\n");
    support::writeText(shell.folder() / "parts/back.script", "keydown back # held\n");
    const ShellResult result = shell.play(
        "until 0 started\n"
        "\n"
        "tap 30 20\n"
        "include parts/keys.script\n"
        "pause\n"
        "wait 16\n"
        "resume\n"
        "wait 1\n"
        "screenshot shots/square.png\n",
        {"--seed", "5489", "--language", "de", "--log"});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "probe start number 1\n");
    // Simulated time makes the trace exact. The tap and the key -5 each last 160 ms, and the wait
    // of 16 puts the resume at 336. The seed decides both numbers of the first line: 29 is 5489 %
    // 60, and the other is the first random number as a signed value. The key held down has no
    // release.
    EXPECT_EQ(result.trace,
              "0 started(29, -795755684, \"de\")\n"
              "0 touch(DOWN, 30, 20)\n"
              "160 touch(UP, 30, 20)\n"
              "160 key(BACK, 0, true)\n"
              "160 key(CODE, -5, true)\n"
              "320 key(CODE, -5, false)\n"
              "320 pause()\n"
              "336 resume()\n");
    expectSquareAt("shots/square.png", 30, 20);
}

TEST_F(Shell, UntilMatchesEachLineOnceAndAFailedOneStillShutsDown) {
    const ShellResult result =
        shell.play("until 100 started\nuntil 100 started\n", {"--home", "my home"});
    EXPECT_EQ(result.exitCode, 1);
    // The probe starts once and the first `until` uses up that trace line, so the second finds
    // none and runs out of time.
    EXPECT_EQ(result.errors, "play: test.script:2: no trace line held \"started\" within 100 ms\n");
    EXPECT_TRUE(exists(shell.folder() / "my home/stopped.txt"));
}

TEST_F(Shell, DataFilesStayInsideTheirFolderAndAreReportedOnce) {
    support::writeText(shell.folder() / "data/a.txt", "inside");
    support::writeText(shell.folder() / "secret.txt", "outside");
    const std::string absolute = shell.folder() / "secret.txt";
    const ShellResult result =
        shell.play("type a.txt\ntype ../secret.txt\ntype b.txt\ntype b.txt\ntype " + absolute,
                   {"--data", "data"});

    EXPECT_THAT(result.trace, HasSubstr("read(\"inside\""));
    EXPECT_THAT(result.trace, Not(HasSubstr("outside")));
    EXPECT_THAT(result.errors, HasSubstr("missing data file \"b.txt\""));
    EXPECT_THAT(result.errors, HasSubstr("refused the data file name \"../secret.txt\""));
    // Five names are asked for and three lines come out: one for each of the two names outside the
    // folder, and one for b.txt, though it is requested twice.
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 3);
}

TEST_F(Shell, BadInputGetsOneLineAndExitCodeTwo) {
    const struct {
        std::string script;
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {"", {"--fast"}, "unknown option --fast"},
        {"", {"--size", "0x10"}, "--size 0x10"},
        {"", {"--seed", "-1"}, "--seed -1"},
        {"", {"--language", "xx"}, "--language xx"},
        {"", {"--data", "nowhere"}, "--data nowhere"},
        {"", {"--home", "test.script"}, "cannot keep saves in test.script"},
        {"wait 1\njump\n", {}, "test.script:2: unknown command \"jump\""},
        {"tap 1\n", {}, "test.script:1: expected a y coordinate"},
        {"wait -5\n", {}, "test.script:1: expected milliseconds"},
        {"key up\n", {}, "test.script:1: expected a key code"},
        {"until 100\n", {}, "test.script:1: expected the text"},
        {"include absent.script\n", {}, "test.script:1: cannot read the script absent.script"},
        {"include test.script\n", {}, "test.script:1: test.script includes itself"},
        {"screenshot .\n", {}, "test.script:1: cannot write ."},
    };
    for (const auto& bad : cases) {
        const ShellResult result = shell.play(bad.script, bad.options);
        EXPECT_EQ(result.exitCode, 2) << bad.message;
        EXPECT_THAT(result.errors, HasSubstr(bad.message));
        // Exactly one line break means that the first problem ends the run and nothing else is
        // reported.
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    }
}

TEST_F(Shell, WindowShowsTheFrameAndTakesMouseAndKeys) {
    const ShellResult result = shell.runInWindow(
        "point 50 40\n"
        "pressed() { xdotool click 1 key Return; test -s home/key.txt; }\n"
        "await pressed\n"
        "rm home/key.txt\n"
        "await pressed\n"
        "sleep 1\n"
        "grab window.png\n",
        {"--home", "home"});

    // Fatal, because without a successful run there may be no picture or files to check.
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    expectSquareAt("window.png", 50, 40);
    EXPECT_EQ(support::readText(shell.folder() / "home/key.txt"), "Return");
    EXPECT_TRUE(exists(shell.folder() / "home/stopped.txt"));
}

}  // namespace
