/*
 * Checks the movement of single points and the links between them. Points move either by Verlet
 * steps, where the last displacement carries on, or by Euler steps, which sum the forces held in
 * numbered slots. Links are then satisfied by moving both ends according to their weights. The
 * expected values are worked out by hand from small numbers.
 */
#include "tests/ksr/game/play/physics/rope_making.h"
#include "tests/support/ksr/scene_stage.h"
#include "tests/support/ksr/vector_matchers.h"

namespace {

using support::IsAt;

class PointTest : public testing::Test, protected support::SceneStage {
protected:
    // The gravity is global, so it is put back here for the tests that follow, even when an
    // expectation has failed.
    ~PointTest() override { globalGravity = vectZero; }
};

TEST_F(PointTest, FallsAlikeUnderItsOwnAndTheGlobalGravity) {
    // 784 * 0.5 * 0.016 * 2 = 12.544. The second step repeats this move and adds another, so the
    // point is at three times that, and its velocity is the last move of two over 0.5 s, four
    // times. The weight of 2 plays no part.
    const float firstStep = 784 * 0.5f * 0.016f * 2;
    for (const auto& [gravity, sign] : {std::pair{0.0f, 1}, {784.0f, 1}, {-784.0f, -1}}) {
        globalGravity = {0, gravity};
        ConstraintedPoint* point = makePoint({10, 0}, 2);
        point->update(0.5f, 2);
        EXPECT_THAT(point->pos, IsAt(10, sign * firstStep));
        point->update(0.5f, 2);
        EXPECT_THAT(point->pos, IsAt(10, sign * 3 * firstStep));
        EXPECT_THAT(point->v, IsAt(0, sign * 4 * firstStep));
    }
}

TEST_F(PointTest, AnImpulseBecomesVelocityWhichAStepOfNoTimeKeeps) {
    ConstraintedPoint* point = makePoint({});
    point->disableGravity = true;
    point->update(0.1f, 1);
    // 50 * 0.1 shifts the point by 5, and the following step carries on with another 5, to 10.
    point->applyImpulseDelta({50, 0}, 0.1f);
    point->update(0.1f, 1);
    EXPECT_THAT(point->pos, IsAt(10, 0));
    point->update(0, 1);
    EXPECT_THAT(point->v, IsAt(50, 0));
}

TEST_F(PointTest, EulerStepsSumTheForceSlots) {
    ConstraintedPoint* point = makePoint({}, 2);
    point->disableGravity = true;
    point->setForcewithID({200, 0}, 5);
    point->setForcewithID({0, 999}, 2);
    point->deleteForce(2);
    point->updatewithPrecision(0.3f, 0.12f);
    // Three steps of 0.1 s, at 10, 20 and 30 units a second.
    EXPECT_THAT(point->pos, IsAt(6, 0));
    point->resetAll();
    point->update(1);
    EXPECT_THAT(point->pos, IsAt(0, 0));
}

TEST_F(PointTest, EachKindOfLinkActsOnItsSideOfTheRestLength) {
    const struct {
        ConstraintType type;
        float apart;
        float moved;
    } cases[] = {{CONSTRAINT_DISTANCE, 38, 6},     {CONSTRAINT_DISTANCE, 22, -6},
                 {CONSTRAINT_MAX_DISTANCE, 38, 6}, {CONSTRAINT_MAX_DISTANCE, 22, 0},
                 {CONSTRAINT_MIN_DISTANCE, 38, 0}, {CONSTRAINT_MIN_DISTANCE, 22, -6}};
    // A gap of 38 is 8 too long; weights of 1 and 3 share it as 6 and 2. A link for the maximum
    // acts only when too long, one for the minimum only when too short.
    for (const auto& [type, apart, moved] : cases) {
        ConstraintedPoint* light = makePoint({}, 1);
        ConstraintedPoint* heavy = makePoint({apart, 0}, 3);
        light->addConstraintwithRestLengthofType(heavy, 30, type);
        satisfyConstraints(light);
        EXPECT_THAT(light->pos, IsAt(moved, 0));
        EXPECT_THAT(heavy->pos, IsAt(apart - moved / 3, 0));
    }
}

TEST_F(PointTest, CoincidentPointsArePushedApartDiagonally) {
    ConstraintedPoint* point = makePoint({});
    point->addConstraintwithRestLengthofType(makePoint({}), 30, CONSTRAINT_DISTANCE);
    satisfyConstraints(point);
    // The points are treated as (1, 1) apart, a length of 1.414. Of the missing 28.586 each takes
    // half, 14.293, which is 10.107 along each axis.
    EXPECT_THAT(point->pos, IsAt(-10.107, -10.107));
}

TEST_F(PointTest, APinHoldsAndItsNeighbourMovesOnlyItsOwnShare) {
    ConstraintSystem* system = autoreleased(new ConstraintSystem)->init();
    ConstraintedPoint* free = makePoint({40, 0});
    ConstraintedPoint* pinned = makePoint({});
    pinned->pinAt({});
    free->disableGravity = true;
    free->addConstraintwithRestLengthofType(pinned, 30, CONSTRAINT_DISTANCE);
    system->addPart(free);
    system->addPartAt(pinned, 0);
    system->update(0.016f);
    EXPECT_THAT(pinned->pos, IsAt(0, 0));
    // The link is 10 too long and the weights are equal, so the free point moves 5. The pinned
    // point's half is lost, as it returns to its pin, and no further pass makes up for it.
    EXPECT_THAT(free->pos, IsAt(35, 0));
}

}  // namespace
