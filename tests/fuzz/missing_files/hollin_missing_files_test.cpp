// The football game's demo with each file that it reads hidden in turn: the game goes on without
// the file, and its log names it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "desktop/standin/standin.h"
#include "hollin/gamesys/shared/static_data.h"
#include "tests/support/hollin/hollin_game.h"
#include "tests/support/hollin/hollin_match.h"

namespace {

constexpr int kTitleTicks = 400;
constexpr int kMatchTicks = 600;

struct DemoRun {
    std::set<std::string> read;
    std::string log;
};

/// From the logo to the title and on to the main menu, and then the first minutes of a match.
DemoRun playDemo(const std::string& hidden) {
    DemoRun run;
    standin::setLogSink(
        [&run](const std::string&, const std::string& text) { run.log += text + "\n"; });
    {
        support::HollinGame game;
        game.shell.hideAsset(hidden);
        game.start();
        game.tickUntilState(MenuState::MAIN_TITLE, kTitleTicks);
        CSStatic::RESERVE_STATE_(MenuState::MAIN_MAINMENU);
        game.settle();
        run.read.insert(game.shell.assetsRead.begin(), game.shell.assetsRead.end());
    }
    {
        support::HollinMatch match;
        match.shell().hideAsset(hidden);
        match.start(support::exhibitionSetup());
        match.tick(kMatchTicks);
        run.read.insert(match.shell().assetsRead.begin(), match.shell().assetsRead.end());
    }
    standin::setLogSink(nullptr);
    return run;
}

TEST(HollinMissingFiles, TheDemoGoesOnWithoutEachFileAndNamesIt) {
    const DemoRun whole = playDemo("");
    ASSERT_GT(whole.read.size(), 10u);
    for (const std::string& file : whole.read) {
        SCOPED_TRACE(file);
        const DemoRun without = playDemo(file);
        EXPECT_NE(without.log.find(file), std::string::npos) << "the log does not name it";
    }
}

}  // namespace
