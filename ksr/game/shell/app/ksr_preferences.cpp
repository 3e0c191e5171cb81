/*
 * Keeps progress as numbers, switches and one digest in a key-value store, with keys built from a
 * prefix and zero-based indices. At start-up `init` fills an empty store or checks an unversioned
 * one, then stamps the version. After that the static getters and setters work on the store
 * directly, with no copy in memory. Some getters limit what they read, because the store can hold
 * values out of range. The digest covers the total score, so a change of scores must be followed
 * by `setScoreHash`.
 */
#include "ksr/game/shell/app/ksr_preferences.h"

#include <algorithm>
#include <cstdint>

#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/data/md5.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

// These strings are the names under which existing stores hold their values. Changing one makes
// the old value unreachable, even where the constant and its text differ, as here.
NSString* const PREFS_IS_EXIST = constantString(U"PREFS_EXIST");
NSString* const PREFS_SOUND_ON = constantString(U"SOUND_ON");
NSString* const PREFS_MUSIC_ON = constantString(U"MUSIC_ON");
NSString* const PREFS_SCORE_ = constantString(U"SCORE_");
NSString* const PREFS_STARS_ = constantString(U"STARS_");
NSString* const PREFS_UNLOCKED_ = constantString(U"UNLOCKED_");
NSString* const PREFS_DRAWINGS_ = constantString(U"DRAWINGS_");
NSString* const PREFS_NEW_DRAWINGS_COUNTER = constantString(U"PREFS_NEW_DRAWINGS_COUNTER");
NSString* const PREFS_ROPES_CUT = constantString(U"PREFS_ROPES_CUT");
NSString* const PREFS_BUBBLES_POPPED = constantString(U"PREFS_BUBBLES_POPPED");
NSString* const PREFS_SPIDERS_BUSTED = constantString(U"PREFS_SPIDERS_BUSTED");
NSString* const PREFS_CANDIES_LOST = constantString(U"PREFS_CANDIES_LOST");
NSString* const PREFS_CANDIES_UNITED = constantString(U"PREFS_CANDIES_UNITED");
NSString* const PREFS_SOCKS_USED = constantString(U"PREFS_SOCKS_USED");
NSString* const PREFS_LAST_PACK = constantString(U"PREFS_LAST_PACK");
NSString* const PREFS_CANDY_WAS_CHANGED = constantString(U"PREFS_CANDY_WAS_CHANGED");
NSString* const PREFS_SELECTED_CANDY = constantString(U"PREFS_SELECTED_CANDY");
NSString* const PREFS_GAME_CENTER_ENABLED = constantString(U"PREFS_GAME_CENTER_ENABLED");
NSString* const PREFS_SCORE_HASH = constantString(U"PREFS_SCORE_HASH");
NSString* const PREFS_VERSION = constantString(U"PREFS_VERSION");
NSString* const PREFS_GAME_STARTS = constantString(U"PREFS_GAME_STARTS");
NSString* const PREFS_LEVELS_WON = constantString(U"PREFS_LEVELS_WON");

namespace {

// Names for the last argument of the store's setters. A value set with `kCommitLater` relies on a
// later `savePreferences`.
constexpr bool kCommit = true;
constexpr bool kCommitLater = false;

// A store below this version gets its scores checked at start-up. Every store is then stamped with
// `kStoreVersion`.
constexpr int kFirstStoreVersion = 1;
constexpr int kStoreVersion = 2;

/// Three stars and the whole time bonus make 6000.
constexpr int kLevelScoreCeiling = 6100;
// Tighter than the level ceilings together: 25 levels at 6000 make 150000, which leaves 1000 to
// spare, while 25 at 6100 would make 152500.
constexpr int kPackScoreCeiling = 151000;

// Both indices go in as they are, from 0: prefix "SCORE_", pack 2 and level 4 give "SCORE_2_4".
NSString* levelKey(NSString* prefix, int pack, int level) {
    return NSString::stringWithFormat(U"%@%d_%d", prefix, pack, level);
}

NSString* drawingKey(int drawing) {
    return NSString::stringWithFormat(U"%@%d", PREFS_DRAWINGS_, drawing);
}

/// An edited store can hold any number, so a sum of its values may overflow.
int wrappingSum(int left, int right) {
    // Unsigned addition wraps where signed overflow would be undefined: 2147483647 plus 1 becomes
    // -2147483648.
    return static_cast<int>(static_cast<uint32_t>(left) + static_cast<uint32_t>(right));
}

// Calls `valueAt` with 0 up to `count` - 1. The template takes static methods as well as lambdas
// that capture a pack.
template <class ValueAt>
int sumOf(int count, ValueAt valueAt) {
    int sum = 0;
    for (int index = 0; index < count; ++index) {
        sum = wrappingSum(sum, valueAt(index));
    }
    return sum;
}

// The pack check catches what the level check lets through: 25 levels at 6050 each pass, but their
// sum of 151250 does not.
bool areScoresPlausible() {
    for (int pack = 0; pack < kBoxCount; ++pack) {
        for (int level = 0; level < kLevelsPerBox; ++level) {
            if (KSRPreferences::getScoreForPackLevel(pack, level) > kLevelScoreCeiling) {
                return false;
            }
        }
        if (KSRPreferences::getTotalScoreInPack(pack) > kPackScoreCeiling) {
            return false;
        }
    }
    return true;
}

// Leaves the commit to the caller, since a full reset writes 9 x 25 x 3 = 675 of these values.
// Only the first level of the first box starts open.
void resetLevel(int pack, int level) {
    const int unlocked = pack == 0 && level == 0 ? UNLOCK_OPEN : UNLOCK_LOCKED;
    Preferences::_setIntforKey(0, levelKey(PREFS_SCORE_, pack, level), kCommitLater);
    Preferences::_setIntforKey(0, levelKey(PREFS_STARS_, pack, level), kCommitLater);
    Preferences::_setIntforKey(unlocked, levelKey(PREFS_UNLOCKED_, pack, level), kCommitLater);
}

}  // namespace

