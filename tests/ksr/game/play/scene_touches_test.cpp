/*
 * Drives the scene with fingers and checks what each touch does: cutting ropes, turning wheels,
 * dragging sliders, pressing buttons or hurrying the opening pan. A stroke goes through down, move
 * and up with a finger number, and swipe and tap stand for whole strokes. Touches are given in
 * screen coordinates, so on maps larger than the screen the camera position has to be subtracted.
 * The final test mixes random touches on a crowded level to look for broken state.
 */
#include <random>

#include "ksr/engine/scene/world/camera_2d.h"
#include "ksr/game/build_settings.h"
#include "tests/ksr/game/play/level_fixture.h"
#include "tests/support/null_gl.h"

namespace {

class SceneTouches : public LevelTest {
protected:
    int countAchievement(BuildSetting id) const {
        // The closing quote is part of the text searched for, so a longer name with the same
        // beginning is not counted.
        return shell.countCalls("postAchievement(\"" + NSS(id)->utf8() + "\"");
    }
};

TEST_F(SceneTouches, CutsInQuickSuccessionMakeACombo) {
    // The counter rises once for each move that cuts, however many ropes it parts. The first move
    // parts two and makes 99, the second makes 100 and earns the achievement, and the last swipe
    // makes 101.
    shell.store["PREFS_ROPES_CUT"] = 98;
    play(kCandy + hook({60, 50}, 110) + hook({120, 50}, 80) + hook({200, 50}, 80) +
         hook({260, 50}, 110));
    down({20, 70});
    move({160, 70});
    EXPECT_EQ(scene().combo.ropesCutAtOnce, 2);
    EXPECT_EQ(shell.countCalls("postAchievement"), 0);
    move({210, 70});
    EXPECT_EQ(countAchievement(kAchievementRopeCombo3), 1);
    EXPECT_EQ(countAchievement(kAchievementRopesCut100), 1);
    // The pause ends the combo, so the next cut counts from one again.
    run(64);
    swipe({300, 40}, {200, 110});
    EXPECT_EQ(scene().combo.ropesCutAtOnce, 1);
    EXPECT_EQ(counter("PREFS_ROPES_CUT"), 101);
}

TEST_F(SceneTouches, FingersBeyondTheFiveCutNothing) {
    play(kHangingCandy);
    // Valid fingers run from 0 to 4. The valid one comes last because its cut would spoil the
    // check of the two that must be ignored.
    for (const int finger : {-1, 5, 4}) {
        down({100, 75}, finger);
        move({220, 75}, finger);
        up({220, 75}, finger);
        EXPECT_EQ(grab(0)->rope->isCut(), finger == 4);
    }
}

TEST_F(SceneTouches, ATrailIsDrawnWithoutItsEmptyPiecesAndFadesInATenthOfASecond) {
    const auto trailVertices = [this] {
        // Zeroed before drawing, so the result counts the trail alone.
        support::nullGlCounts().vertices = 0;
        scene().drawCuts();
        return support::nullGlCounts().vertices;
    };
    play(kHangingCandy);
    down({20, 300});
    // Moving to the same spot makes a piece without length, which must draw nothing.
    move({20, 300});
    EXPECT_EQ(trailVertices(), 0);
    move({90, 300});
    EXPECT_EQ(trailVertices(), 8) << "three pieces of the four";
    // After 96 ms the trail is still whole; one more frame takes it past a tenth of a second.
    run(96);
    EXPECT_EQ(trailVertices(), 8);
    frame();
    EXPECT_EQ(trailVertices(), 0);
}

TEST_F(SceneTouches, ABladeCutsWhatSweepsThroughItsBox) {
    play(kHangingCandy);
    Razor* blade = autoreleased(new Razor)->init();
    blade->width = blade->height = 10;
    scene().objects.razors->addObject(blade);
    // At its first place the blade is far from the rope and must not cut it.
    run(50);
    EXPECT_FALSE(grab(0)->rope->isCut());
    // The box of 10 now starts just left of the rope at x 160 and covers it.
    blade->x = 155;
    blade->y = 100;
    run(32);
    EXPECT_EQ(grab(0)->rope->cutIndex, 2);
}

TEST_F(SceneTouches, CuttingItsRopeKnocksASpiderOff) {
    // The second hook holds the candy when the spider's rope is cut, so the level is not lost by a
    // fall.
    play(kCandy + hook({160, 30}, 90, "spider='true'") + hook({260, 150}, 90));
    run(500);
    cutTheRope();
    run(6000);
    EXPECT_EQ(counter("PREFS_SPIDERS_BUSTED"), 1);
    EXPECT_EQ(countSound(SOUND_SPIDER_WIN), 0);
}

TEST_F(SceneTouches, APumpBlowsUnlessTheFingerMovesAway) {
    // The limit for a press that still counts lies between 10 and 11 units of movement.
    for (const auto& [moved, blows] : {std::pair{10.0f, true}, {11.0f, false}}) {
        play(kHangingCandy + element("pump", {60, 150}));
        swipe({60, 150}, {60 + moved, 150});
        run(200);
        EXPECT_EQ(candyPosition().x > 170, blows) << moved;
    }
}

TEST_F(SceneTouches, AWheelPaysOutRopeAndShieldsItFromStrokesThatPassOverIt) {
    play(kCandy + hook({160, 30}, 90, "wheel='true'"));
    // This stroke crosses the rope at about y 86 and would cut it, but it also passes about 32
    // from the wheel's centre, which protects the rope.
    swipe({220, 0}, {150, 100});
    EXPECT_FALSE(grab(0)->rope->isCut());
    down({190, 30});
    // Twenty steps of 0.1 radians on a circle of radius 30. Each pays out 2 units, so the rope
    // grows from 120 to 160.
    for (int step = 1; step <= 20; ++step) {
        move(Vector{160, 30} + vectForAngle(0.1f * step) * 30);
        frame();
    }
    up({160, 60});
    run(1000);
    EXPECT_NEAR(grab(0)->rope->getLength(), 120 + 20 * 2, 5);
    EXPECT_EQ(grab(0)->wheelTouch, kNoFinger);
}

TEST_F(SceneTouches, ASliderCarriesItsRopeWithinItsTrack) {
    // The hook starts 20 along a track of 100, which therefore runs from x 140 to 240. Drags
    // beyond either end stop there.
    play(kCandy + hook({160, 30}, 90, "moveLength='100' moveOffset='20'") +
         element("grab", {40, 300}, "radius='20' moveLength='50' moveVertical='true'"));
    swipe({160, 30}, {300, 90});
    EXPECT_EQ(grab(0)->rope->head->pin, (Vector{240, 30}));
    swipe({240, 30}, {0, 90});
    EXPECT_EQ(grab(0)->x, 140);
    EXPECT_FALSE(grab(0)->rope->isCut());
    swipe({40, 300}, {90, 320});
    // The vertical slider ignores the sideways part of the drag. Its circle begins 20 to the right
    // of x 40, hence 60, and follows the finger down to 320.
    EXPECT_EQ(grab(1)->circlePts[0], (Vector{60, 320}));
}

TEST_F(SceneTouches, ASpikeButtonTurnsItsWholeGroup) {
    const DynamicArray* spikes =
        play(kHangingCandy + element("spike1", {60, 300}, "size='1' toggled='1'") +
             element("spike1", {160, 300}, "size='1' toggled='1' angle='45'") +
             element("spike1", {260, 300}, "size='1' toggled='2'"))
            .objects.spikes;
    tap({60, 300});
    // Gives the turn time to finish. Angles grow by 90 from where they were, so 45 becomes 135,
    // while the other group stays put.
    run(400);
    EXPECT_EQ(spikes->at<Spikes>(0)->rotation, 90);
    EXPECT_EQ(spikes->at<Spikes>(1)->rotation, 135);
    EXPECT_EQ(spikes->at<Spikes>(2)->rotation, 0);
}

TEST_F(SceneTouches, TheGravitySwitchActsWhenReleasedOnItsFaceAndARestartResetsIt) {
    play(kCandy + element("gravitySwitch", {60, 300}), 320, 480, 6);
    // A press that begins on the switch but is released 100 below it must change nothing.
    swipe({60, 300}, {60, 400});
    EXPECT_TRUE(scene().gravity.gravityNormal);
    tap({60, 300});
    run(400);
    EXPECT_LT(candyPosition().y, 100);
    EXPECT_EQ(scene().objects.earthAnims->at<Image>(0)->rotation, 180);
    tap({60, 300});
    EXPECT_EQ(globalGravity.y, 784);
    // Leaves gravity reversed on purpose. It is a global value and would carry over into the
    // rebuilt level if the restart did not reset it.
    tap({60, 300});
    scene().restart();
    EXPECT_EQ(globalGravity.y, 784);
}

TEST_F(SceneTouches, TheOpeningPanStopsTheClockAndTheCutsButCanBeHurried) {
    const struct {
        int width;
        int height;
        Vector start;
    } maps[] = {{320, 960, {0, 480}}, {640, 480, {320, 0}}};
    // The clock stands still during the pan, so any time above zero means that it has ended.
    const auto panEnded = [this] { return scene().time > 0; };
    for (const auto& [width, height, start] : maps) {
        play(kHangingCandy, width, height);
        EXPECT_EQ(scene().camera->pos, start);
        EXPECT_FALSE(runUntil(panEnded, 1500));
        EXPECT_TRUE(runUntil(panEnded, 5000));
        EXPECT_EQ(scene().camera->pos, vectZero);

        scene().restart();
        // Shifted by the camera's start so that the stroke crosses the rope on the map; only the
        // running pan prevents the cut.
        swipe(Vector{100, 75} - start, Vector{220, 75} - start);
        EXPECT_FALSE(grab(0)->rope->isCut());
        // The same pan took more than 1500 ms untouched, so ending within 600 shows that the touch
        // hurried it.
        EXPECT_TRUE(runUntil(panEnded, 600));
    }
}

TEST_F(SceneTouches, TouchesLandOnTheMapUnderTheCamera) {
    play(element("candy", {160, 850}) + hook({160, 730}, 90), 320, 960);
    ASSERT_TRUE(runUntil([this] { return scene().time > 0; }, 8000));
    // The camera rests 480 down, so map height 775 is touched at 295 on the screen.
    swipe({100, 775 - 480}, {220, 775 - 480});
    EXPECT_TRUE(grab(0)->rope->isCut());
}

// Mostly for the sanitizers: ropes are cut, wound, joined, stolen and freed in every order.
TEST_F(SceneTouches, RandomFingersLeaveACrowdedLevelSound) {
    const std::string crowd =
        halves({120, 150}, {200, 150}) + kCreatureBelow +
        hook({150, 40}, 90, "part='L' wheel='true'") + hook({170, 40}, 90, "moveLength='80'") +
        hook({40, 120}, 120, "part='L' spider='true'") +
        element("grab", {200, 280}, "radius='50' spider='true'") + element("bubble", {130, 250}) +
        element("pump", {40, 200}) + element("sock", {160, 330}, "angle='-90'") +
        element("sock", {280, 200}, "angle='180'") + element("gravitySwitch", {40, 420}) +
        element("spike1", {260, 340}, "size='1' toggled='1'") +
        element("bouncer1", {90, 350}, "size='1'") +
        element("star", {160, 200}, "timeout='2' path='RC30' moveSpeed='40'");
    // Guards the test itself: without at least one join the random play would have missed that
    // path.
    int joins = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        play(crowd);
        // A fixed seed repeats the same touches, so a failing round can be replayed from the seed
        // in the trace.
        std::mt19937 random(seed);
        for (int step = 0; step < 1000; ++step) {
            const Vector point{static_cast<float>(random() % 320),
                               static_cast<float>(random() % 480)};
            const int finger = static_cast<int>(random() % 2);
            constexpr std::array gestures{&LevelStage::down, &LevelStage::move, &LevelStage::up};
            // Only values 0 to 2 of 12 pick a gesture, so about three frames in four pass without
            // a touch.
            if (const uint32_t gesture = random() % 12; gesture < gestures.size()) {
                (this->*gestures[gesture])(point, finger);
            }
            frame();
            // A division by zero in the physics would spread through the positions as a value that
            // is not finite.
            ASSERT_TRUE(std::isfinite(candyPosition().x + candyPosition().y));
        }
        joins += countSound(SOUND_CANDY_LINK);
    }
    EXPECT_GT(joins, 0);
    // Each matrix pushed while drawing must have been popped again.
    EXPECT_EQ(support::nullGlCounts().matrixDepth, 0);
}

}  // namespace
