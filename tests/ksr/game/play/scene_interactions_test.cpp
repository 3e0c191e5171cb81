/*
 * Plays small levels built from XML fragments and checks how the candy reacts to ropes, stars,
 * bubbles, pumps, socks, bouncers and spikes, whole or in halves. Each test builds its level with
 * play, which also gives access to the scene, and nearly all then step time in milliseconds with
 * run or a runUntil helper. Results are read from live objects, sound counts and stored counters.
 * Elements are addressed by their order in the level text, so adding one ahead of another shifts
 * the indexes used in the checks.
 */
#include "ksr/game/play/tutorials.h"
#include "tests/ksr/game/play/level_fixture.h"

namespace {

class SceneInteractions : public LevelTest {
protected:
    bool runUntilMode(CandyMode mode) {
        // The wait gives up after 3000 ms and returns false, so callers have to assert the result.
        return runUntil([=] { return candies().twoParts == mode; }, 3000);
    }
};

TEST_F(SceneInteractions, AHookTakesTheCandyWithinItsRadiusAndFifteenMore) {
    // The candy starts at (160, 150). The first hook is 95 away, exactly 80 + 15, and takes it;
    // the second is 96 away and must stay without a rope.
    play(kCandy + element("grab", {160, 55}, "radius='80'") +
         element("grab", {160, 54}, "radius='80'"));
    run(2000);
    EXPECT_EQ(countSound(SOUND_ROPE_GET), 1);
    EXPECT_EQ(grab(1)->rope, nullptr);
    // The new rope is expected to be 30 longer than the 95 at which it caught the candy.
    EXPECT_NEAR(grab(0)->rope->getLength(), 95 + 30, 5);
}

TEST_F(SceneInteractions, ATautRopeTurnsTheCandyWhichSpinsOnAfterTheCut) {
    // A hook given a length of 90 makes a rope of about 120, which is just the distance from the
    // candy to this hook. The rope is therefore taut from the start and turns the candy as it
    // swings.
    play(element("candy", {40, 30}) + hook({160, 30}, 90));
    ASSERT_TRUE(runUntil([&] { return candyPosition().x > 140; }, 2000));
    // Kept from before the cut, so that the last check measures only the turning that goes on
    // without a rope: at least 10 more in the same, negative direction within 200 ms.
    const float turned = candies().candyMain->rotation;
    EXPECT_LT(turned, -20);
    cutTheRope();
    run(200);
    EXPECT_LT(candies().candyMain->rotation, turned - 10);
}

TEST_F(SceneInteractions, ATimedStarVanishesUncollected) {
    play(kHangingCandy + element("star", {160, 250}, "timeout='0.5'"));
    // The two runs bracket the timeout of 500 ms: at 480 the star is still there, at 530 it has to
    // be gone.
    run(480);
    EXPECT_EQ(scene().objects.stars->count(), 1);
    run(50);
    // The cut comes after the star has expired. The candy then falls through (160, 250), where a
    // star that was only hidden would still be collected.
    cutTheRope();
    run(900);
    // Neither count can be negative, so a sum of zero proves both that no star is left and that
    // none was collected.
    EXPECT_EQ(scene().objects.stars->count() + scene().starsCollected, 0);
    EXPECT_EQ(scene().aniPool->childsCount(), 0);
}

TEST_F(SceneInteractions, ABubbleLiftsTheCandyUntilItIsTouched) {
    // The candy starts inside the first bubble and rises from 300 through the second at 220, so
    // waiting for y below 200 guarantees that it has met both.
    play(element("candy", {160, 300}) + element("bubble", {160, 300}) +
         element("bubble", {160, 220}));
    ASSERT_TRUE(runUntil([&] { return candyPosition().y < 200; }, 4000));
    EXPECT_EQ(countSound(SOUND_BUBBLE), 2);
    EXPECT_EQ(countSound(SOUND_BUBBLE_BREAK), 1) << "the first pops as the second takes over";

    // The two touches bracket the reach of a pop: 31 from the candy leaves the bubble whole, 29
    // bursts it.
    tap(candyPosition() + Vector{31, 0});
    EXPECT_NE(candies().candyBubble, nullptr);
    down(candyPosition() + Vector{29, 0});
    // The press is spent on the bubble and must not also begin a drag.
    EXPECT_FALSE(scene().fingers[0].dragging);
    EXPECT_EQ(counter("PREFS_BUBBLES_POPPED"), 1);
    // On its way down to 400 the candy passes the places of both bubbles again, which is why the
    // count of two is checked once more.
    EXPECT_TRUE(runUntil([&] { return candyPosition().y > 400; }, 1500));
    EXPECT_EQ(countSound(SOUND_BUBBLE), 2) << "a bubble is taken only once";
}

TEST_F(SceneInteractions, AFloatingCandyAtTheTopRightTriggersTheHeldBackTutorials) {
    play("<gameDesign ropePhysicsSpeed='1' special='1'/>" + element("candy", {250, 150}) +
         element("bubble", {250, 150}) +
         element("tutorialText", {9, 9}, "locale='en' special='1'") +
         element("tutorial01", {9, 9}, "locale='en' special='1'"));
    // Both rounds run on the same level. The first stops just under a height of 105, where text
    // and image must still be transparent; the second goes on below 90, where both must show.
    for (const bool triggered : {false, true}) {
        ASSERT_TRUE(runUntil([&] { return candyPosition().y < (triggered ? 90 : 105); }, 3000));
        for (const DynamicArray* list :
             {scene().objects.tutorials, scene().objects.tutorialImages}) {
            EXPECT_EQ(list->at<BaseElement>(0)->color.a > 0, triggered);
        }
    }
}

TEST_F(SceneInteractions, APumpPushesOnlyWhatIsInFrontOfIt) {
    // The candy is at (160, 150). Pumps 150 and 50 to its left push with 100 and 300, so nearer is
    // stronger. The others fail in turn because the candy is 50 off the axis, behind the pump, or
    // 230 away.
    const std::pair<Vector, float> cases[] = {{{10, 150}, 100 * 0.016f},
                                              {{110, 190}, 300 * 0.016f},
                                              {{110, 200}, 0},
                                              {{200, 150}, 0},
                                              {{-70, 150}, 0}};
    for (const auto& [position, push] : cases) {
        play(kCandy + element("pump", position, "angle='0'"));
        // Calling the pump directly, with no frame run in between, measures a single push of one
        // 0.016 s step.
        scene().operatePump(scene().objects.pumps->at<Pump>(0));
        EXPECT_NEAR(candyPosition().x, 160 + push, 0.02) << position.x << ", " << position.y;
        EXPECT_NEAR(candyPosition().y, 150, 0.05);
    }
}

TEST_F(SceneInteractions, ASockSendsTheCandyOutOfItsTwinAtNineTenthsOfItsSpeed) {
    // The sock of group 0 stands between the twins in the list, so an exit chosen by order instead
    // of by group would send the candy to the wrong place.
    play(kCandy + element("sock", {160, 250}, "angle='-90' group='1'") +
         element("sock", {280, 50}, "group='0'") +
         element("sock", {40, 100}, "angle='0' group='1'"));
    ASSERT_TRUE(runUntilSound(SOUND_TELEPORT));
    // The candy falls in vertically and leaves sideways, so the vertical speed read here becomes
    // the horizontal speed at the exit.
    const float speed = candies().star->v.y;
    ASSERT_TRUE(runUntil([&] { return candies().targetSock == nullptr; }, 120));
    // It has moved on for one step of a sixtieth of a second.
    EXPECT_NEAR(candyPosition().x, 48 + speed * 0.9 / 60, 0.1);
    EXPECT_NEAR(candyPosition().y, 100, 0.5);

    // Index 2 is the twin of group 1. It stays in the throwing state for more than 700 ms and is
    // ready again by 850.
    const Sock* exit = scene().objects.socks->at<Sock>(2);
    run(700);
    EXPECT_EQ(exit->state, SOCK_THROWING);
    run(150);
    EXPECT_EQ(exit->state, SOCK_READY);
    EXPECT_EQ(counter("PREFS_SOCKS_USED"), 1);
}

TEST_F(SceneInteractions, TheCandyPassesWhatIsNotReadyForIt) {
    const std::string twin = element("sock", {40, 100});
    // In order: a sock without a twin, a sock turned the other way, a half instead of a whole
    // candy, a current that is still off while the candy falls past, and a spike 31 to the side.
    for (const std::string& elements :
         {kCandy + element("sock", {160, 250}, "angle='-90'"),
          kCandy + element("sock", {160, 250}, "angle='90'") + twin,
          halves({160, 150}, {260, 150}) + element("sock", {160, 250}, "angle='-90'") + twin,
          kCandy + element("electro", {160, 250}, "size='5' offTime='5' onTime='1'"),
          kCandy + element("spike1", {191, 250}, "size='1'")}) {
        play(elements);
        EXPECT_TRUE(runUntil([&] { return candyPosition().y > 400; }, 1000)) << elements;
        EXPECT_EQ(countSound(SOUND_TELEPORT) + countSound(SOUND_CANDY_BREAK), 0) << elements;
    }
}

TEST_F(SceneInteractions, ABouncerKeepsTheMotionAlongItAndPushesOncePerContact) {
    const struct {
        Vector from;
        Vector move;
        float push;
    } cases[] = {
        {{160, 280}, {3, 4}, -300}, {{160, 270}, {6, 8}, -400}, {{160, 320}, {3, -4}, 300}};
    // A move of length 5 is answered with 300 and one of length 10 with 400, so the push does not
    // simply double with speed. Its sign turns the candy back to the side it came from.
    for (const auto& [from, move, push] : cases) {
        auto* bouncer = play(kCandy + element("bouncer2", {160, 300}, "size='2'"))
                            .objects.bouncers->at<Bouncer>(0);
        ConstraintedPoint* point = candies().star;
        // The motion of a point is the difference between pos and prevPos, so setting both gives
        // it an exact velocity.
        point->prevPos = from;
        point->pos = from + move;
        scene().handleBouncePtDelta(bouncer, point, 0.01f);
        // The second call stands for the same contact lasting another step and must add nothing.
        scene().handleBouncePtDelta(bouncer, point, 0.01f);
        EXPECT_NEAR(point->pos.x - point->prevPos.x, move.x, 0.001);
        // The push replaces the motion across the bouncer instead of adding to it: a downward 4
        // becomes -300 * 0.01 = -3, not 1.
        EXPECT_NEAR(point->pos.y - point->prevPos.y, push * 0.01, 0.001);
    }
    play(kCandy + element("bouncer2", {160, 300}, "size='2'"));
    run(3000);
    EXPECT_GE(countSound(SOUND_BOUNCER), 3);
    EXPECT_LT(candyPosition().y, 300);
}

TEST_F(SceneInteractions, HalvesJoinIntoACandyThatHangsOnTheirRopesAndCanWin) {
    play(halves({100, 130}, {220, 130}) + hook({150, 30}, 90, "part='L'") + hook({170, 30}, 90) +
         kCreatureBelow);
    ASSERT_TRUE(runUntilMode(CANDY_WHOLE));
    EXPECT_EQ(counter("PREFS_CANDIES_UNITED"), 1);
    run(3000);
    // Both ropes were tied to separate halves and must now end at the one point of the whole
    // candy.
    EXPECT_EQ(grab(0)->rope->tail, candies().star);
    EXPECT_EQ(grab(1)->rope->parts->lastObject(), candies().star);
    // Each rope is about 120 long from y 30 with its hook 10 to the side, which puts the candy
    // very near 150.
    EXPECT_NEAR(candyPosition().y, 150, 8);
    cutTheRope();
    EXPECT_TRUE(runUntil([&] { return wins == 1; }, 4000));
}

TEST_F(SceneInteractions, TheJoinedCandyKeepsAHalfsBubble) {
    // The bubble is 20 from one half and 40 from the other, so it belongs to a half before the two
    // join.
    play(halves({150, 300}, {170, 300}) + element("bubble", {190, 300}));
    ASSERT_TRUE(runUntilMode(CANDY_WHOLE));
    EXPECT_TRUE(candies().candyBubbleAnimation->visible);
    EXPECT_TRUE(runUntil([&] { return candyPosition().y < 200; }, 4000));
}

TEST_F(SceneInteractions, HalvesOnOneSpotJoin) {
    // With no distance between the halves there is no direction to pull them in, and the join must
    // still complete.
    play(halves({160, 150}, {160, 150}));
    EXPECT_TRUE(runUntilMode(CANDY_WHOLE));
}

TEST_F(SceneInteractions, AHalfThatBreaksWhileJoiningStaysBroken) {
    play(halves({150, 150}, {170, 150}) + element("spike1", {122, 150}, "size='1'") +
         kCreatureBelow);
    ASSERT_TRUE(runUntilSound(SOUND_CANDY_BREAK));
    // The break has to fall inside the joining phase, or the test would not cover a join that
    // could bring the candy back.
    ASSERT_EQ(candies().twoParts, CANDY_HALVES_JOINING);
    run(1200);
    EXPECT_TRUE(candies().noCandy);
    EXPECT_EQ(losses, 1);
}

TEST_F(SceneInteractions, ACutRopeIsFreedAndLeavesNoLinkOnTheCandy) {
    play(kHangingCandy + hook({260, 100}, 90));
    // The stroke spans only x 140 to 180 and so leaves the rope of the second hook alone.
    swipe({140, 45}, {180, 45});
    run(2100);
    EXPECT_EQ(grab(0)->rope, nullptr);
    // The one constraint left is the link to the second rope; a leftover from the freed rope would
    // make it two.
    EXPECT_EQ(candies().star->constraints->count(), 1);
    run(500);
    EXPECT_NEAR(vectDistance(candyPosition(), {260, 100}), 120, 10);
}

}  // namespace
