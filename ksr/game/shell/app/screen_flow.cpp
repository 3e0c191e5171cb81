// The root controller's way from screen to screen:
//
//     start-up -> menu -> loading -> level screen -> loading -> menu ...
#include "ksr/engine/app/application.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/host/android_api.h"
#include "ksr/engine/host/save_mgr.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/catalogue/packs.h"
#include "ksr/game/shell/level_screen/game_controller.h"
#include "ksr/game/shell/menu/menu_controller.h"
#include "ksr/game/shell/screens/loading_controller.h"
#include "ksr/game/shell/screens/pack_loading.h"
#include "ksr/game/shell/screens/startup_controller.h"

namespace {

constexpr int kDaysUntilReviewRequest = 30;

ResourceMgr& resources() {
    return *Application::sharedResourceMgr();
}

// Goes through all nine boxes, so the caller need not know whose pack is loaded. `freePack` must
// therefore accept a pack that is not.
void freeForEveryBox(const std::array<const int*, kBoxCount>& packs) {
    for (const int* pack : packs) {
        resources().freePack(pack);
    }
}

}  // namespace

// The start-up pack is loaded before its screen is made, and without a loading screen, since none
// exists yet. The later packs go through `showLoading`.
KSRRootController* KSRRootController::initWithParent(ViewController* parentController) {
    RootController::initWithParent(parentController);
    resources().initLoading();
    resources().loadPack(PACK_STARTUP);
    resources().loadImmediately();
    addChildwithID(autoreleased(new StartupController)->initWithParent(this), CHILD_STARTUP);
    setViewTransition(TRANSITION_NONE);
    return this;
}

// The review request is set up on the first launch alone, with the number of days to wait.
void KSRRootController::activate() {
    if (KSRPreferences::isFirstLaunch()) {
        initReviewRequest(kDaysUntilReviewRequest);
    }
    RootController::activate();
    activateChild(CHILD_STARTUP);

    // The logo shows before the first tick.
    GLCanvas* canvas = Application::sharedCanvas();
    // Drawing has to happen between these two canvas calls. The start-up child must already be
    // active, because its view is the one drawn.
    canvas->beforeRender();
    activeChild()->activeView()->draw();
    canvas->afterRender();
}

void KSRRootController::onChildDeactivated(int id) {
    // The screen that has ended is still on the call stack, and may be deleted here.
    autoreleased(retained(getChild(id)));
    // The base class handles the end of the child first, while the child is still in place. The
    // handlers below may then delete it and activate another.
    RootController::onChildDeactivated(id);
    switch (id) {
        case CHILD_STARTUP:
            return onStartupEnded();
        case CHILD_MENU:
            return onMenuEnded();
        case CHILD_LOADING:
            return onLoadingEnded();
        case CHILD_GAME:
            return onGameEnded();
        default:
            return;
    }
}

// The loading screen is made once here and kept, and `showLoading` reuses it for each later change
// of screen.
void KSRRootController::onStartupEnded() {
    addChildwithID(LoadingController::allocAndAutorelease()->initWithParent(this), CHILD_LOADING);
    // The screen goes before its pack, so that nothing is left to draw pictures that have been
    // freed.
    deleteChild(CHILD_STARTUP);
    resources().freePack(PACK_STARTUP);

    MenuController* menu = showMenu(MENU_VIEW_MAIN);
    // Restoring is offered when the store was empty at this start and a backup exists. The popup
    // needs the menu that `showMenu` has just activated.
    if (KSRPreferences::isFirstLaunch() && SaveMgr::isSaveAvailable()) {
        menu->showYesNoPopup(menuString(STRING_RESTORE_QUESTION), MENU_BUTTON_RESTORE_YES,
                             MENU_BUTTON_RESTORE_NO);
    }
    if (Preferences::_getBooleanForKey(PREFS_GAME_CENTER_ENABLED)) {
        enableGameCenter();
    } else {
        disableGameCenter();
    }
}

// The menu and its pack are freed before the level's packs are queued, so both sets need not be in
// memory together. `pack` must be a valid box, 0 to 8, by now, because it picks the box's
// pictures.
void KSRRootController::onMenuEnded() {
    deleteMenu();
    showLoading({PACK_GAME, PACK_GAME_NORMAL, kBoxPacks[pack]}, LOADING_NEXT_GAME);
}

void KSRRootController::onLoadingEnded() {
    switch (static_cast<LoadingController*>(getChild(CHILD_LOADING))->next) {
        case LOADING_NEXT_GAME:
            // Set before the level screen is made, so that it is in place for the first level
            // after loading.
            setShowGreeting(true);
            addChildwithID(autoreleased(new GameController)->initWithParent(this), CHILD_GAME);
            activateChild(CHILD_GAME);
            break;
        case LOADING_NEXT_MAIN_MENU:
            showMenu(MENU_VIEW_MAIN);
            break;
        case LOADING_NEXT_LEVEL_SELECT:
            showMenu(MENU_VIEW_LEVEL_SELECT);
            break;
        case LOADING_NEXT_PACK_END:
            // Boxes 0 to 7 lead back to the box selection, and box 8, the last, to the movie.
            // `showNextPack` runs on a menu that is already active.
            showMenu(pack < kLastBox ? MENU_VIEW_PACK_SELECT : MENU_VIEW_MOVIE)->showNextPack();
            break;
        default:
            break;
    }
}

void KSRRootController::onGameEnded() {
    // By `GameExit`.
    static constexpr LoadingNext kNextSteps[] = {LOADING_NEXT_MAIN_MENU, LOADING_NEXT_LEVEL_SELECT,
                                                 LOADING_NEXT_PACK_END};
    // The backup is made for any exit code, even one that the range check below turns away.
    SaveMgr::backup();
    // Read before `deleteChild`, which may destroy the controller. The value indexes `kNextSteps`,
    // so the range check must come before that use.
    const int exitCode = static_cast<GameController*>(getChild(CHILD_GAME))->exitCode;
    if (exitCode < EXIT_MAIN_MENU || exitCode > EXIT_PACK_COMPLETE) {
        return;
    }
    deleteChild(CHILD_GAME);
    resources().freePack(PACK_GAME);
    resources().freePack(PACK_GAME_NORMAL);
    // Frees by the whole table and not by `pack`, so it does not matter whether `pack` still names
    // the box that was loaded.
    freeForEveryBox(kBoxPacks);
    showLoading({PACK_MENU}, kNextSteps[exitCode]);
}

MenuController* KSRRootController::showMenu(int view) {
    MenuController* menu = autoreleased(new MenuController)->initWithParent(this);
    addChildwithID(menu, CHILD_MENU);
    // A cover stays from the level grid on, for the loading screens and the level's overlay.
    freeForEveryBox(kCoverPacks);
    if (IS_WVGA) {
        setViewTransition(TRANSITION_FADE_BLACK);
    }
    // Set before activation, so that the menu knows its view when it becomes active.
    menu->viewToShow = view;
    activateChild(CHILD_MENU);
    return menu;
}

// The controller is deleted before the pictures that it shows.
void KSRRootController::deleteMenu() {
    deleteChild(CHILD_MENU);
    resources().freePack(PACK_MENU);
}

// Needs the loading controller from `onStartupEnded`. The packs are queued and `next` is set
// before activation, because `onLoadingEnded` reads `next` to choose the following screen.
void KSRRootController::showLoading(std::initializer_list<const int*> packs, int next) {
    auto* loading = static_cast<LoadingController*>(getChild(CHILD_LOADING));
    startLoadingPacks(packs, loading);
    loading->next = next;
    activateChild(CHILD_LOADING);
}
