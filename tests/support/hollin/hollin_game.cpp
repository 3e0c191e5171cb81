/*
 * Plays the game from a test in whole ticks, on top of the driver and the sample assets. Input
 * goes to the driver, `tick` renders frames of one application interval, and `settle` waits until
 * the menus have come to rest. The state queries read the game's own statics and singletons, so
 * they are of use only after `start`. Content that the game asks for in vain is gathered from two
 * sources, an observer and the shell's list, and joined in `missingContent`.
 */
#include "tests/support/hollin/hollin_game.h"

#include <algorithm>

#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/state/menu_state.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_geometry.h"
#include "hollin/menu/ui/transitions.h"
#include "tests/support/hollin/hollin_screen.h"

namespace support {
namespace {

/// Enough for a box to open, the ring to turn and the list of modes to unfold.
constexpr int kSettlingTicks = 5;

/// The registry loads a whole group of screens at once. Its files are missed when they are used.
bool isPreloaded(const std::string& file) {
    return std::find(ResFileName.begin(), ResFileName.end(), file) != ResFileName.end();
}

}  // namespace

HollinGame::HollinGame(uint32_t seed) : shell(seed) {
    shell.addSampleAssets();
    // The observer keeps a pointer to this object, so it has to be removed before the object goes.
    observeMissingContent([this](const std::string& what) { m_missing.insert(what); });
}

// Runs before the members are destroyed. `m_missing` goes before the driver, whose destructor may
// still stop the application, so the observer must be gone by then.
HollinGame::~HollinGame() {
    observeMissingContent({});
}

void HollinGame::start() {
    driver.start();
    tick();
}

// The main menu is reserved after the first tick, and `settle` then runs the ticks that carry out
// the switch.
void HollinGame::startAtMainMenu() {
    start();
    CSStatic::RESERVE_STATE_(MenuState::MAIN_MAINMENU);
    settle();
}

void HollinGame::restartAtMainMenu() {
    driver.stop();
    startAtMainMenu();
}

void HollinGame::goTo(int state) {
    CScProtocol::instance().goForward(state);
    settle();
}

void HollinGame::tick(int count) {
    for (int i = 0; i < count; ++i) {
        // A frame as long as the interval runs one tick, so `count` frames are `count` ticks.
        driver.frame(CSStartUp::instance().m_interval);
    }
}

bool HollinGame::tickUntil(const std::function<bool()>& condition, int limit) {
    for (int left = limit; left > 0 && !condition(); --left) {
        tick();
    }
    // Asked once more after the loop, so a condition that the last permitted tick fulfils counts.
    // It may thus be evaluated twice without a tick between, and should have no side effects.
    return condition();
}

bool HollinGame::tickUntilState(int wanted, int limit) {
    // The top state is checked first, because the number of the menu state says nothing about the
    // screen while another top state runs.
    return tickUntil([wanted] { return inMenus() && state() == wanted; }, limit);
}

// Outside the menus there is nothing to wait for, so the first wait ends at once. Its result is
// ignored: a screen that stays in transition costs 200 ticks, and the 5 settling ticks follow in
// either case.
void HollinGame::settle() {
    tickUntil([] {
        return !inMenus() || (!CSStatic::EXIST_RESERVE_STATE_() &&
                              CScreenMng::instance().m_nMode == SCREEN_MODE_NONE);
    });
    tick(kSettlingTicks);
}

// The key is down for exactly one tick. No tick follows the release, so the caller's next tick is
// the first one after it.
void HollinGame::pressOnce(int key) {
    driver.keyDown(key);
    tick();
    driver.keyUp(key);
}

void HollinGame::tapOnce(int x, int y) {
    driver.touchDown(x, y);
    tick();
    driver.touchUp(x, y);
}

void HollinGame::press(int key, int times) {
    for (int i = 0; i < times; ++i) {
        pressOnce(key);
        settle();
    }
}

void HollinGame::press(std::initializer_list<int> keys) {
    for (const int key : keys) {
        press(key);
    }
}

void HollinGame::tap(int x, int y) {
    tapOnce(x, y);
    settle();
}

void HollinGame::tap(TGXRECT rect) {
    const TGXPOINT middle = centreOf(toScreen(rect));
    tap(middle.x, middle.y);
}

int HollinGame::state() {
    return CSStatic::MENU_STATE_;
}

bool HollinGame::inMenus() {
    return CSStartUp::instance().currentState() == TOP_STATE_MENUS;
}

CScMenuState& HollinGame::menu() {
    // The cast is unchecked, so calling this with another top state is undefined behaviour.
    return static_cast<CScMenuState&>(*CSStartUp::instance().state());
}

void HollinGame::screenshot(const std::string& name) {
    saveHollinScreenshot("hollin/" + name + ".png");
}

std::set<std::string> HollinGame::missingContent() const {
    std::set<std::string> missing = m_missing;
    // Files of a preloaded group are left out, since asking for them does not show that a screen
    // uses them. The set merges names that both sources report or that were missed repeatedly.
    std::remove_copy_if(shell.assetsMissed.begin(), shell.assetsMissed.end(),
                        std::inserter(missing, missing.end()), isPreloaded);
    return missing;
}

}  // namespace support
