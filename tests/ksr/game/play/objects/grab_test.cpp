/*
 * Exercises the grab, the hook a rope hangs from, with its optional parts: the dashed circle, the
 * wheel, the movable track, the spider and the launcher. `make` builds a grab at a fixed place,
 * and `ropeOf` a rope straight below it whose length makes the expected numbers easy to work out.
 * The tests attach the rope with `setRope`, then drive the grab by touches, by `run` or step by
 * step, and read the result from the rope or from the grab's images.
 */
#include "ksr/game/play/objects/grab.h"

#include "ksr/engine/foundation/math/scalar_math.h"
#include "tests/ksr/game/play/objects/object_stage.h"
#include "tests/ksr/game/play/physics/rope_making.h"
#include "tests/support/null_gl.h"

namespace {

using support::IsAt;

class GrabTest : public ObjectStage {
protected:
    static constexpr Vector kPlace{100, 50};

    static Grab* make(float radius = Grab::kNoRadius, bool wheel = false, bool spider = false) {
        Grab* grab = autoreleased(new Grab)->init();
        grab->setPosition(kPlace);
        grab->wheel = wheel;
        grab->setSpider(spider);
        grab->setRadius(radius);
        return grab;
    }

    /// Hanging straight down; a multiple of 30 lies at rest.
    static Bungee* ropeOf(float total) {
        Bungee* rope = makeRope(kPlace, makePoint(kPlace + Vector{0, total}), total - 30);
        // Leaves out the head and the tail, which already have their places. The points between
        // are set 30 apart, and the last link takes up what remains: 10 for a rope of 100.
        for (int i = 1; i < rope->partCount() - 1; ++i) {
            rope->partAt(i)->pos.y = kPlace.y + 30 * i;
        }
        return rope;
    }
};

TEST_F(GrabTest, TheCircleHasWholeDashesAndFadesOnceTheRopeIsOn) {
    EXPECT_EQ(make(10)->circlePtsCount, 16);
    EXPECT_LE(make(2e9f)->circlePtsCount, 4096);
    Grab* grab = make(25);
    const auto dashes = [grab] {
        // Cleared before each drawing, so the count is that of a single `drawBack`.
        support::nullGlCounts() = {};
        grab->drawBack();
        return support::nullGlCounts().drawCalls;
    };
    EXPECT_EQ(dashes(), 13);
    grab->moveTo({200, 50});
    // Moving the grab works out the circle again: its first point lies one radius to the right,
    // 200 + 25.
    EXPECT_THAT(grab->circlePts[0], IsAt(225, 50));

    grab->circleFading = true;
    grab->setRope(ropeOf(90));
    // The circle is drawn in full until the fade ends, and one more step removes it.
    run(grab, 66);
    EXPECT_EQ(dashes(), 13);
    run(grab, 1);
    EXPECT_EQ(dashes(), 0);
}

TEST_F(GrabTest, AWheelRollsOneOrTwoUnitsWithinItsLimits) {
    const struct {
        float total;
        float degrees;
        // The last link starts at 10. A small turn changes it by 1 and a large one by 2, and no
        // turn at all counts as a small turn back. A rope of 520 is too long to let out more, and
        // one of 40 too short to take in.
        float tailLink;
    } cases[] = {{100, 0.3f, 11}, {100, 5, 12}, {100, -0.3f, 9}, {100, 0, 9},
                 {100, -5, 8},    {520, 5, 10}, {40, -5, 10}};
    for (const auto& [total, degrees, tailLink] : cases) {
        Grab* grab = make(Grab::kNoRadius, true);
        Bungee* rope = ropeOf(total);
        grab->setRope(rope);
        const auto turn = static_cast<float>(degreesToRadians(degrees));
        // The finger starts 40 to the right of the centre and moves round it by the given angle.
        // The wheel follows it even where the rope has reached a limit.
        grab->handleWheelTouch(kPlace + Vector{40, 0});
        grab->handleWheelRotate(kPlace + Vector{std::cos(turn), std::sin(turn)} * 40);
        EXPECT_EQ(rope->tail->restLengthFor(rope->partAt(rope->partCount() - 2)), tailLink)
            << total << " turned by " << degrees;
        EXPECT_NEAR(grab->wheelIdle->rotation, degrees, 0.001f);
    }
}

TEST_F(GrabTest, TheSpiralShrinksAsTheRopeGrows) {
    Grab* grab = make(Grab::kNoRadius, true);
    // The scale stops at 0 for a very long rope, and a grab without a rope must give 0 as well.
    for (const auto& [rope, scale] :
         {std::pair{ropeOf(300), 0.7f}, {ropeOf(1290), 0.0f}, {nullptr, 0.0f}}) {
        grab->setRope(rope);
        run(grab, 1);
        EXPECT_FLOAT_EQ(grab->wheelTop->scaleX, scale);
    }
}

TEST_F(GrabTest, ATrackTurnsAboutTheStartOfItsRangeAndStaysPut) {
    stock(IMAGE_HOOK_MOVABLE, 5);
    for (const bool vertical : {false, true}) {
        Grab* grab = make();
        grab->setRope(ropeOf(90));
        grab->setMoveLengthVerticalOffset(201, vertical, 50);
        // The range starts 50 before the grab's place on the chosen axis, from 100 or from 50, and
        // ends 201 further on.
        EXPECT_EQ(grab->minPos, vertical ? 0 : 50);
        EXPECT_EQ(grab->maxPos, vertical ? 201 : 251);
        grab->moveTo({120, 70});
        EXPECT_THAT(grab->rope->head->pin, IsAt(120, 70));

        grab->draw();
        grab->drawBack();
        const Image* track = grab->track;
        EXPECT_EQ(track->width, 238);
        // The point the track turns about: the middle of its 238 units, moved by its rotation
        // centre. It has to be the start of the range, or the vertical track would swing away from
        // it. Moving the grab beforehand must not carry it along.
        const Vector pivot{track->drawX + 119 + track->rotationCenterX, track->drawY + 5};
        EXPECT_THAT(pivot, vertical ? IsAt(100, 0) : IsAt(50, 50));
        EXPECT_EQ(track->rotation, vertical ? 90 : 0);
    }
}

TEST_F(GrabTest, TheSpiderWakesThenWalksToTheLastStretch) {
    Grab* grab = make(Grab::kNoRadius, false, true);
    const auto walk = [grab](int steps) {
        // Arrival is marked by a special value in `spiderPos`, so the loop has to stop there and
        // not treat it as a distance.
        for (int i = 0; i < steps && grab->spiderPos != Grab::kSpiderArrived; ++i) {
            grab->update(kStep);
            grab->updateSpider(kStep);
            grab->draw();
        }
    };
    walk(100);
    EXPECT_FALSE(grab->spiderActive);
    grab->setRope(ropeOf(90));
    // The sound comes once, while the spider is still waking and has not left the start.
    walk(65);
    EXPECT_EQ(shell.countCalls("playSoundLooped(45, false)"), 1);
    EXPECT_EQ(grab->spiderPos, 0);
    walk(105);
    EXPECT_NEAR(grab->spiderPos, 45, 1.5f);
    // The stretches are 10 long and count as 20.
    EXPECT_NEAR(grab->spiderAnim->y, 50 + grab->spiderPos / 2, 0.01f);
    EXPECT_NEAR(grab->spiderAnim->rotation, 360, 0.01f);
    walk(1000);
    // The rope ends at 140, and the spider stops one stretch of 10 before that.
    EXPECT_NEAR(grab->spiderAnim->y, 130, 0.5f);
    EXPECT_EQ(grab->spiderPos, Grab::kSpiderArrived);
}

TEST_F(GrabTest, TheSpiderStaysOnARopeOfMorePointsThanAreStored) {
    Grab* grab = make(Grab::kNoRadius, false, true);
    grab->setRope(ropeOf(1500));
    grab->draw();
    // The start of stretch 99, at 20 for each. That is 990 units down, far from the end of the
    // rope, yet the spider arrives there because no further points are stored.
    grab->spiderPos = 99 * 20;
    grab->updateSpider(kStep);
    EXPECT_EQ(grab->spiderPos, Grab::kSpiderArrived);
    EXPECT_NEAR(grab->spiderAnim->y, 50 + 990, 0.5f);
}

TEST_F(GrabTest, ALauncherCirclesWithItsRopeAtASwingingSpeed) {
    Grab* grab = make();
    grab->setRope(ropeOf(90));
    grab->setLauncher();
    std::vector<float> speeds;
    for (int i = 0; i < 600; ++i) {
        run(grab, 1);
        speeds.push_back(grab->mover->moveSpeeds[0]);
        ASSERT_NEAR(vectDistance(grab->rope->head->pin, kPlace), 30, 1);
    }
    const auto fastest = std::max_element(speeds.begin(), speeds.end());
    EXPECT_EQ(*fastest, 200);
    // The minimum is looked for after the maximum, so it shows the speed falling back to 130 and
    // not a low value from the start.
    EXPECT_EQ(*std::min_element(fastest, speeds.end()), 130);
}

}  // namespace
