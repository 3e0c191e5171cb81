// The level screen's course: start, pause, restart, next level and quit.
#include "ksr/game/shell/level_screen/game_controller.h"

#include <utility>

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/host/android_api.h"
#include "ksr/engine/host/flurry_api.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"

namespace {

NSString* pauseCaption() {
    KSRRootController* root = KSRRootController::shared();
    if (root->isPicker()) {
        return root->getMapName();
    }
    const int best = KSRPreferences::getScoreForPackLevel(root->getPack(), root->getLevel());
    return NSString::stringWithFormat(U"%@: %d", menuString(STRING_BEST_SCORE), best);
}

}  // namespace

void GameController::postFlurryLevelEvent(NSString* event) {
    KSRRootController* root = KSRRootController::shared();
    // Both numbers go out as the root controller holds them: pack 1, level 4 gives 1-4.
    NSString* level = NSString::stringWithFormat(U"%d-%d", root->getPack(), root->getLevel());
    FlurryAPI::logEventwithLavelParameter(event, NSS(U"Level"), level);
}

GameController* GameController::initWithParent(ViewController* parentController) {
    ViewController::initWithParent(parentController);
    // element, scene and boxOverlay look into this view, so it has to exist before activate or
    // dealloc runs.
    createGameView();
    return this;
}

void GameController::dealloc() {
    boxOverlay()->delegate = nullptr;  // A pending timer keeps the overlay alive for longer.
    ViewController::dealloc();
}

BaseElement* GameController::element(GameViewChild id) {
    return getView(kGameView)->getChild(id);
}

GameScene* GameController::scene() {
    return static_cast<GameScene*>(element(GAME_VIEW_SCENE));
}

BoxOpenClose* GameController::boxOverlay() {
    return static_cast<BoxOpenClose*>(element(GAME_VIEW_BOX_OVERLAY));
}

void GameController::activate() {
    postFlurryLevelEvent(NSS(U"LEVEL_STARTED"));
    KSRRootController::shared()->setViewTransition(TRANSITION_NONE);
    ViewController::activate();
    KSRSoundMgr::_stopMusic();
    KSRSoundMgr::_playMusic(MUSIC_GAME);
    initGameView();
    showView(kGameView);
}

void GameController::initGameView() {
    setPaused(false);
    levelFirstStart();
}

void GameController::update(float delta) {
    ViewController::update(delta);
    // The flag is cleared before the call, so one finished banner moves on by one level.
    // onVideoBannerFinished just sets it, which leaves the change of level to the next update.
    if (std::exchange(nextLevelPending, false)) {
        onNextLevel();
    }
}

void GameController::onVideoBannerFinished() {
    nextLevelPending = true;
}

// Switches touches alone, for the scene and the two buttons beside it. Unlike setPaused it neither
// halts the scene's updates nor shows the pause overlay.
void GameController::setInPlay(bool inPlay) {
    paused = !inPlay;
    for (const auto id : {GAME_VIEW_SCENE, GAME_VIEW_PAUSE_BUTTON, GAME_VIEW_RESTART_BUTTON}) {
        element(id)->touchable = inPlay;
    }
}

void GameController::levelFirstStart() {
    boxOverlay()->levelFirstStart();
    setInPlay(true);
}

void GameController::levelStart() {
    boxOverlay()->levelStart();
    setInPlay(true);
    // levelWon made the overlay touchable for the result panel. Left so, it could take touches
    // meant for the new level.
    boxOverlay()->touchable = false;
}

void GameController::levelQuit() {
    boxOverlay()->levelQuit();
    scene()->touchable = false;
}

void GameController::levelLost() {
    boxOverlay()->levelLost();
}

void GameController::gameWon() {
    postFlurryLevelEvent(NSS(U"LEVEL_WON"));
    levelWon();
}

void GameController::gameLost() {
    postFlurryLevelEvent(NSS(U"LEVEL_LOST"));
}

// Keeps overlay, pause button, scene and sound in step. The caption is made anew at each pause,
// since the best score or the map may have changed since the last one.
void GameController::setPaused(bool pause) {
    paused = pause;
    element(GAME_VIEW_PAUSE_OVERLAY)->setEnabled(pause);
    element(GAME_VIEW_PAUSE_BUTTON)->setEnabled(!pause);
    scene()->touchable = scene()->updateable = !pause;
    if (pause) {
        KSRSoundMgr::_pause();
        pauseText->setString(pauseCaption());
    } else {
        KSRSoundMgr::_unpause();
    }
}

