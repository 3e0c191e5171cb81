// The level screen and its box overlay.
#include <gmock/gmock.h>

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/host/natives.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/game/build_settings.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "ksr/game/shell/level_screen/confetti.h"
#include "ksr/game/shell/level_screen/game_controller.h"
#include "tests/support/ksr/blank_game.h"

namespace {

// Starts in level 3 of box 1, both counted from zero as in the key STARS_1_3. The accessors fetch
// the screen, scene and overlay anew at each call, so a change of level leaves no old pointer
// behind.
class LevelScreenTest : public testing::Test, public support::BlankGame {
protected:
    void SetUp() override {
        launch();
        enterLevel(1, 3);
        takeCalls();
    }

    static GameScene& scene() { return *levelScreen().scene(); }
    static BoxOpenClose& overlay() { return *levelScreen().boxOverlay(); }
    static void press(GameButton button) { levelScreen().onButtonPressed(button); }

    template <class Element>
    static Element& named(const unichar* name) {
        // The cast is unchecked: `Element` must be the real type of the child with that name.
        return *static_cast<Element*>(overlay().getChildWithName(NSS(name)));
    }
    static std::string textOf(const unichar* name) { return named<Text>(name).getString()->utf8(); }

    // Fills in the result by hand and ends the level without playing it. The fields come before
    // `gameWon`, which stores them: two stars and a bonus of 1100 make 2 * 1000 + 1100 = 3100.
    static void win(int stars, int timeBonus, float seconds = 10) {
        scene().starsCollected = stars;
        scene().starBonus = stars * 1000;
        scene().timeBonus = timeBonus;
        scene().score = stars * 1000 + timeBonus;
        scene().time = seconds;
        levelScreen().gameWon();
    }

    int posted(BuildSetting achievement) const {
        return countCalls("postAchievement(\"" + NSS(achievement)->utf8() + "\")");
    }

    void cutTheRope(int slot = 0) {
        down(kRopeMiddle - Vector{40, 0}, slot);
        move(kRopeMiddle + Vector{40, 0}, slot);
        up(kRopeMiddle + Vector{40, 0}, slot);
    }

