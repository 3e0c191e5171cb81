/*
 * Checks how a level is decided and what follows: score, delayed report, fade and rebuild. A sound
 * marks the moment of the decision, the wins and losses counters show the report that comes later,
 * and restartState tells how far the fade has got. Several tests restart in between to make sure
 * that nothing pending from one build reaches the next. The last ones watch the creature and a
 * thieving spider over time.
 */
#include "tests/ksr/game/play/level_fixture.h"

namespace {

class SceneOutcome : public LevelTest {};

TEST_F(SceneOutcome, AWinCountsItsStarsAndIsReportedTwoSecondsLater) {
    std::string stars;
    // All four stars lie on the line of the fall, one more than the three that can be counted.
    for (const float y : {220, 260, 300, 340}) {
        stars += element("star", {160, y});
    }
    play(kHangingCandy + kCreatureBelow + stars);
    run(1000);
    EXPECT_EQ(scene().starsCollected, 0);
    cutTheRope();
    ASSERT_TRUE(runUntilSound(SOUND_MONSTER_CHEWING));
    EXPECT_EQ(scene().starsCollected, 3) << "the fourth star has no slot";
    EXPECT_EQ(scene().objects.stars->count(), 0);
    EXPECT_EQ(countSound(SOUND_STAR_1), 1);
    EXPECT_EQ(countSound(SOUND_STAR_2), 1);
    // The fourth star is removed like the others and repeats the third sound.
    EXPECT_EQ(countSound(SOUND_STAR_3), 2);
    // 1 s of waiting, 0.05 s until the rope parts, and a fall of 260 units in 0.81 s.
    EXPECT_NEAR(scene().score, 3000 + 2810, 10);

    // Stops 50 ms short of the two seconds, then runs far past them to show that the win is
    // reported once and no loss follows.
    run(1950);
    EXPECT_EQ(wins, 0);
    run(5000);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(scene().creature.target->getCurrentTimelineIndex(), CREATURE_CHEWING);
    EXPECT_EQ(scene().hudStars[2]->quadToDraw, 10);
    EXPECT_EQ(scene().aniPool->childsCount(), 0);

    // A restart has to clear both the count and the picture of the HUD star, which ended on quad
    // 10.
    scene().restart();
    EXPECT_EQ(scene().hudStars[2]->quadToDraw, 0);
    EXPECT_EQ(scene().starsCollected, 0);
}

TEST_F(SceneOutcome, TheTimeBonusRunsOutInStepsOfTen) {
    // Each star is worth 1000, and each second left of 30 is worth 100, rounded down to a multiple
    // of ten. At 12.345 s with two stars that is 2000 + 1765.5, cut to 3760. Past 30 s the bonus
    // stays at zero and never turns negative.
    const struct {
        float time;
        int stars;
        int score;
    } cases[] = {{12.345f, 2, 3760}, {0, 3, 6000}, {29.9f, 0, 10}, {29.99f, 0, 0}, {45, 1, 1000}};
    play(kCandy);
    for (const auto& [time, stars, score] : cases) {
        scene().time = time;
        scene().starsCollected = stars;
        scene().calculateScore();
        EXPECT_EQ(scene().score, score) << time;
    }
}

TEST_F(SceneOutcome, EveryKindOfLossIsReportedOnceAndRestartsTheLevel) {
    // reportDelay is the time in milliseconds from the sound to the reported loss. In the last
    // level the second half has further to fall to its spike than the first, and the two breaks
    // must still count as one loss.
    const struct {
        std::string elements;
        int sound;
        int reportDelay;
    } cases[] = {
        {kCandy + element("spike2", {160, 250}, "size='2'"), SOUND_CANDY_BREAK, 300},
        {kCandy + element("electro", {160, 250}, "size='5' offTime='0.1' onTime='9'"),
         SOUND_CANDY_BREAK, 300},
        {kCandy + hook({160, 30}, 90, "spider='true'"), SOUND_SPIDER_WIN, 2000},
        {kCandy, SOUND_MONSTER_SAD, 0},
        {halves({60, 150}, {260, 100}), SOUND_MONSTER_SAD, 0},
        {halves({60, 200}, {260, 150}) + element("spike1", {60, 250}, "size='1'") +
             element("spike1", {260, 300}, "size='1'"),
         SOUND_CANDY_BREAK, 300},
    };
    for (const auto& [elements, sound, reportDelay] : cases) {
        SCOPED_TRACE(elements);
        // Taken right after the build, as the place to which the automatic restart has to bring
        // the candy back.
        const Vector start = play(elements).candies.leadingPoint()->pos;
        ASSERT_TRUE(runUntilSound(sound, 10000));
        // Measured on the scene's own clock; the tolerance of 20 ms is little more than one frame.
        const float struck = scene().time;
        ASSERT_TRUE(runUntil([&] { return losses > 0; }, 3000));
        EXPECT_NEAR((scene().time - struck) * 1000, reportDelay, 20);

        // The level has been rebuilt once the fade in begins, so position and clock must already
        // be back at their start values here.
        ASSERT_TRUE(runUntil([&] { return scene().restartState == RESTART_FADING_IN; }, 1200));
        EXPECT_EQ(candyPosition(), start);
        EXPECT_EQ(scene().time, 0);
        EXPECT_EQ(losses, 1);
        EXPECT_EQ(wins, 0);
    }
}

TEST_F(SceneOutcome, OnlyTheTopAndTheBottomOfTheMapLoseTheCandy) {
    // On this map of height 480 the candy is lost beyond 100 below the bottom edge or 50 above the
    // top. Both limits still count as inside, and the sides have none, as x of -900 shows.
    const std::pair<Vector, bool> cases[] = {{{-900, 200}, false},
                                             {{160, 580}, false},
                                             {{160, 581}, true},
                                             {{160, -50}, false},
                                             {{160, -51}, true}};
    play(kCandy);
    for (const auto& [position, lost] : cases) {
        candies().star->pos = position;
        EXPECT_EQ(scene().pointOutOfScreen(candies().star), lost) << position.y;
    }
    // The candy is still at the last position, above the top, so a single frame is enough to count
    // the loss.
    frame();
    EXPECT_EQ(counter("PREFS_CANDIES_LOST"), 1);
}

TEST_F(SceneOutcome, NothingIsDecidedWhileTheLevelFadesOut) {
    // Each level would be decided at once: the candy lies on the creature, below the map or on
    // spikes. The fade starts before any of that is looked at.
    for (const std::string& elements :
         {kCandy + element("target", {160, 150}), element("candy", {160, 600}),
          kCandy + element("spike2", {160, 150}, "size='2'")}) {
        play(elements).animateLevelRestart();
        run(140);
        EXPECT_EQ(countSound(SOUND_MONSTER_CHEWING) + losses, 0) << elements;
        // A win or loss that was merely postponed would show up as a second waiting dispatch.
        EXPECT_EQ(scene().dispatcher->dispatches->count(), 1) << "only the candy's glint";
    }
}

TEST_F(SceneOutcome, AFadeThatIsCutShortLeavesALevelThatCanBeWon) {
    play(kHangingCandy + kCreatureBelow);
    // Cutting first makes sure that the whole rope seen after the fade belongs to a new build.
    cutTheRope();
    scene().animateLevelRestart();
    run(50);
    // Ends the fade early, yet the level still has to be rebuilt and back in normal play.
    scene().finishRestartFade();
    EXPECT_EQ(scene().restartState, RESTART_NONE);
    EXPECT_FALSE(grab(0)->rope->isCut());
    cutTheRope();
    EXPECT_TRUE(runUntil([&] { return wins == 1; }, 4000));
}

TEST_F(SceneOutcome, ALossThatWasWaitingDoesNotReachTheNextBuild) {
    play(kCandy + hook({160, 30}, 90, "spider='true'"));
    ASSERT_TRUE(runUntilSound(SOUND_SPIDER_WIN, 10000));
    scene().restart();
    // The spider's loss is due 2000 ms after its sound, so 2200 ms covers the moment when it would
    // have arrived.
    run(2200);
    EXPECT_EQ(losses, 0);
}

TEST_F(SceneOutcome, TheMouthClosesOnlyAtACheckWithTheCandyGone) {
    // The creature is 80 below the hanging candy, near enough for its mouth to open.
    play(kHangingCandy + element("target", {160, 230}));
    Creature& creature = scene().creature;
    creature.targetIdle->playTimeline(CREATURE_IDLE_VARIANT_1);
    run(2500);
    EXPECT_EQ(countSound(SOUND_MONSTER_OPEN), 1);
    EXPECT_TRUE(creature.target->visible) << "the idle variant must not take over again";

    creature.target->y = 400;
    // Set to 9 so that the single closing that follows is enough to post the achievement.
    creature.mouthClosedCount = 9;
    // The candy is out of reach at once, but the mouth is still open after 400 ms and closed by
    // 600, because it shuts only when a periodic check finds the candy gone.
    run(400);
    EXPECT_TRUE(creature.mouthOpen);
    run(200);
    EXPECT_EQ(countSound(SOUND_MONSTER_CLOSE), 1);
    EXPECT_EQ(shell.countCalls("postAchievement"), 1);
}

TEST_F(SceneOutcome, TheWaitingCreatureBlinksAndFidgets) {
    Creature& creature = play(kHangingCandy).creature;
    // The first blink falls between 1800 and 2100 ms.
    run(1800);
    EXPECT_FALSE(creature.blink->visible);
    EXPECT_TRUE(runUntil([&] { return creature.blink->visible; }, 300));
    // Any timeline other than the plain idle one counts as fidgeting. The blink has to be hidden
    // meanwhile, and the idle timeline must be back within 1700 ms.
    EXPECT_TRUE(runUntil(
        [&] { return creature.targetIdle->getCurrentTimelineIndex() != CREATURE_IDLE; }, 20000));
    EXPECT_FALSE(creature.blink->visible);
    run(1700);
    EXPECT_EQ(creature.targetIdle->getCurrentTimelineIndex(), CREATURE_IDLE);
}

TEST_F(SceneOutcome, ASpiderCarriesTheCandyOffAgainstGravityAndItsRopesFadeOut) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "down");
        // The candy hangs from a spider's rope, and from a second rope to the side.
        const float hookY = flipped ? 330 : 150;
        play(element("candy", {160, 240}) + hook({160, hookY}, 70, "spider='true'") +
             hook({40, 240}, 100));
        if (flipped) {
            // Pressing button 0 turns gravity over, so the candy hangs upwards from the hook below
            // it.
            scene().onButtonPressed(0);
        }
        ASSERT_TRUE(runUntilSound(SOUND_SPIDER_WIN, 10000));
        // Kept so that later checks can tell this same rope, still fading, from one already freed.
        Bungee* side = grab(1)->rope;
        ASSERT_NE(side, nullptr);
        EXPECT_TRUE(side->isCut());
        EXPECT_FALSE(side->cutFlash) << "the rope fades whole";
        EXPECT_EQ(side->tail, candies().star);
        EXPECT_TRUE(candies().noCandy);

        // The stolen candy becomes a child of the thief, whose movement therefore carries it.
        BaseElement* thief = candies().candy->parent;
        ASSERT_NE(thief, nullptr);
        const float startY = thief->y;
        // While the picture is carried off, the physical point has to stay where it was.
        const Vector held = candies().star->pos;
        run(1300);
        // Its fading ropes may still nudge it, but nothing makes it fall.
        EXPECT_LT(vectDistance(candies().star->pos, held), 5);
        EXPECT_EQ(grab(1)->rope, side);
        // The thief leaves in the direction of gravity's pull reversed or not, by more than 300
        // either way.
        if (flipped) {
            EXPECT_LT(thief->y, startY - 300);
        } else {
            EXPECT_GT(thief->y, startY + 300);
        }
        // By 2100 ms the faded rope is freed and the loss, due at 2000, has been reported.
        run(800);
        EXPECT_EQ(grab(1)->rope, nullptr);
        EXPECT_EQ(losses, 1);
    }
}

}  // namespace
