// What the level screen does with a win: it shows it, stores it and reports it.
#include <algorithm>
#include <iterator>
#include <utility>

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/host/android_api.h"
#include "ksr/engine/host/scorer.h"
#include "ksr/game/build_settings.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/level_screen/game_controller.h"

namespace {

static_assert(std::size(kAchievementsBoxComplete) == kBoxCount);
static_assert(std::size(kAchievementsBoxPerfect) == kBoxCount);

/// By the stars that they take, the highest first.
constexpr std::pair<int, BuildSetting> kStarAchievements[] = {
    {300, kAchievementStars300},
    {150, kAchievementStars150},
    {50, kAchievementStars50},
};

void postHighestStarAchievement() {
    const int stars = KSRPreferences::getTotalStars();
    for (const auto& [needed, achievement] : kStarAchievements) {
        if (stars >= needed) {
            return KSRRootController::postAchievementName(NSS(achievement));
        }
    }
}

struct StoredResults {
    bool written = false;  ///< A score or a star count was stored.
    bool newBest = false;  ///< One of them beats an earlier result.
};

/// Stores each value that is better.
StoredResults storeBestResults(int score, int stars) {
    const int pack = KSRRootController::shared()->getPack();
    const int level = KSRRootController::shared()->getLevel();
    const int oldScore = KSRPreferences::getScoreForPackLevel(pack, level);
    const int oldStars = KSRPreferences::getStarsForPackLevel(pack, level);
    if (score > oldScore) {
        KSRPreferences::setScoreForPackLevel(score, pack, level);
    }
    if (stars > oldStars) {
        KSRPreferences::setStarsForPackLevel(stars, pack, level);
    }
    return {score > oldScore || stars > oldStars,
            (oldScore > 0 && score > oldScore) || (oldStars > 0 && stars > oldStars)};
}

/// Each box has a leaderboard of its own, with the box's number as its id.
void publishScores(int pack) {
    KSRPreferences::shared()->setScoreHash();
    Preferences::_savePreferences();
    Scorer::postLeaderboardResultforLaderboardIdlowestValFirstforGameCenter(
        KSRPreferences::getTotalScoreInPack(pack), pack, false);
}

}  // namespace

void GameController::checkForBoxPerfect(int pack) {
    if (KSRPreferences::isPackPerfect(pack)) {
        KSRRootController::postAchievementName(NSS(kAchievementsBoxPerfect[pack]));
    }
}

void GameController::levelWon() {
    boxClosedDone = false;
    if (!KSRPreferences::shared()->isScoreHashValid()) {
        KSRRootController::setHacked();
    }
    KSRSoundMgr::_playSound(SOUND_WIN);
    setInPlay(false);

    const GameScene& won = *scene();
    const int stars = std::clamp(won.starsCollected, 0, kStarsPerLevel);
    BoxOpenClose& overlay = *boxOverlay();
    overlay.touchable = true;
    overlay.showStars(stars);
    overlay.timeBonus = won.timeBonus;
    overlay.starBonus = won.starBonus;
    overlay.finalScore = won.score;
    overlay.levelTime = won.time;
    const StoredResults stored = storeBestResults(won.score, stars);
    overlay.newBest = stored.newBest;
    // The check value follows the scores at once: a run that ends before the result panel closes
    // must not leave scores behind that no longer match it.
    if (stored.written && !KSRRootController::isHacked()) {
        KSRPreferences::shared()->setScoreHash();
    }
    overlay.confettiOnClose = stars == kStarsPerLevel;

    AndroidAPI::showBanner();
    overlay.levelWon();
    unlockNextLevel();
}

void GameController::unlockNextLevel() {
    const int pack = KSRRootController::shared()->getPack();
    const int next = KSRRootController::shared()->getLevel() + 1;
    if (next < kLevelsPerBox &&
        KSRPreferences::getUnlockedForPackLevel(pack, next) == UNLOCK_LOCKED) {
        KSRPreferences::setUnlockedForPackLevel(UNLOCK_OPEN, pack, next);
    }
}

void GameController::boxClosed() {
    if (std::exchange(boxClosedDone, true)) {
        return;
    }
    const int pack = KSRRootController::shared()->getPack();
    if (KSRRootController::shared()->getLevel() == kLastLevelInBox) {
        KSRRootController::postAchievementName(NSS(kAchievementsBoxComplete[pack]));
    } else if (reviewRequestShouldShow()) {
        doReviewRequest(menuString(STRING_REVIEW_TITLE), menuString(STRING_REVIEW_TEXT));
    }
    checkForBoxPerfect(pack);
    postHighestStarAchievement();
    Preferences::_savePreferences();
    if (!KSRRootController::isHacked()) {
        publishScores(pack);
    }
}
