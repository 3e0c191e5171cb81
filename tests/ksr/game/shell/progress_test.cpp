// The saved progress, and the sound that its switches gate.
#include <gmock/gmock.h>

#include "ksr/engine/app/application.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "tests/support/ksr/puzzle_shell.h"

namespace {

using testing::ElementsAre;

// From md5sum.
constexpr const char* kDigestOf0 = "cfcd208495d565ef66e7dff9f98764da";
// Expected once the scores add up to 6000, here from a single level.
constexpr const char* kDigestOf6000 = "a8c6dd982010fce8701ce1aef8a2d40a";

// Supplies just preferences and resources, which is enough to test progress without bringing up a
// screen.
class ScreenlessApp : public Application {
public:
    Preferences* createPreferences() override { return (new KSRPreferences)->init(); }
    ResourceMgr* createResourceMgr() override { return (new KSRResourceMgr)->init(); }
};

class ProgressTest : public testing::Test {
protected:
    // The store outlives the destroyed game, so this start finds the values that the earlier run
    // wrote.
    void relaunch() {
        shell.destroy();
        shell.start();
    }

    int number(const std::string& key) const { return shell.preference<int>(key); }
    std::string checkValue() const { return shell.preference<std::string>("PREFS_SCORE_HASH"); }

    support::PuzzleShell shell{support::hooksFor<ScreenlessApp>()};
};

TEST_F(ProgressTest, AFirstLaunchFillsTheStoreAndASecondLeavesItAlone) {
    shell.start();
    EXPECT_TRUE(KSRPreferences::isFirstLaunch());
    // 675 is 9 boxes times 25 levels times 3 keys: a score, a star count and an unlock flag for
    // each level.
    EXPECT_EQ(shell.store.size(), 675u + 13 + 18);
    EXPECT_EQ(shell.countCalls(", false)"), 675);
    EXPECT_EQ(number("UNLOCKED_0_0"), 1);
    // A sum of zero covers both: the second level of the first box and the first level of the
    // second box start locked.
    EXPECT_EQ(number("UNLOCKED_0_1") + number("UNLOCKED_1_0"), 0);
    for (const char* key : {"SOUND_ON", "MUSIC_ON", "PREFS_GAME_CENTER_ENABLED", "PREFS_EXIST"}) {
        EXPECT_TRUE(shell.preference<bool>(key)) << key;
    }
    EXPECT_EQ(number("PREFS_VERSION"), 2);
    EXPECT_EQ(checkValue(), kDigestOf0);

    // Stores a score without renewing the check value, which still belongs to a total of 0. That
    // is why the check fails after the relaunch until setScoreHash() is called.
    KSRPreferences::setScoreForPackLevel(6000, 8, 24);
    relaunch();
    EXPECT_FALSE(KSRPreferences::isFirstLaunch());
    EXPECT_EQ(number("SCORE_8_24"), 6000);
    EXPECT_FALSE(KSRPreferences::shared()->isScoreHashValid());
    KSRPreferences::shared()->setScoreHash();
    EXPECT_EQ(checkValue(), kDigestOf6000);
    EXPECT_TRUE(KSRPreferences::shared()->isScoreHashValid());
}

TEST_F(ProgressTest, AStoreWithoutAVersionIsKeptOnlyWhenItsScoresArePlausible) {
    // A whole box at 6000 a level, 150000 in all, is kept. A single level at 9000 is dropped, and
    // so is a whole box at 6100 a level, 152500 in all.
    const struct {
        int score, levels;
        bool kept;
    } cases[] = {{6000, 25, true}, {9000, 1, false}, {6100, 25, false}};
    for (const auto& [score, levels, kept] : cases) {
        shell.destroy();
        // PREFS_EXIST marks the store as used, so this does not count as a first launch, yet
        // PREFS_VERSION is absent.
        shell.store = {{"PREFS_EXIST", true}};
        for (int level = 0; level < levels; ++level) {
            shell.store["SCORE_8_" + std::to_string(level)] = score;
        }
        shell.start();
        EXPECT_EQ(number("SCORE_8_0"), kept ? score : 0);
        // The store set up above has no MUSIC_ON. True therefore shows that the defaults were
        // written anew, and false that the old store was kept.
        EXPECT_EQ(shell.preference<bool>("MUSIC_ON"), !kept);
        EXPECT_TRUE(KSRPreferences::shared()->isScoreHashValid());
        EXPECT_FALSE(KSRPreferences::isFirstLaunch());
        EXPECT_EQ(number("PREFS_VERSION"), 2);
    }
}

TEST_F(ProgressTest, AResetKeepsTheSwitchesAndTheStarts) {
    shell.start();
    shell.store["SOUND_ON"] = false;
    shell.store["PREFS_GAME_STARTS"] = 7;
    // Taken after the switch and the starts were changed, but before any progress is. The reset
    // has to lead back to exactly this state, including the keys it must not touch.
    const support::PreferenceStore before = shell.store;
    for (const char* key : {"SCORE_3_4", "STARS_3_4", "UNLOCKED_3_4", "DRAWINGS_12",
                            "PREFS_SOCKS_USED", "PREFS_LAST_PACK", "PREFS_SELECTED_CANDY"}) {
        shell.store[key] = 2;
    }
    KSRPreferences::increaseNewDrawingsCounter();
    EXPECT_EQ(number("PREFS_NEW_DRAWINGS_COUNTER"), 1);
    // Moves the check value away from the snapshot as well, so the comparison at the end also
    // proves that the reset renews it.
    KSRPreferences::shared()->setScoreHash();

    KSRPreferences::shared()->resetToDefaults();
    EXPECT_TRUE(shell.store == before);
}

TEST_F(ProgressTest, StarsAddUpByBox) {
    shell.start();
    for (int level = 0; level < 25; ++level) {
        // 24 levels with 3 stars and one with 2 make 74. The single star in box 8 below brings the
        // sum over all boxes to 75.
        KSRPreferences::setStarsForPackLevel(level < 24 ? 3 : 2, 1, level);
    }
    KSRPreferences::setStarsForPackLevel(1, 8, 24);
    EXPECT_EQ(KSRPreferences::getTotalStarsInPack(1), 74);
    EXPECT_EQ(KSRPreferences::getTotalStars(), 75);
    EXPECT_FALSE(KSRPreferences::isPackPerfect(1));
    KSRPreferences::setStarsForPackLevel(3, 1, 24);
    EXPECT_TRUE(KSRPreferences::isPackPerfect(1));
}

TEST_F(ProgressTest, EditedValuesAreBounded) {
    shell.start();
    // The last pack is held within 0 to 9 and the stars within 0 to 3. A candy outside 0 to 2
    // falls back to 0 instead of the nearest bound, so a stored 3 gives 3 stars but candy 0.
    const struct {
        int stored, lastPack, stars, candy;
    } cases[] = {{-3, 0, 0, 0}, {2, 2, 2, 2}, {3, 3, 3, 0}, {12, 9, 3, 0}, {INT32_MAX, 9, 3, 0}};
    for (const auto& [stored, lastPack, stars, candy] : cases) {
        // Two scores get the value, so with INT32_MAX their sum no longer fits an int. The check
        // must still answer, and answer no.
        for (const char* key :
             {"PREFS_LAST_PACK", "STARS_0_0", "PREFS_SELECTED_CANDY", "SCORE_0_0", "SCORE_0_1"}) {
            shell.store[key] = stored;
        }
        EXPECT_EQ(KSRPreferences::getLastPack(), lastPack);
        EXPECT_EQ(KSRPreferences::getStarsForPackLevel(0, 0), stars);
        EXPECT_EQ(KSRPreferences::getSelectedCandy(), candy);
        EXPECT_FALSE(KSRPreferences::shared()->isScoreHashValid());
    }
}

TEST_F(ProgressTest, EachSwitchGatesItsOwnStartsAndNoStop) {
    shell.start();
    // Replaces the whole store, then drops the earlier calls, so the returned list holds just what
    // these three starts let through.
    const auto callsWith = [this](bool sound, bool music) {
        shell.store = {{"SOUND_ON", sound}, {"MUSIC_ON", music}};
        shell.takeCalls();
        KSRSoundMgr::_playSound(SOUND_TAP);
        KSRSoundMgr::_playSoundLooped(SOUND_ELECTRIC);
        KSRSoundMgr::_playMusic(MUSIC_GAME);
        return shell.takeCalls();
    };
    EXPECT_THAT(callsWith(true, false),
                ElementsAre("playSoundLooped(23, false)", "playSoundLooped(40, true)"));
    EXPECT_THAT(callsWith(false, true), ElementsAre("playMusic(\"game_music.ogg\")"));
    EXPECT_THAT(callsWith(false, false), ElementsAre());

    // Both switches are still off from the last callsWith(), and stopping, pausing and resuming
    // must get through all the same.
    KSRSoundMgr::_stopSound(SOUND_ELECTRIC, kStopOneInstance);
    KSRSoundMgr::_stopAll();
    KSRSoundMgr::_pause();
    KSRSoundMgr::_unpause();
    // The single _stopAll() shows up as two calls, one for the sounds and one for the music.
    EXPECT_THAT(shell.calls, ElementsAre("stopSound(40, 1)", "stopAllSounds()", "stopMusic()",
                                         "pause()", "unpause()"));
}

}  // namespace
