/*
 * Raises a saved counter for each event and posts an achievement when the new count lands on a
 * milestone. Combos and the level's own mouth count are judged from the number passed in.
 */
#include "ksr/game/play/play_counters.h"

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/game/build_settings.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/app/ksr_root_controller.h"

namespace {

constexpr int kSmallCombo = 3;
constexpr int kLargeCombo = 5;
constexpr int kTeasingCount = 10;

struct Milestone {
    int count;
    BuildSetting achievement;
};

void post(BuildSetting achievement) {
    KSRRootController::postAchievementName(NSS(achievement));
}

// Tests for equality, so a count of 200 posts and 201 does not. This relies on counters that grow
// by one.
void postReached(int count, std::initializer_list<Milestone> milestones) {
    for (const Milestone& milestone : milestones) {
        if (count == milestone.count) {
            post(milestone.achievement);
        }
    }
}

void countOne(NSString* key, std::initializer_list<Milestone> milestones) {
    postReached(KSRPreferences::increaseCounter(key), milestones);
}

}  // namespace

void countCandiesUnited() {
    countOne(PREFS_CANDIES_UNITED, {{100, kAchievementCandiesUnited100}});
}

void countSockUsed() {
    countOne(PREFS_SOCKS_USED, {{200, kAchievementSocksUsed200}});
}

void countCandyLost() {
    countOne(PREFS_CANDIES_LOST,
             {{50, kAchievementCandiesLost50}, {200, kAchievementCandiesLost200}});
}

void countBubblePopped() {
    countOne(PREFS_BUBBLES_POPPED,
             {{50, kAchievementBubblesPopped50}, {300, kAchievementBubblesPopped300}});
}

void countSpiderBusted() {
    countOne(PREFS_SPIDERS_BUSTED,
             {{40, kAchievementSpidersBusted40}, {200, kAchievementSpidersBusted200}});
}

void countCuttingMove(int ropesCutAtOnce) {
    // Raised once and kept for both milestone checks, since a second call would count the same
    // move twice.
    const int moves = KSRPreferences::increaseCounter(PREFS_ROPES_CUT);
    postReached(moves, {{100, kAchievementRopesCut100}});
    if (ropesCutAtOnce >= kSmallCombo) {
        // Only the larger combo is posted: 4 ropes give kAchievementRopeCombo3, while 5 give
        // kAchievementRopeCombo5 alone.
        post(ropesCutAtOnce >= kLargeCombo ? kAchievementRopeCombo5 : kAchievementRopeCombo3);
    }
    postReached(moves, {{800, kAchievementRopesCut800}, {2000, kAchievementRopesCut2000}});
}

void reportMouthClosed(int mouthClosedCount) {
    // Unlike the milestones this is a threshold, so a report of 11 posts again.
    if (mouthClosedCount >= kTeasingCount) {
        post(kAchievementMouthClosed10);
    }
}
