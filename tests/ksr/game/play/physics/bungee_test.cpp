/*
 * Checks a rope from its making to its end: how its length is divided into pieces, rolled in and
 * out, strengthened, cut, drawn and freed. The rope is a chain of points in which each point holds
 * the link to the one before it, so most tests read the rest lengths of these links. The candy is
 * the rope's tail but is made outside it, and it outlives the rope. Draw calls and allocations are
 * counted from outside, by the null GL and the heap watch.
 */
#include "ksr/engine/foundation/objects/autorelease_pool.h"
#include "tests/ksr/game/play/physics/rope_making.h"
#include "tests/support/heap_watch.h"
#include "tests/support/ksr/scene_stage.h"
#include "tests/support/ksr/vector_matchers.h"
#include "tests/support/null_gl.h"

namespace {

using support::IsAt;
using testing::ElementsAre;

constexpr float kFrame = 0.016f;

class BungeeTest : public testing::Test, protected support::SceneStage {
protected:
    /// From the head on; -1 where the chain is broken.
    static std::vector<float> restLengths(const Bungee* rope) {
        std::vector<float> lengths;
        for (int i = 1; i < rope->partCount(); ++i) {
            // The later point of a pair is asked, as it is the one that holds the link.
            lengths.push_back(rope->partAt(i)->restLengthFor(rope->partAt(i - 1)));
        }
        return lengths;
    }

    static void run(Bungee* rope, int frames) {
        for (int i = 0; i < frames; ++i) {
            rope->update(kFrame, 1);
            // The tail gets a step of its own after the rope's.
            rope->tail->update(kFrame, 1);
        }
    }

    static int drawCallsOf(Bungee* rope) {
        // Cleared first, so that only the calls of this one draw are counted.
        support::nullGlCounts() = {};
        rope->draw();
        return support::nullGlCounts().drawCalls;
    }