// The base class must be initialised before the store is read. `firstLaunch` is taken before
// `fillEmptyStore` sets the marker it depends on, and then keeps its value for the whole run.
KSRPreferences* KSRPreferences::init() {
    Preferences::init();
    firstLaunch = !getBooleanForKey(PREFS_IS_EXIST);
    if (firstLaunch) {
        fillEmptyStore();
    } else if (getIntForKey(PREFS_VERSION) < kFirstStoreVersion) {
        adoptUnversionedStore();
    }
    // Stamped last, so that the check of an unversioned store is over before the store counts as
    // versioned. At the next start the version is 2 and the check is skipped.
    setIntforKey(kStoreVersion, PREFS_VERSION, kCommit);
    return this;
}

// The two counters are set here and not in `resetToDefaults`, so a later reset of the progress
// keeps them.
void KSRPreferences::fillEmptyStore() {
    setBooleanforKey(true, PREFS_IS_EXIST, kCommit);
    setIntforKey(0, PREFS_GAME_STARTS, kCommit);
    setIntforKey(0, PREFS_LEVELS_WON, kCommit);
    resetToDefaults();
    resetMusicSound();
}

// Scores above the ceilings cost the store all its progress; others are kept as they are. Either
// way the digest is stored afresh, so that `isScoreHashValid` has a matching value to compare
// with.
void KSRPreferences::adoptUnversionedStore() {
    if (!areScoresPlausible()) {
        resetToDefaults();
        resetMusicSound();
    }
    setScoreHash();
}

int KSRPreferences::getTotalScore() {
    return sumOf(kBoxCount, getTotalScoreInPack);
}

// Storing and checking both come through here, so they hash the same text: the total in decimal,
// "0" for an empty store.
NSString* KSRPreferences::currentScoreHash() {
    return getMD5Str(NSString::stringWithFormat(U"%d", getTotalScore()));
}

bool KSRPreferences::isScoreHashValid() {
    return stringsEqual(currentScoreHash(), getStringForKey(PREFS_SCORE_HASH));
}

void KSRPreferences::setScoreHash() {
    setStringforKey(currentScoreHash(), PREFS_SCORE_HASH, kCommit);
}

void KSRPreferences::resetMusicSound() {
    setBooleanforKey(true, PREFS_SOUND_ON, kCommit);
    setBooleanforKey(true, PREFS_MUSIC_ON, kCommit);
}

// The level values are set without a commit, so `savePreferences` has to follow them. The digest
// comes last because it is computed from the scores, which must be zero by then.
void KSRPreferences::resetToDefaults() {
    for (int pack = 0; pack < kBoxCount; ++pack) {
        for (int level = 0; level < kLevelsPerBox; ++level) {
            resetLevel(pack, level);
        }
    }
    for (int drawing = 0; drawing < kDrawingCount; ++drawing) {
        setDrawingUnlocked(drawing, 0);
    }
    for (NSString* key :
         {PREFS_ROPES_CUT, PREFS_BUBBLES_POPPED, PREFS_SPIDERS_BUSTED, PREFS_CANDIES_LOST,
          PREFS_CANDIES_UNITED, PREFS_SOCKS_USED, PREFS_SELECTED_CANDY}) {
        setIntforKey(0, key, kCommit);
    }
    // Game Center goes back to on, while the sound and music switches are left to
    // `resetMusicSound`.
    setBooleanforKey(false, PREFS_CANDY_WAS_CHANGED, kCommit);
    setBooleanforKey(true, PREFS_GAME_CENTER_ENABLED, kCommit);
    setNewDrawingsCounter(0);
    setLastPack(0);
    savePreferences();
    setScoreHash();
}

