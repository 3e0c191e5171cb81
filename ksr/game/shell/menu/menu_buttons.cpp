// What the menus' buttons and the back key do.
#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/host/android_api.h"
#include "ksr/engine/host/flurry_api.h"
#include "ksr/engine/host/scorer.h"
#include "ksr/game/build_settings.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"
#include "ksr/game/shell/catalogue/packs.h"
#include "ksr/game/shell/menu/menu_controller.h"

namespace {

// Pairs a button with the event logged when it is pressed.
struct ButtonEvent {
    MenuButtonId button;
    const unichar* event;
};

/// The two switches log their own events, which depend on their position.
constexpr ButtonEvent kButtonEvents[] = {
    {MENU_BUTTON_PLAY, U"PLAY_PRESSED"},           {MENU_BUTTON_VANTLE, U"VANTLE_PRESSED"},
    {MENU_BUTTON_ABOUT, U"ABOUT_PRESSED"},         {MENU_BUTTON_RESET_YES, U"RESETYES_PRESSED"},
    {MENU_BUTTON_TWITTER, U"TWITTER_PRESSED"},     {MENU_BUTTON_FACEBOOK, U"FACEBOOK_PRESSED"},
    {MENU_BUTTON_RESTORE_YES, U"RESTORE_PRESSED"},
};

// A button without a row, such as the one for the options, logs nothing.
void logButtonEvent(int id) {
    for (const ButtonEvent& row : kButtonEvents) {
        if (row.button == id) {
            FlurryAPI::logEvent(NSS(row.event));
        }
    }
}

/// Returns whether the switch is now on.
bool flipSwitch(NSString* key, const unichar* onEvent, const unichar* offEvent) {
    // The new position is the opposite of the stored one, so the preference is the only state and
    // the button itself is not asked.
    const bool on = !Preferences::_getBooleanForKey(key);
    Preferences::_setBooleanforKey(on, key, true);
    FlurryAPI::logEvent(NSS(on ? onEvent : offEvent));
    return on;
}

// The music may be playing already, so storing the new position is not enough: it has to start or
// stop at once.
void flipMusicSwitch() {
    if (flipSwitch(PREFS_MUSIC_ON, U"MUSICON_PRESSED", U"MUSICOFF_PRESSED")) {
        KSRSoundMgr::_playMusic(MUSIC_MENU);
    } else {
        KSRSoundMgr::_stopMusic();
    }
}

// The end is excluded: a run of 3 from 10 takes in 10, 11 and 12.
bool isInRun(int id, int first, int count) {
    return id >= first && id < first + count;
}

}  // namespace

// Ids come in two runs, for levels and boxes, whose offset is the index, and single ids for
// everything else. With a first level id of 100, for example, id 104 would start level 4.
void MenuController::onButtonPressed(int id) {
    // These two leave before the tap sound, so touching them gives no response.
    if (id == MENU_BUTTON_LOCKED || id == MENU_BUTTON_STRIP_END) {
        return;
    }
    KSRSoundMgr::_playSound(SOUND_TAP);
    if (isInRun(id, MENU_BUTTON_LEVEL_FIRST, kLevelsPerBox)) {
        startLevel(id - MENU_BUTTON_LEVEL_FIRST);
    } else if (isInRun(id, MENU_BUTTON_BOX_FIRST, kBoxCount)) {
        openBox(id - MENU_BUTTON_BOX_FIRST);
    } else {
        runButton(id);
        logButtonEvent(id);
    }
}

