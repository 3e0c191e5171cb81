// Reads the current or the next level's file, and rebuilds the scene from it.
#include "ksr/engine/app/application.h"
#include "ksr/engine/app/application_settings.h"
#include "ksr/game/build_settings.h"
#include "ksr/game/play/game_scene.h"
#include "ksr/game/play/level_file.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/catalogue/level_list.h"

namespace {

NSString* currentFileName(KSRRootController* root) {
    return LEVEL_NAMES[levelIndex(root->getPack(), root->getLevel())];
}

void selectLevel(KSRRootController* root, int level) {
    root->setLevel(level);
    root->setMapName(currentFileName(root));
}

/// The last map of the list, and one that is not on it, stay selected.
void selectNextEditorMap(KSRRootController* root) {
    const DynamicArray* names = root->getMapsList();
    // The loop stops one short of the end, so there is a next name for each map it tests: of three
    // names it compares the first two.
    for (int i = 0; names != nullptr && i + 1 < names->count(); ++i) {
        if (stringsEqual(names->at<NSString>(i), root->getMapName())) {
            root->setMapName(names->at<NSString>(i + 1));
            return;
        }
    }
}

}  // namespace

void GameScene::reload() {
    // Calls still waiting belong to the old attempt and would otherwise strike the new one, such
    // as a delayed loss.
    dispatcher->cancelAllDispatches();
    loadCurrentLevel();
}

void GameScene::loadNextMap() {
    dispatcher->cancelAllDispatches();
    pan.initialCameraToStarDistance = OpeningPan::kNoDistance;
    // Moving on to another level rebuilds the scene directly, without the fade that a retry may
    // show.
    animateRestart = false;

    KSRRootController* root = KSRRootController::shared();
    if (root->isPicker()) {
        selectNextEditorMap(root);
        loadCurrentLevel();
    } else if (root->getLevel() < kLastLevelInBox) {
        // The level changes before its file is read, so the old number is kept for the case that
        // the file is no good. On the last level of a box nothing is loaded.
        m_previousLevel = root->getLevel();
        selectLevel(root, root->getLevel() + 1);
        loadCurrentLevel();
    }
}

void GameScene::loadCurrentLevel() {
    KSRRootController* root = KSRRootController::shared();
    // Maps of the picker come from the editor's address, and the game's own levels from the
    // bundle. Either way the result arrives in xmlLoaderFinishedWithfromwithSuccess().
    if (root->isPicker()) {
        mapLoader->load(
            NSString::stringWithFormat(U"%@%@", kEditorMapsAddress, root->getMapName()));
    } else {
        mapLoader->loadFromBundle(currentFileName(root));
    }
}

void GameScene::xmlLoaderFinishedWithfromwithSuccess(XMLNode* map, NSString* /*path*/,
                                                     bool /*success*/) {
    KSRRootController* root = KSRRootController::shared();
    // The number is taken out at once, so it serves this one load and a later failed reload does
    // not step back a level.
    const std::optional<int> previousLevel = std::exchange(m_previousLevel, std::nullopt);
    // The map itself is judged, not the success flag. When it is rejected the root controller's
    // map is left alone, and the scene restarts all the same.
    if (isPlayableLevel(map)) {
        root->setMap(map);
        KSRRootController::checkMapIsValid(mapLoader->data);
    } else if (previousLevel) {
        selectLevel(root, *previousLevel);
    }
    // The fade only sets a state and a timer here; updateRestartFade() calls restart() when the
    // timer has run out.
    if (animateRestart) {
        animateLevelRestart();
    } else {
        restart();
    }
}

bool GameScene::shouldSkipTutorialElement(XMLNode* element) {
    // The setting is "en" for every language that the game does not know.
    const NSString* locale = Application::sharedAppSettings()->getString(APP_SETTING_LOCALE);
    // An element in another language is skipped.
    return !stringsEqual(element->stringAttr(U"locale"), locale);
}