    /// The blank creature may miss the candy; either way a cut rope ends the level.
    bool levelEndsAfterACut() {
        takeCalls();
        cutTheRope();
        return runUntil([this] { return called("LEVEL_WON") || called("LEVEL_LOST"); }, 5000);
    }
};

// The rows build on one another, since the store keeps the best so far. Stars and score are
// compared separately: one star with 3500 points raises the score and leaves two stars stored,
// while three stars with 3000 points raise the stars and leave 3500. Either improvement is a new
// best; the tie in the third row is not.
TEST_F(LevelScreenTest, OnlyBetterResultsAreStored) {
    const struct {
        int stars, timeBonus, storedStars, storedScore;
        bool newBest;
    } wins[] = {
        {2, 1100, 2, 3100, false},  // A first win beats nothing.
        {1, 2500, 2, 3500, true},  {2, 1500, 2, 3500, false},
        {3, 0, 3, 3500, true},     {4, 0, 3, 4000, true},  // A level with a star too many.
    };
    for (const auto& result : wins) {
        win(result.stars, result.timeBonus);
        EXPECT_EQ(preference<int>("STARS_1_3"), result.storedStars);
        EXPECT_EQ(preference<int>("SCORE_1_3"), result.storedScore);
        EXPECT_EQ(overlay().newBest, result.newBest);
        EXPECT_EQ(textOf(U"passText"), "s" + std::to_string(12 + std::min(result.stars, 3)));
        EXPECT_EQ(named<Image>(U"star2").quadToDraw, result.stars >= 2 ? 13 : 14);
        press(GAME_BUTTON_RESULT_RESTART);
    }
    EXPECT_EQ(preference<int>("UNLOCKED_1_4"), 1);
}

// Leaving the panel before, during or after the frame in which the cover reports must give one
// save, neither a lost one nor a second.
TEST_F(LevelScreenTest, AWinIsReportedOnceHoweverEarlyThePanelIsLeft) {
    // The cover comes to rest in its 32nd frame, and tells its delegate in the next.
    for (int frames = 30; frames <= 34; ++frames) {
        takeCalls();
        win(3, 0);
        run(frames * kFrameMilliseconds);
        press(GAME_BUTTON_RESULT_RESTART);
        run(1000);
        EXPECT_EQ(countCalls("savePreferences"), 1) << frames;
        EXPECT_EQ(overlay().confettiLayer->childsCount(), 0);
        EXPECT_FALSE(overlay().resultPanel->visible);
        EXPECT_EQ(overlay().openCloseAnims, nullptr);
    }
}

// After 31 frames the cover is one frame short of rest, so the overlay still has its report to
// make when quitting ends the screen. The result must be saved all the same.
TEST_F(LevelScreenTest, TheScreenMayEndWhileItsOverlayWaitsForATimer) {
    win(3, 0);
    run(31 * kFrameMilliseconds);
    press(GAME_BUTTON_RESULT_QUIT);
    runUntilScreen(CHILD_MENU);
    EXPECT_EQ(countCalls("savePreferences"), 1);
}

TEST_F(LevelScreenTest, QuittingJustAsTheBoxHasOpenedStillEndsTheScreen) {
    // `openCloseAnims` becomes null once the opening has been cleared away, so the wait must stop
    // in the short time when child 2 has finished its timeline and the animations still exist.
    ASSERT_TRUE(runUntil(
        [] {
            return overlay().openCloseAnims->getChild(2)->getCurrentTimeline()->state ==
                   TIMELINE_STOPPED;
        },
        1000));
    press(GAME_BUTTON_QUIT_MENU);
    run(450);
    EXPECT_EQ(root().activeChildId, CHILD_GAME);
    run(100);
    EXPECT_EQ(root().activeChildId, CHILD_LOADING);
}

// Three stars in each earlier level leave the last one to complete the box. Its win makes 75
// stars, which is past the mark of 50 too, so three achievements are posted and no fourth.
TEST_F(LevelScreenTest, TheLastWinOfAPerfectBoxEarnsItsAchievements) {
    for (int level = 0; level < kLastLevelInBox; ++level) {
        KSRPreferences::setStarsForPackLevel(3, 1, level);
    }
    root().setLevel(kLastLevelInBox);
    win(3, 0);
    press(GAME_BUTTON_RESULT_NEXT);
    EXPECT_EQ(posted(kAchievementsBoxComplete[1]), 1);
    EXPECT_EQ(posted(kAchievementsBoxPerfect[1]), 1);
    EXPECT_EQ(posted(kAchievementStars50), 1);
    EXPECT_EQ(countCalls("postAchievement"), 3);
    EXPECT_EQ(levelScreen().exitCode, EXIT_PACK_COMPLETE);
    EXPECT_EQ(store.count("UNLOCKED_1_25"), 0u);
    runUntilScreen(CHILD_MENU);
}

TEST_F(LevelScreenTest, TheCountUpRunsThroughStarsAndTime) {
    // Stores 1000 points first, because a first win is no new best and the badge would stay
    // hidden.
    win(1, 0);
    press(GAME_BUTTON_RESULT_RESTART);
    win(2, 400, 59.6f);
    // The times add up, so the rows look at 900, 2100, 2350, 3550 and 3750 ms. The value runs down
    // while the score runs up: 2000 for the stars and 400 for the time make 2400. The 59.6 seconds
    // show as 1:00.
    const struct {
        int milliseconds;
        const char *title, *value, *score;
    } moments[] = {{900, "s18", "2000", "0"},
                   {1200, "s18", "0", "2000"},
                   {250, "s17", "1:00", "2000"},
                   {1200, "s17", "0:00", "2400"},
                   {200, "s19", "", "2400"}};
    for (const auto& [milliseconds, title, value, score] : moments) {
        run(milliseconds);
        EXPECT_EQ(textOf(U"dataTitle"), title);
        EXPECT_EQ(textOf(U"dataValue"), value);
        EXPECT_EQ(textOf(U"scoreValue"), score);
        EXPECT_FALSE(overlay().newBestImage->visible);
    }
    run(200);
    EXPECT_TRUE(overlay().newBestImage->visible);
    EXPECT_EQ(named<Text>(U"dataTitle").x, 7 * kQuadStep.x);
    EXPECT_EQ(named<Text>(U"dataTitle").color.a, 1);
    EXPECT_EQ(overlay().confettiLayer->childsCount(), 0);
}

TEST_F(LevelScreenTest, ThreeStarsThrowConfettiThatFluttersAndFalls) {
    win(3, 0);
    run(600);
    ASSERT_EQ(overlay().confettiLayer->childsCount(), 70);
    auto* piece = static_cast<Confetti*>(overlay().confettiLayer->getChild(0));
    const int frame = piece->quadToDraw;
    run(100);
    EXPECT_NE(piece->quadToDraw, frame);
    // Frames come in groups of nine, and a piece stays within its own: one that starts at 12 may
    // show 9 to 17, since 12 / 9 and 17 / 9 are both 1.
    EXPECT_EQ(piece->quadToDraw / 9, frame / 9);
    run(5000);
    EXPECT_THAT(piece->y, testing::AllOf(testing::Ge(130), testing::Le(300)));
    EXPECT_EQ(piece->color.a, 0);
}

TEST_F(LevelScreenTest, TheFlapsSwingBetweenSeamAndHinge) {
    run(1000);
    levelScreen().levelLost();
    const auto xOf = [](int child) { return overlay().openCloseAnims->getChild(child)->x; };
    const auto places = [&] { return std::vector{xOf(0), xOf(1), xOf(3), xOf(4), xOf(5)}; };
    // A step of no time puts the flaps at the places where their movement starts.
    overlay().update(0);
    EXPECT_THAT(places(), testing::ElementsAre(-5, 307, 320, -15, 311));
    run(1000);
    // A blank flap is 32 wide.
    EXPECT_THAT(places(), testing::ElementsAre(29, 293, 320, 7, 292));
    EXPECT_EQ(overlay().openCloseAnims->getChild(0)->scaleX, 0);
    EXPECT_EQ(overlay().openCloseAnims->getChild(2)->scaleX, 1);
}

TEST_F(LevelScreenTest, TheKeysPauseAndResumeButLeaveTheResultAlone) {
    // Written after the level was entered, so the pause text has to fetch the best score when the
    // pause begins.
    store["SCORE_1_3"] = 4200;
    EXPECT_TRUE(back());
    EXPECT_EQ(levelScreen().pauseText->getString()->utf8(), "s20: 4200");
    EXPECT_THAT(takeCalls(),
                testing::ElementsAre("playSoundLooped(23, false)", "showBanner()", "pause()"));
    const float time = scene().time;
    run(200);
    EXPECT_EQ(scene().time, time);

    EXPECT_TRUE(menu());
    run(200);
    EXPECT_GT(scene().time, time);

    win(0, 0);
    takeCalls();
    EXPECT_TRUE(back());
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(LevelScreenTest, PausingDuringTheRestartFadeLeavesALevelThatCanEnd) {
    press(GAME_BUTTON_RESTART);
    frame();
    ASSERT_EQ(scene().restartState, RESTART_FADING_OUT);
    back();
    // Pausing drops the fade altogether, so the second press resumes a level that is no longer
    // restarting.
    EXPECT_EQ(scene().restartState, RESTART_NONE);
    back();
    run(500);
    EXPECT_TRUE(levelEndsAfterACut());
}

TEST_F(LevelScreenTest, SkippingAndAVideoBannerGoOnToTheNextLevel) {
    back();
    press(GAME_BUTTON_SKIP);
    EXPECT_TRUE(called(R"("LEVEL_SKIPPED", "Level", "1-3")"));
    EXPECT_EQ(preference<int>("UNLOCKED_1_4"), 1);
    EXPECT_FALSE(levelScreen().paused);

    call(KSR_RENDERER(videoBannerFinished));
    // The skip and the finished banner each move on by one level: 3 becomes 4, and 4 becomes 5
    // within the next 100 ms.
    EXPECT_EQ(root().getLevel(), 4);
    run(100);
    EXPECT_EQ(root().getLevel(), 5);
}

// Five touches are followed at a time. Slots 1 to 5 take them up away from the rope, so slot 0
// comes sixth and cuts nothing. Lifting slot 3 makes room for it, although the numbers differ.
TEST_F(LevelScreenTest, ASixthFingerIsIgnoredUntilASlotIsFree) {
    run(500);
    for (int slot = 1; slot <= 5; ++slot) {
        down({20, 400}, slot);
    }
    cutTheRope();
    EXPECT_EQ(preference<int>("PREFS_ROPES_CUT"), 0);
    up({20, 400}, 3);
    cutTheRope();
    EXPECT_EQ(preference<int>("PREFS_ROPES_CUT"), 1);
}

// The finger goes down in play and up under the result. That lift must still be noticed, or its
// slot would count as held in the next level.
TEST_F(LevelScreenTest, AFingerLiftedOverTheResultCutsAgainAtOnce) {
    down({20, 400});
    win(1, 0);
    up({20, 400});
    press(GAME_BUTTON_RESULT_NEXT);
    run(500);
    EXPECT_TRUE(levelEndsAfterACut());
}

TEST_F(LevelScreenTest, AWinOnALevelUnlikeItsDigestIsNeitherVouchedForNorPosted) {
    ASSERT_TRUE(KSRRootController::isHacked());
    const std::string checkValue = preference<std::string>("PREFS_SCORE_HASH");
    win(2, 1100);
    EXPECT_EQ(preference<int>("SCORE_1_3"), 3100);
    levelScreen().boxClosed();
    EXPECT_EQ(preference<std::string>("PREFS_SCORE_HASH"), checkValue);
    EXPECT_FALSE(called("gamePlayEnded"));
}

/// No blank level has its shipped digest, so the scores can only be trusted before one is read.
class ScoreReportTest : public LevelScreenTest {
protected:
    // Builds the controller directly instead of entering a level. The win then counts for level 0,
    // and the 500 points in level 7 make the box total differ from the score of the win.
    void SetUp() override {
        launch();
        root().setPack(1);
        root().addChildwithID(autoreleased(new GameController)->initWithParent(&root()),
                              CHILD_GAME);
        KSRPreferences::setScoreForPackLevel(500, 1, 7);
    }
};

TEST_F(ScoreReportTest, TheBoxTotalGoesToItsLeaderboard) {
    KSRPreferences::shared()->setScoreHash();
    win(2, 100);
    levelScreen().boxClosed();
    // The 500 points of level 7 and the 2 * 1000 + 100 of the win make 2600.
    EXPECT_TRUE(called("gamePlayEnded(1, 2600)"));
    EXPECT_TRUE(KSRPreferences::shared()->isScoreHashValid());
}

// Without `setScoreHash` the 500 points from `SetUp` do not match the check value. The win is
// stored, but it must not renew that value and so make the other score good.
TEST_F(ScoreReportTest, EditedScoresAreNeitherPostedNorVouchedFor) {
    win(2, 100);
    levelScreen().boxClosed();
    EXPECT_EQ(preference<int>("SCORE_1_0"), 2100);
    EXPECT_FALSE(called("gamePlayEnded"));
    EXPECT_FALSE(KSRPreferences::shared()->isScoreHashValid());
}

}  // namespace
