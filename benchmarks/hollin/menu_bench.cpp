// Whole ticks of the menus' heaviest screens, each under a message box.
#include "benchmarks/table.h"
#include "hollin/gamesys/app/application.h"
#include "hollin/menu/ui/message_box.h"
#include "tests/support/hollin/hollin_game.h"

namespace {

constexpr double kMostFrameCopies = 100;

// `screen` is captured by value because the benchmark runs long after this function has returned.
// Starting the game, changing the screen and opening the box all precede the loop, so only Run()
// is timed.
bool addScreen(const std::string& name, MenuState::Id screen) {
    const auto tickUnderBox = [screen](benchmark::State& state) {
        support::HollinGame game;
        game.startAtMainMenu();
        game.goTo(screen);
        firstBox().MessageBox(MSGBOX_YESNO,
                              "!CWould you like to start a new game?!C!N"
                              "!cFF001EThe existing data will be overwritten.");
        game.settle();
        for (auto _ : state) {
            CSStartUp::instance().Run();
        }
    };
    return bench::add({"menu frame with a box: " + name, tickUnderBox, bench::kFrameCopy,
                       bench::copyOneFrame, kMostFrameCopies});
}

// bench::add() returns true, so the chain goes on to the last screen; a false would leave out
// those after it.
const bool added = addScreen("main menu", MenuState::MAIN_MAINMENU) &&
                   addScreen("help", MenuState::MAIN_HELP) &&
                   addScreen("team choice", MenuState::MAIN_EDITPLAYER);

}  // namespace