void MenuController::runButton(int id) {
    switch (id) {
        case MENU_BUTTON_PLAY:
            return pressPlay();
        case MENU_BUTTON_OPTIONS:
            return showView(MENU_VIEW_OPTIONS);
        case MENU_BUTTON_VANTLE:
            return Scorer::activateScorerUIAtProfile();
        case MENU_BUTTON_SOUND:
            flipSwitch(PREFS_SOUND_ON, U"SOUNDON_PRESSED", U"SOUNDOFF_PRESSED");
            return;
        case MENU_BUTTON_MUSIC:
            return flipMusicSwitch();
        case MENU_BUTTON_ABOUT:
            return openAbout();
        case MENU_BUTTON_RESET:
            // The banner is hidden for this screen, and both ways out of it to the options show it
            // again.
            AndroidAPI::hideBanner();
            return showView(MENU_VIEW_RESET);
        case MENU_BUTTON_BACK_TO_MAIN:
            return showViewWithBanner(MENU_VIEW_MAIN);
        case MENU_BUTTON_BACK_TO_OPTIONS:
        // Refusing the reset is the same as going back, since nothing has been changed yet.
        case MENU_BUTTON_RESET_NO:
            return showViewWithBanner(MENU_VIEW_OPTIONS);
        case MENU_BUTTON_BACK_TO_BOXES:
            return leaveLevelSelect();
        case MENU_BUTTON_RESET_YES:
            return resetProgress();
        case MENU_BUTTON_CLOSE_POPUP:
            return closeNamedPopup();
        case MENU_BUTTON_TWITTER:
            return AndroidAPI::openUrl(NSS(kMicroblogPage));
        case MENU_BUTTON_FACEBOOK:
            return AndroidAPI::openUrl(NSS(kSocialPage));
        case MENU_BUTTON_EXIT:
            return AndroidAPI::exitApp();
        case MENU_BUTTON_EXIT_NO:
            return closeActivePopup();
        case MENU_BUTTON_RESTORE_YES:
            return startRestore();
        case MENU_BUTTON_RESTORE_NO:
            // While the flag is set, the back key does nothing, so a refusal has to leave it
            // cleared.
            FLAG_RESTORING = false;
            return closeActivePopup();
        case MENU_BUTTON_NEXT_CANDY:
            return selectNextCandy();
        default:
            return;
    }
}

// Reports the key as handled in every case. Outside the main menu it presses the matching back
// button, so the sound and the clean-up are the same as for a touch.
bool MenuController::backButtonPressed() {
    if (FLAG_RESTORING) {
        return true;
    }
    switch (activeViewId) {
        case MENU_VIEW_MAIN:
            // An open popup takes the first press, and the next one asks about leaving.
            if (activePopup != nullptr) {
                closeActivePopup();
            } else {
                showExitPopup();
            }
            break;
        case MENU_VIEW_OPTIONS:
        case MENU_VIEW_PACK_SELECT:
            onButtonPressed(MENU_BUTTON_BACK_TO_MAIN);
            break;
        case MENU_VIEW_ABOUT:
        case MENU_VIEW_RESET:
            onButtonPressed(MENU_BUTTON_BACK_TO_OPTIONS);
            break;
        case MENU_VIEW_LEVEL_SELECT:
            onButtonPressed(MENU_BUTTON_BACK_TO_BOXES);
            break;
        // Other views, such as the movie's, ignore the key.
        default:
            break;
    }
    return true;
}

void MenuController::showViewWithBanner(int id) {
    AndroidAPI::showBanner();
    showView(id);
}

void MenuController::openAbout() {
    AndroidAPI::hideBanner();
    // Each visit starts at the top and scrolls by itself until a touch clears the flag.
    aboutContainer->setScroll(vectZero);
    aboutAutoScroll = true;
    showView(MENU_VIEW_ABOUT);
}

void MenuController::resetProgress() {
    KSRPreferences::shared()->resetToDefaults();
    KSRPreferences::shared()->savePreferences();
    // The strip was built from the old progress, so it must be rebuilt after the reset.
    rebuildPackSelect();
    showViewWithBanner(MENU_VIEW_OPTIONS);
}

void MenuController::openBox(int pack) {
    AndroidAPI::hideBanner();
    // Must come before `preLevelSelect`, which loads the cover of this box.
    selectedPack = pack;
    preLevelSelect();
    showView(MENU_VIEW_LEVEL_SELECT);
}

void MenuController::leaveLevelSelect() {
    AndroidAPI::showBanner();
    // The view goes first, because its pictures use the textures freed below.
    deleteView(MENU_VIEW_LEVEL_SELECT);
    // Goes through the whole table and does not track which covers were loaded.
    for (const int* coverPack : kCoverPacks) {
        Application::sharedResourceMgr()->freePack(coverPack);
    }
    // The strip has not moved, so its arrival at this box is announced by hand.
    scrollableContainerreachedScrollPoint(packContainer, selectedPack);
    showView(MENU_VIEW_PACK_SELECT);
    AndroidAPI::showBanner();
}
