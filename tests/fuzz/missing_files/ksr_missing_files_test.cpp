// The puzzle's demo with each file that it reads hidden in turn: the game goes on without the file,
// and its log names it. Loading may then wait for ever, so each step has a bound.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "desktop/standin/standin.h"
#include "tests/support/ksr/puzzle_game.h"

namespace {

constexpr int kAfterTheSolution = 4000;

struct DemoRun {
    std::set<std::string> read;
    std::string log;
    bool won = false;
};

/// To the main menu, into the first level, and its solution played.
DemoRun playDemo(const std::string& hidden) {
    DemoRun run;
    standin::setLogSink(
        [&run](const std::string&, const std::string& text) { run.log += text + "\n"; });
    {
        support::PuzzleGame game;
        game.keepsFilesRead = true;
        game.hiddenFiles.insert(hidden);
        try {
            game.launch();
            game.enterLevel(0, 0);
            game.playSolution(0, 0);
            game.run(kAfterTheSolution);
            run.won = game.called("LEVEL_WON");
        } catch (const std::runtime_error& stalled) {
            run.log += stalled.what();
        }
        run.read.insert(game.filesRead.begin(), game.filesRead.end());
    }
    standin::setLogSink(nullptr);
    return run;
}

TEST(KsrMissingFiles, TheDemoGoesOnWithoutEachFileAndNamesIt) {
    const DemoRun whole = playDemo("");
    ASSERT_TRUE(whole.won) << whole.log;
    ASSERT_FALSE(whole.read.empty()) << "the shell noted no file that the game read";
    for (const std::string& file : whole.read) {
        SCOPED_TRACE(file);
        const DemoRun without = playDemo(file);
        EXPECT_NE(without.log.find(file), std::string::npos) << "the log does not name it";
    }
}

}  // namespace