void GameController::prepareExit(GameExit exit) {
    exitCode = exit;
    KSRSoundMgr::_stopAll();
}

bool GameController::lastLevelInPack() {
    const bool isLast = KSRRootController::shared()->getLevel() == kLastLevelInBox;
    if (isLast) {
        prepareExit(EXIT_PACK_COMPLETE);
    }
    return isLast;
}

bool GameController::hasNextLevel() {
    // More than a question: on the last level lastLevelInPack runs first and prepares the exit. A
    // picked map still counts as having a next one there.
    return !lastLevelInPack() || KSRRootController::shared()->isPicker();
}

void GameController::onNextLevel() {
    if (hasNextLevel()) {
        scene()->loadNextMap();
        levelStart();
    } else {
        deactivate();
    }
}

void GameController::skipLevel() {
    postFlurryLevelEvent(NSS(U"LEVEL_SKIPPED"));
    if (hasNextLevel()) {
        // unlockNextLevel counts from the root controller's current level, so it comes before the
        // next map is loaded.
        unlockNextLevel();
        setPaused(false);
        scene()->loadNextMap();
    } else {
        levelQuit();
    }
}

void GameController::restartLevel(bool withFade) {
    if (!scene()->isEnabled()) {
        levelStart();
    }
    scene()->animateRestart = withFade;
    scene()->reload();
    setPaused(false);
}

void GameController::pressPause() {
    AndroidAPI::showBanner();
    // Has to precede setPaused: once the scene is untouchable, touchesEndedwithEvent returns
    // early, and a finger lifted during the pause would keep its slot and stay down for the scene.
    releaseAllTouches(scene());
    scene()->finishRestartFade();  // Frozen halfway, it would veil the overlay.
    setPaused(true);
}

void GameController::onButtonPressed(int id) {
    KSRSoundMgr::_playSound(SOUND_TAP);
    // Pause stands apart because it shows the banner, while the other known ids hide it. An id
    // outside 0 to 9 gets no more than the tap sound.
    if (id == GAME_BUTTON_PAUSE) {
        return pressPause();
    }
    if (id < GAME_BUTTON_RESUME || id > GAME_BUTTON_RESULT_NEXT) {
        return;
    }
    AndroidAPI::hideBanner();
    switch (id) {
        case GAME_BUTTON_RESUME:
            return setPaused(false);
        case GAME_BUTTON_RESTART:
            return restartLevel(true);
        case GAME_BUTTON_SKIP:
            return skipLevel();
        case GAME_BUTTON_QUIT_LEVELS:
            prepareExit(EXIT_LEVEL_SELECT);
            return levelQuit();
        case GAME_BUTTON_QUIT_MENU:
            prepareExit(EXIT_MAIN_MENU);
            return levelQuit();
        case GAME_BUTTON_NEXT:
            return onNextLevel();
        // The result panel takes touches before the cover has closed.
        case GAME_BUTTON_RESULT_QUIT:
            prepareExit(EXIT_LEVEL_SELECT);
            boxClosed();
            return deactivate();
        case GAME_BUTTON_RESULT_RESTART:
            boxClosed();
            return restartLevel(false);
        case GAME_BUTTON_RESULT_NEXT:
            KSRSoundMgr::_stopSound(SOUND_ELECTRIC, kStopEveryInstance);
            // boxClosed reads the pack and level from the root controller, so the win is saved
            // before the next map loads. If the overlay reports the closing as well, the second
            // call returns at once.
            boxClosed();
            return onNextLevel();
    }
}

bool GameController::backButtonPressed() {
    // While the level runs, the pause button takes touches; while it is paused, the overlay is
    // enabled. On the result panel neither holds, since setInPlay(false) made the button
    // untouchable, so the key changes nothing there and still returns true.
    if (element(GAME_VIEW_PAUSE_BUTTON)->touchable) {
        onButtonPressed(GAME_BUTTON_PAUSE);
    } else if (element(GAME_VIEW_PAUSE_OVERLAY)->isEnabled()) {
        onButtonPressed(GAME_BUTTON_RESUME);
    }
    return true;
}

bool GameController::menuButtonPressed() {
    return backButtonPressed();
}