    // Autoreleased like the ropes, so a test that empties the pool has to retain it first.
    ConstraintedPoint* candy = makePoint({0, 150});
};

TEST_F(BungeeTest, StartsEvenlySpacedAndThirtyLongerThanAsked) {
    const Bungee* rope = makeRope({}, candy, 100);
    // 100 + 30 = 130, laid out as four full pieces of 30 and a rest of 10. The points are spread
    // evenly over the 150 to the candy, whatever the rest lengths.
    EXPECT_THAT(restLengths(rope), ElementsAre(30, 30, 30, 30, 10));
    for (int i = 0; i < rope->partCount(); ++i) {
        EXPECT_THAT(rope->partAt(i)->pos, IsAt(0, 30 * i));
    }
    EXPECT_LT(makeRope({}, candy, 2e9f)->partCount(), 256);
}

TEST_F(BungeeTest, RollsInAndOutAtTheTail) {
    // A length of 25 starts as 55, or {30, 25}; rolling out 10 fills the last piece to 30 and puts
    // the other 5 in a new one. Rolling out 15 from {30, 15} fills it exactly and adds no piece.
    // Rolling in 33 from {30, 30, 30, 10} removes the last piece and takes 23 from the next,
    // leaving 7. However much is rolled in, one piece of 10 stays.
    const struct {
        float length;
        float roll;
        std::vector<float> expected;
    } cases[] = {{25, 10, {30, 30, 5}},  {15, 10, {30, 25}},      {15, 15, {30, 30}},
                 {15, 30, {30, 30, 15}}, {55, -10, {30, 30, 15}}, {40, -10, {30, 31}},
                 {70, -33, {30, 30, 7}}, {40, -500, {10}}};
    for (const auto& [length, roll, expected] : cases) {
        Bungee* rope = makeRope({}, candy, length);
        if (roll > 0) {
            rope->roll(roll);
        } else {
            rope->rollBack(-roll);
        }
        EXPECT_EQ(restLengths(rope), expected) << length << " rolled by " << roll;
    }
}

TEST_F(BungeeTest, ItsLengthIsTruncatedAfterEveryPiece) {
    // Two pieces of 10.6 each: the sum is cut to 10 after the first, then 20.6 is cut to 20, where
    // cutting once at the end would give 21.
    EXPECT_EQ(makeRope({}, makePoint({0, 21.2f}), 20)->getLength(), 20);
}

TEST_F(BungeeTest, StrengtheningTiesEverySecondPointToTheHead) {
    Bungee* rope = makeRope({}, candy, 90);
    rope->strengthen();
    EXPECT_EQ(rope->partAt(2)->weight, 0.5f);
    // The extra link allows 33 for each piece between the point and the head: 2 * 33 = 66 here and
    // 4 * 33 = 132 for the candy. Rolling in one piece brings the candy's down to 3 * 33 = 99.
    EXPECT_EQ(rope->partAt(2)->restLengthFor(rope->head), 66);
    EXPECT_FALSE(rope->partAt(3)->hasConstraintTo(rope->head));
    EXPECT_EQ(candy->weight, 1);
    EXPECT_EQ(candy->restLengthFor(rope->head), 132);
    EXPECT_EQ(rope->rollBack(30), 0);
    EXPECT_EQ(candy->restLengthFor(rope->head), 99);
}

TEST_F(BungeeTest, HoldsTheCandyUntilAMomentAfterTheCut) {
    Bungee* rope = makeRope({}, candy, 100);
    run(rope, 500);
    EXPECT_NEAR(candy->pos.y, 133, 4);
    rope->setCut(1);
    // The cut is only pending for three frames, in which the rope flashes and stays whole. The
    // fourth frame breaks it.
    run(rope, 3);
    EXPECT_TRUE(rope->cutFlash);
    EXPECT_EQ(drawCallsOf(rope), 15);
    run(rope, 1);
    EXPECT_FALSE(rope->cutFlash);
    // The break adds a point: a loose end, 30 from point 1, follows it, and the old point 2 now
    // starts the candy's half. Hence six gaps where there were five.
    EXPECT_THAT(restLengths(rope), ElementsAre(30, 30, -1, 30, 30, 10));
    EXPECT_EQ(drawCallsOf(rope), 6 + 9);
    rope->hideCandyPiece = true;
    EXPECT_EQ(drawCallsOf(rope), 6);
    run(rope, 125);
    EXPECT_EQ(rope->cutTime, 0);
    EXPECT_GT(candy->pos.y, 1500);
}

TEST_F(BungeeTest, APendingCutSurvivesRollingIn) {
    Bungee* rope = makeRope({}, candy, 100);
    rope->setCut(4);
    // 130 - 60 = 70 leaves points 0 to 3, so the point named by the cut no longer exists. The cut
    // then falls in the last piece, with the loose end 30 from point 2 and the tail alone.
    rope->rollBack(60);
    run(rope, 4);
    EXPECT_THAT(restLengths(rope), ElementsAre(30, 30, 30, -1));
}

TEST_F(BungeeTest, ADyingRopeLeavesNoLinkToItsPoints) {
    ConstraintedPoint* half = retained(candy);
    ConstraintedPoint* otherHalf = retained(makePoint({50, 150}));
    ConstraintedPoint* whole = retained(makePoint({25, 150}));
    half->addConstraintwithRestLengthofType(otherHalf, 50, CONSTRAINT_MAX_DISTANCE);
    otherHalf->addConstraintwithRestLengthofType(half, 50, CONSTRAINT_MAX_DISTANCE);
    Bungee* kept = retained(makeRope({99, 0}, half, 100));
    makeRope({}, half, 90)->strengthen();
    Bungee* joined = makeRope({}, half, 100);
    joined->replaceTail(whole);
    EXPECT_THAT(restLengths(joined), ElementsAre(30, 30, 30, 30, 10));
    joined->rollBack(30);

    // Frees the two ropes that weren't retained. What is left on half is its link to the other
    // half and the one of the kept rope; whole has none. Stepping the kept rope then works through
    // the links that remain.
    NSAutoReleasePool::performAutorelease();
    EXPECT_EQ(whole->constraints->count(), 0);
    EXPECT_EQ(half->constraints->count(), 2);
    EXPECT_TRUE(otherHalf->hasConstraintTo(half));
    run(kept, 1);
    for (NSObject* object : std::array<NSObject*, 4>{kept, half, otherHalf, whole}) {
        object->release();
    }
}

TEST_F(BungeeTest, DrawingMeasuresTheTensionOfTheFirstPiece) {
    Bungee* rope = makeRope({}, candy, 100);
    for (const auto& [stretch, level] :
         {std::pair{30.2f, 0}, {30.4f, 1}, {31.0f, 1}, {34.0f, 2}, {35.0f, 3}}) {
        // The head is at the origin, so this y is the length of the first piece, to be compared
        // with its rest length of 30.
        rope->partAt(1)->pos.y = stretch;
        rope->draw();
        EXPECT_EQ(rope->tensionLevel, level) << stretch;
    }
}

TEST_F(BungeeTest, CountsOnlyThePointsThatItStored) {
    Bungee* single = makeRope({}, candy, 0);
    EXPECT_EQ(drawCallsOf(single), 0);
    // The count is in coordinates, two to a point, and it is set even though a rope of a single
    // piece draws nothing.
    EXPECT_EQ(single->drawPtsCount, 6);
    EXPECT_THAT(single->drawPts[3], IsAt(0, 150));

    Bungee* longRope = makeRope({}, candy, 1500);
    longRope->draw();
    EXPECT_EQ(longRope->drawPtsCount, 2 * (Bungee::kMaxDrawPoints - 1));
}

TEST_F(BungeeTest, SteppingAndDrawingAllocateNothing) {
    const std::array ropes{makeRope({}, candy, 1500), makeRope({50, 0}, candy, 100)};
    ropes[1]->setCut(2);
    run(ropes[1], 4);
    // Starts counting only after the ropes are built and the cut, which adds a point, has been
    // carried out.
    const support::AllocationCounter allocations;
    for (int frame = 0; frame < 50; ++frame) {
        for (Bungee* rope : ropes) {
            run(rope, 1);
            rope->draw();
        }
    }
    EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
