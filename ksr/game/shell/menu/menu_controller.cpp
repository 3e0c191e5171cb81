// The menu controller's life, its movies, the way into a level and the restore from the backup.
#include "ksr/game/shell/menu/menu_controller.h"

#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/containers/ns_array.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/foundation/timing/delayed_dispatcher.h"
#include "ksr/engine/host/android_api.h"
#include "ksr/engine/host/save_mgr.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/catalogue/level_list.h"
#include "ksr/game/shell/level_screen/game_controller.h"
#include "ksr/game/shell/screens/map_picker_controller.h"

// `kStripEnd` comes from this table while the box loops use `kBoxCount`, so a box added to one and
// not the other must stop the build.
static_assert(PACK_UNLOCK_STARS.size() == kBoxCount);

bool FLAG_RESTORING = false;

namespace {

NSString* const kIntroMovie = constantString(U"intro.mp4");
NSString* const kOutroMovie = constantString(U"outro.mp4");

/// Slows the strip where it moves without a finger.
constexpr float kGlideMultiplier = 0.8f;

// A score of zero counts as not won. The first level decides whether the intro is still due.
bool hasWonFirstLevel() {
    return KSRPreferences::getScoreForPackLevel(0, 0) != 0;
}

}  // namespace

// Builds the views in advance, except the level grid, which depends on the chosen box and is made
// when that box is opened.
MenuController* MenuController::initWithParent(ViewController* parentController) {
    if (ViewController::initWithParent(parentController) == nullptr) {
        return nullptr;
    }
    createMainMenu();
    createOptions();
    createReset();
    createAbout();
    createMovieView();
    createPackSelect();
    addChildwithID(autoreleased(new MapPickerController)->initWithParent(this), kMapPickerChild);
    return this;
}

void MenuController::dealloc() {
    MovieMgr* movies = Application::sharedMovieMgr();
    // The delegate is cleared only if it is still this controller. Left in place, it would be
    // called after the controller is gone.
    if (movies != nullptr && movies->delegate == this) {
        movies->delegate = nullptr;
    }
    // With no menu to hear the shell's answer, the back key would wait for it for ever.
    FLAG_RESTORING = false;
    // Pending calls are cancelled before the release, so that none reaches a controller being
    // destroyed.
    if (mainMenuDispatcher != nullptr) {
        mainMenuDispatcher->cancelAllDispatches();
    }
    releaseAndClear(mainMenuDispatcher);
    ViewController::dealloc();
}

MapPickerController* MenuController::mapPicker() {
    return static_cast<MapPickerController*>(getChild(kMapPickerChild));
}

void MenuController::activate() {
    scrollToNextPackPending = false;
    ViewController::activate();
    if (viewToShow == MENU_VIEW_LEVEL_SELECT) {
        // `selectedPack` starts at 0 in a new controller, so the box to return to is taken from
        // the root.
        selectedPack = KSRRootController::shared()->getPack();
        preLevelSelect();
    } else {
        AndroidAPI::showBanner();
    }
    showView(viewToShow);
    KSRSoundMgr::_stopMusic();
    KSRSoundMgr::_playMusic(MUSIC_MENU);
}

void MenuController::update(float delta) {
    ViewController::update(delta);
    if (activeViewId == MENU_VIEW_ABOUT && aboutAutoScroll) {
        scrollAboutText();
    }
    // Delayed calls advance only on the main menu. On other views they stand still and later go on
    // from where they were.
    if (activeViewId == MENU_VIEW_MAIN) {
        mainMenuDispatcher->update(delta);
    }
    reportRestoreOutcome();
}

bool MenuController::touchesBeganwithEvent(NSSet* touches, UIEvent* event) {
    ViewController::touchesBeganwithEvent(touches, event);
    if (activeViewId == MENU_VIEW_ABOUT) {
        aboutAutoScroll = false;
    }
    return true;
}

// Both branches lead to `moviePlaybackFinished`, which opens the boxes: at once with a null `url`,
// or after the intro when the first level has not been won.
void MenuController::pressPlay() {
    for (int box = 0; box < kBoxCount; ++box) {
        GameController::checkForBoxPerfect(box);
    }
    // Left true, this would send the end of the movie into a level and not to the boxes.
    playLevelAfterMovie = false;
    if (hasWonFirstLevel()) {
        moviePlaybackFinished(nullptr);
    } else {
        showView(MENU_VIEW_MOVIE);
        playMovie(kIntroMovie);
    }
}