// The cast holds because `KSRApp::createPreferences` makes the shared object.
KSRPreferences* KSRPreferences::shared() {
    return static_cast<KSRPreferences*>(Application::sharedPreferences());
}

int KSRPreferences::getScoreForPackLevel(int pack, int level) {
    return _getIntForKey(levelKey(PREFS_SCORE_, pack, level));
}

// Does not touch the digest. If the total changes, `isScoreHashValid` is false until
// `setScoreHash` runs.
void KSRPreferences::setScoreForPackLevel(int score, int pack, int level) {
    _setIntforKey(score, levelKey(PREFS_SCORE_, pack, level), kCommit);
}

int KSRPreferences::getStarsForPackLevel(int pack, int level) {
    // A stored 7 reads as 3 and a stored -1 as 0, which keeps a pack's total within 75 stars and
    // the whole game's within 675.
    return std::clamp(_getIntForKey(levelKey(PREFS_STARS_, pack, level)), 0, kStarsPerLevel);
}

void KSRPreferences::setStarsForPackLevel(int stars, int pack, int level) {
    _setIntforKey(stars, levelKey(PREFS_STARS_, pack, level), kCommit);
}

int KSRPreferences::getUnlockedForPackLevel(int pack, int level) {
    return _getIntForKey(levelKey(PREFS_UNLOCKED_, pack, level));
}

void KSRPreferences::setUnlockedForPackLevel(int value, int pack, int level) {
    _setIntforKey(value, levelKey(PREFS_UNLOCKED_, pack, level), kCommit);
}

// Stops at the first level that lacks a star. Stars stored beyond 3 on one level cannot make up
// for another.
bool KSRPreferences::isPackPerfect(int pack) {
    for (int level = 0; level < kLevelsPerBox; ++level) {
        if (getStarsForPackLevel(pack, level) < kStarsPerLevel) {
            return false;
        }
    }
    return true;
}

int KSRPreferences::getTotalStars() {
    return sumOf(kBoxCount, getTotalStarsInPack);
}

int KSRPreferences::getTotalStarsInPack(int pack) {
    return sumOf(kLevelsPerBox, [pack](int level) { return getStarsForPackLevel(pack, level); });
}

int KSRPreferences::getTotalScoreInPack(int pack) {
    return sumOf(kLevelsPerBox, [pack](int level) { return getScoreForPackLevel(pack, level); });
}

int KSRPreferences::getLastPack() {
    // The upper bound is included, so the result can be 9. Check it before using it as an index
    // into a table of boxes.
    return std::clamp(_getIntForKey(PREFS_LAST_PACK), 0, kBoxCount);
}

void KSRPreferences::setLastPack(int pack) {
    _setIntforKey(pack, PREFS_LAST_PACK, kCommit);
}

// A number outside the list falls back to 0 instead of the nearest end, so a too large one does
// not select the last skin.
int KSRPreferences::getSelectedCandy() {
    const int candy = _getIntForKey(PREFS_SELECTED_CANDY);
    return candy >= 0 && candy < kCandyCount ? candy : 0;
}

int KSRPreferences::getDrawingUnlocked(int drawing) {
    return _getIntForKey(drawingKey(drawing));
}

void KSRPreferences::setDrawingUnlocked(int drawing, int value) {
    _setIntforKey(value, drawingKey(drawing), kCommit);
}

int KSRPreferences::getNewDrawingsCounter() {
    return _getIntForKey(PREFS_NEW_DRAWINGS_COUNTER);
}

void KSRPreferences::setNewDrawingsCounter(int count) {
    _setIntforKey(count, PREFS_NEW_DRAWINGS_COUNTER, kCommit);
}

void KSRPreferences::increaseNewDrawingsCounter() {
    increaseCounter(PREFS_NEW_DRAWINGS_COUNTER);
}

// Reads, adds and writes back in separate steps. At the largest int the count wraps to the
// smallest one.
int KSRPreferences::increaseCounter(NSString* key) {
    const int count = wrappingSum(_getIntForKey(key), 1);
    _setIntforKey(count, key, kCommit);
    return count;
}

bool KSRPreferences::isFirstLaunch() {
    return shared()->firstLaunch;
}

bool KSRPreferences::shouldPlayLevelScroll() {
    return shared()->playLevelScroll;
}

void KSRPreferences::disablePlayLevelScroll() {
    shared()->playLevelScroll = false;
}
