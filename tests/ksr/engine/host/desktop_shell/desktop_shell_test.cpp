/*
 * Runs the desktop shell with the probe game inside and judges it from outside, by its trace,
 * errors, exit code, files and pictures. Most tests build a script, partly with press(), hand it
 * to play() and compare the analytics events picked out of the trace; two click in a real window
 * instead. Runs within one test share a home folder, so what one run stores is what the next one
 * finds.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "tests/ksr/engine/host/desktop_shell/probe_game.h"
#include "tests/ksr/engine/host/every_request.h"
#include "tests/support/shell_run.h"

namespace support {
namespace {

using Lines = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t kRed = 0xFF0000;

// The touch lands one unit inside the button: PROBE_REPORT is 2, so it becomes "down 81 1". No
// "up" follows, because the probe would tell that as an event of its own.
std::string press(std::initializer_list<ProbeButton> buttons) {
    std::string script;
    for (const ProbeButton button : buttons) {
        script += "down " + std::to_string(button * kProbeButtonSize + 1) + " 1\nwait 16\n";
    }
    return script;
}

/// The trace without its times.
Lines callsIn(const ShellResult& result) {
    Lines calls;
    std::istringstream trace(result.trace);
    for (std::string time, call; trace >> time >> std::ws && std::getline(trace, call);) {
        calls.push_back(call);
    }
    return calls;
}

class PuzzleDesktopShell : public testing::Test {
protected:
    /// What the probe told after its start, with the same home folder in every run.
    Lines play(const std::string& script, Lines options = {}) {
        options.insert(options.end(), {"--home", "home"});
        result = shell.play(script, options);
        EXPECT_EQ(result.exitCode, 0) << result.errors;

        const std::string opening = "logEvent(\"";
        Lines told;
        for (const std::string& call : callsIn(result)) {
            if (call.rfind(opening, 0) == 0 && call.find("started") == std::string::npos) {
                // Cuts off the opening and the final quote and bracket: logEvent("menu") has 16
                // characters, and 16 - 10 - 2 leaves the 4 of "menu".
                told.push_back(call.substr(opening.size(), call.size() - opening.size() - 2));
            }
        }
        return told;
    }

    ShellRun shell{kPuzzleShell, "ksr-probe"};
    ShellResult result;
};

TEST_F(PuzzleDesktopShell, AnswersEveryRequestAndShutsDownInOrderWhenAskedToLeave) {
    // The last request is exitApp(), so the report pressed after it must leave no trace.
    play(press({PROBE_EVERY_REQUEST, PROBE_REPORT}));

    Lines expected = {R"(logEvent("started 320x480, hd 0, language 0, file 0"))"};
    expected.insert(expected.end(), kEveryRequest.begin(), kEveryRequest.end());
    expected.insert(expected.end(), {"stopAllSounds()", "savePreferences()"});
    EXPECT_EQ(callsIn(result), expected);
    EXPECT_THAT(result.errors, HasSubstr("missing data file \"probe.txt\""));
}

TEST_F(PuzzleDesktopShell, DeliversInputInOrderAndDrawsTheSameInANewContext) {
    writeText(shell.folder() / "probe.txt", "seven b");
    // Touches at y 40 or more miss the buttons and move the square. The game declines the second
    // back key, which ends the run, so the last menu key is not heard.
    const Lines told = play(
        "down 10 50\nmove 20 60\nup 100 200\nwait 16\nscreenshot before.png\n"
        "pause\nresume\nwait 16\nscreenshot after.png\n"
        "key menu\nkey -5\nkey back\nkey back\nkey menu\n",
        {"--size", "480x854", "--language", "de", "--data", "."});

    EXPECT_THAT(result.trace, HasSubstr("started 480x854, hd 1, language 2, file 7"));
    EXPECT_THAT(told,
                ElementsAre("down 10 50", "move 20 60", "up 100 200", "menu", "back", "back"));
    const desktop::Picture before = shell.screenshot("before.png");
    // The square's corner is at (100, 200). The view is scaled by 1.5 and starts 67 pixels down,
    // so the corner falls on (150, 367), with background in the row above.
    EXPECT_EQ(before.at(150, 367), kRed);
    EXPECT_EQ(before.at(150, 366), 0u);
    EXPECT_TRUE(shell.screenshot("after.png") == before);
}

TEST_F(PuzzleDesktopShell, KeepsThePreferencesAndRestoresAllButTheKeptKeysBetweenFrames) {
    // The restore is refused because no backup exists yet. The backup is taken between two counts,
    // so it holds 1 while the preferences end at 2.
    EXPECT_THAT(play(press({PROBE_REPORT, PROBE_RESTORE, PROBE_COUNT, PROBE_BACKUP, PROBE_COUNT})),
                ElementsAre("stored 0 0 0 [], backup 0", "asked", "broken"));
    EXPECT_THAT(play(press({PROBE_REPORT, PROBE_RESTORE, PROBE_VIDEO})),
                ElementsAre("stored 2 2 1 [ Ж Ж], backup 1", "asked", "restored", "asked",
                            "finished intro.mp4"));
    EXPECT_THAT(play(press({PROBE_REPORT})), ElementsAre("stored 1 2 1 [ Ж], backup 1"));
}

TEST_F(PuzzleDesktopShell, SetsDamagedPreferencesAsideAndRefusesADamagedBackup) {
    const std::filesystem::path home = shell.folder() / "home";
    create_directory(home);
    // One bad line sets the whole file aside, so even the readable integer is dropped and counting
    // starts from 0. The backup's integer does not fit into 32 bits, and refusing it must leave
    // the counted values alone.
    writeText(home / "preferences.properties", "i=Integer 1\nf=what");
    writeText(home / "backup.properties", "i=Integer 99999999999");

    EXPECT_THAT(play(press({PROBE_COUNT, PROBE_RESTORE, PROBE_REPORT})),
                ElementsAre("asked", "broken", "stored 1 1 1 [ Ж], backup 1"));
    EXPECT_THAT(result.errors, HasSubstr("preferences.properties"));
    EXPECT_EQ(readText(home / "preferences.properties.damaged"), "i=Integer 1\nf=what");
}

TEST_F(PuzzleDesktopShell, OpensAWindowInWhichTheMouseIsTheFinger) {
    // The view is scaled by 1.5 and starts 40 pixels down, so pixel (210, 60) is about (140, 13)
    // for the game: 140 / 40 gives button 3, PROBE_BACKUP. Releasing the mouse moves the square
    // there.
    result = shell.runInWindow(
        "point 210 60\n"
        "backed_up() { xdotool click 1; test -e home/backup.properties; }\n"
        "await backed_up\n"
        "sleep 1\n"
        "grab window.png\n",
        {"--home", "home"});

    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const desktop::Picture window = shell.screenshot("window.png");
    EXPECT_EQ(window.width, 480);
    EXPECT_EQ(window.height, 800);
    EXPECT_EQ(window.at(212, 62), kRed);
    EXPECT_EQ(window.at(207, 62), 0u);
}

TEST_F(PuzzleDesktopShell, SendsEffectsToTheSoundDevice) {
    // Eight-bit mono at 8000 Hz, 256 samples that are far from silence.
    constexpr char kHeader[] =
        "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\1\0\0";
    writeText(shell.folder() / "hum.wav",
              std::string(kHeader, sizeof kHeader - 1) + std::string(256, '\xF0'));

    // SDL's disk driver writes the sound to sdlaudio.raw, where a byte other than zero proves that
    // something was played.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    result = shell.runInWindow(
        "point 390 60\n"
        "heard() { xdotool click 1; test \"$(tr -d '\\0' <sdlaudio.raw | wc -c)\" -gt 0; }\n"
        "await heard\n",
        {"--data", ".", "--home", "home"});
    unsetenv("SDL_AUDIODRIVER");

    EXPECT_EQ(result.exitCode, 0) << result.errors;
}

}  // namespace
}  // namespace support