void MenuController::startLevel(int level) {
    selectedLevel = level;
    KSRSoundMgr::_stopMusic();
    KSRRootController* root = KSRRootController::shared();
    // The root and the map picker must know the level before the picker is activated below.
    root->setPack(selectedPack);
    root->setLevel(selectedLevel);
    root->setViewTransition(TRANSITION_NONE);
    mapPicker()->setAutoLoadMap(LEVEL_NAMES[levelIndex(selectedPack, selectedLevel)]);
    // A replay of the first level shows the intro again. Before the first win it is skipped here,
    // because `pressPlay` has just played it. `moviePlaybackFinished` then starts the picker.
    if (selectedPack == 0 && selectedLevel == 0 && hasWonFirstLevel()) {
        playLevelAfterMovie = true;
        playMovie(kIntroMovie);
    } else {
        activateChild(kMapPickerChild);
    }
    AndroidAPI::hideBanner();
}

void MenuController::onChildDeactivated(int id) {
    ViewController::onChildDeactivated(id);
    // Without a delivered map there is nothing to play, so the grid and the music stopped by
    // `startLevel` come back.
    if (mapPicker()->mapDelivered) {
        KSRRootController::shared()->setSurvival(false);
        deactivate();
    } else {
        showView(MENU_VIEW_LEVEL_SELECT);
        KSRSoundMgr::_playMusic(MUSIC_MENU);
    }
}

void MenuController::showNextPack() {
    // There are nine boxes, counted from 0. After box 7 the strip glides to 8, while after box 8
    // the next point is 9, the strip's end, and the outro plays.
    const int next = KSRRootController::shared()->getPack() + 1;
    if (next < kStripEnd) {
        packContainer->delegate = this;
        packContainer->moveToScrollPointmoveMultiplier(next, kGlideMultiplier);
        scrollToNextPackPending = true;
    } else {
        playLevelAfterMovie = false;
        packContainer->placeToScrollPoint(next);
        playMovie(kOutroMovie);
    }
}

void MenuController::playMovie(NSString* file) {
    KSRSoundMgr::_stopMusic();
    MovieMgr* movies = Application::sharedMovieMgr();
    movies->delegate = this;
    movies->playURL(file);
}

void MenuController::moviePlaybackFinished(NSString* url) {
    // The flag is cleared before the picker starts, so the next movie does not lead into a level
    // again.
    if (playLevelAfterMovie) {
        hideActiveView();
        playLevelAfterMovie = false;
        activateChild(kMapPickerChild);
        return;
    }
    KSRSoundMgr::_playMusic(MUSIC_MENU);
    packContainer->placeToScrollPoint(KSRPreferences::getLastPack());
    showView(MENU_VIEW_PACK_SELECT);
    AndroidAPI::showBanner();
    // The null test covers the direct call from `pressPlay`. After the outro, the strip glides
    // from the last box to its end under the popup.
    if (url != nullptr && url->rangeOfString(kOutroMovie).length != 0) {
        packContainer->moveToScrollPointmoveMultiplier(kStripEnd, kGlideMultiplier);
        showGameFinishedPopup();
    }
}

void MenuController::startRestore() {
    closeActivePopup();
    // Raised before the call to `restore`, so that an answer given during it can still lower the
    // flag.
    FLAG_RESTORING = true;
    // Names the sound and music switches as the settings to keep.
    NSArray* keptKeys = NSArray::array();
    keptKeys->addObject(PREFS_SOUND_ON);
    keptKeys->addObject(PREFS_MUSIC_ON);
    SaveMgr::restore(keptKeys);
}

// Just records the outcome. The views and popups are touched later, from `update`.
void MenuController::restoreSuccess() {
    FLAG_RESTORING = false;
    restoreSucceeded = true;
    problem = RESTORE_SUCCEEDED;
}

void MenuController::setProblem(int code) {
    FLAG_RESTORING = false;
    problem = code;
}

void MenuController::reportRestoreOutcome() {
    // Reads and clears the flag in one step, so the strip is rebuilt once per restore, before any
    // message appears.
    if (std::exchange(restoreSucceeded, false)) {
        rebuildPackSelect();
    }
    if (problem <= RESTORE_NO_OUTCOME) {
        return;
    }
    // An open popup makes way for the message. An outcome other than the two below closes it and
    // shows nothing.
    closeActivePopup();
    if (problem == RESTORE_BROKEN) {
        showStatusPopup(menuString(STRING_RESTORE_BROKEN));
    } else if (problem == RESTORE_SUCCEEDED) {
        showStatusPopup(menuString(STRING_RESTORE_DONE));
    }
    // Without this the same message would be shown again on every update.
    problem = RESTORE_NO_OUTCOME;
}
