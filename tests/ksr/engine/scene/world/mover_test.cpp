// Path movers, the camera and the quad tree.
#include "ksr/engine/scene/world/mover.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/scene/world/camera_2d.h"
#include "ksr/engine/scene/world/quad_tree.h"
#include "tests/support/ksr/scene_stage.h"
#include "tests/support/ksr/vector_matchers.h"

namespace {

using support::IsAt;

class MoverTest : public testing::Test, protected support::SceneStage {
protected:
    /// Started at (100, 100), and turning 90 degrees a second.
    static Mover* along(StringRef path, int speed = 100) {
        // The capacity is worked out from the text before the mover is set up, and the path must
        // be in place before `start`.
        NSString* text = NSS(path);
        Mover* mover = autoreleased(new Mover)->initWithPathCapacityMoveSpeedRotateSpeed(
            Mover::capacityForPath(text), speed, 90);
        mover->setPathFromStringandStart(text, {100, 100});
        mover->start();
        return mover;
    }
};

TEST_F(MoverTest, CarriesLeftoverTimeAndANewSpeedPastAPoint) {
    Mover* mover = along(U"10,0,10,50,");
    // The start is point 0, the other points are offsets from it, and the trailing comma adds
    // none.
    ASSERT_EQ(mover->pathLen, 3);
    // The stretch under way keeps its speed of 100, so 0.05 seconds cover 5 units. The next update
    // needs half of its 0.1 seconds to reach the point and keeps the rest. The third then has 0.1
    // seconds at 200, which is 20 units.
    mover->setMoveSpeed(200);
    mover->update(0.05f);
    EXPECT_THAT(mover->pos, IsAt(105, 100));
    mover->update(0.1f);
    EXPECT_THAT(mover->pos, IsAt(110, 100));
    mover->update(0.05f);
    EXPECT_THAT(mover->pos, IsAt(110, 120));
    mover->pause();
    mover->update(1);
    EXPECT_THAT(mover->pos, IsAt(110, 120));
    // 0.2 seconds at 90 degrees a second; the paused second adds nothing.
    EXPECT_NEAR(mover->angle, 18, 1e-4);
}

TEST_F(MoverTest, WrapsInBothDirections) {
    Mover* mover = along(U"10,0,10,50");
    mover->jumpToPoint(2);
    mover->update(1);
    EXPECT_EQ(mover->targetPoint, 0);
    // Reversing does not drop the point it is heading for. It still reaches point 0, and the one
    // before that wraps to the last, 2.
    mover->setMoveReverse(true);
    mover->update(1);
    EXPECT_THAT(mover->pos, IsAt(100, 100));
    EXPECT_EQ(mover->targetPoint, 2);
}

TEST_F(MoverTest, ACircleStartsAtItsRight) {
    const Mover* mover = along(U"RA20");
    // A radius of 20 gives ten points, 36 degrees apart, so the second is 20 cos 36 = 16.18 across
    // and 20 sin 36 = 11.756 up or down, depending on the letter after R.
    EXPECT_EQ(mover->pathLen, 10);
    EXPECT_THAT(mover->pos, IsAt(120, 100));
    EXPECT_THAT(mover->path[1], IsAt(116.18, 88.244));
    EXPECT_THAT(along(U"RC20")->path[1], IsAt(116.18, 111.756));
}

TEST_F(MoverTest, AnUnusablePathStandsStillAndSpins) {
    // Missing, tiny, negative and huge radii, an odd count of numbers, a path of no length and a
    // speed of 0. "5,5,5" is refused as a whole; its complete first pair is not followed. The
    // turning goes on regardless: 0.5 seconds at 90 degrees is 45.
    for (Mover* mover :
         {along(U""), along(U"R"), along(U"RC1"), along(U"RC-40"), along(U"RC2000000000"),
          along(U"5"), along(U"5,5,5"), along(U"0,0"), along(U"-50,-50", 0)}) {
        for (int i = 0; i < 5; ++i) {
            mover->update(0.1f);
        }
        EXPECT_THAT(mover->pos, IsAt(100, 100));
        EXPECT_NEAR(mover->angle, 45, 1e-4);
    }
}

TEST_F(MoverTest, ALongListOutgrowsItsCapacity) {
    std::u32string text;
    for (int i = 0; i < 150; ++i) {
        text += U"7,0,";
    }
    const Mover* mover = along(text);
    ASSERT_EQ(mover->pathLen, 151);
    // The offsets are taken from the start and do not add up, so the last point is at 107 too. Its
    // speed is checked as well, because both arrays have to grow.
    EXPECT_THAT(mover->path[150], IsAt(107, 100));
    EXPECT_EQ(mover->moveSpeeds[150], 100);
}

class CameraTest : public testing::Test, protected support::SceneStage {};

TEST_F(CameraTest, PansAtItsSpeedAndSnapsOntoTheTarget) {
    Camera2D* camera = autoreleased(new Camera2D)->initWithSpeedandType(100, CAMERA_CONSTANT_SPEED);
    // The target is where the camera already stands, so a direction found by dividing by the
    // distance would not be a number.
    camera->moveToXYImmediate(0, 0, false);
    EXPECT_EQ(camera->offset, vectZero);
    camera->moveToXYImmediate(300, 400, false);
    camera->update(1);
    // The target is 500 away, and 100 of that along (300, 400) is (60, 80). The next step could
    // cover 450 of the remaining 400, and must end on the target without passing it.
    EXPECT_EQ(camera->pos, (Vector{60, 80}));
    camera->update(4.5f);
    EXPECT_EQ(camera->pos, (Vector{300, 400}));
}

TEST_F(CameraTest, FollowsInWholeUnitsAndStopsJustShort) {
    Camera2D* camera =
        autoreleased(new Camera2D)->initWithSpeedandType(7, CAMERA_PROPORTIONAL_SPEED);
    const auto follow = [camera](int frames) {
        for (int i = 0; i < frames; ++i) {
            camera->moveToXYImmediate(100, 0, false);
            camera->update(1 / 60.0f);
        }
        return camera->pos.x;
    };
    // A step is the distance times 7 / 60, rounded: 11.67 becomes 12. With 4 units left it is
    // 0.47, which rounds to 0, so the camera rests at 96.
    EXPECT_EQ(follow(1), 12);
    EXPECT_EQ(follow(200), 96);
}

TEST(QuadTreeTest, DividesItsSpaceAndHoldsObjectsUntilItGoes) {
    QuadTree* tree = (new QuadTree)->initWithSpaceWidthHeightandDrillDownLevels(320, 480, 2);
    // The fourth child of the root is its lower right quarter, and the second child of that is the
    // upper right quarter of the quarter.
    QuadTreeNode* leaf = tree->root->childs[3]->childs[1].get();
    EXPECT_THAT((std::array{leaf->x, leaf->y, leaf->w, leaf->h}),
                testing::ElementsAre(240, 240, 80, 120));
    EXPECT_EQ(leaf->parent->parent, tree->root.get());
    EXPECT_EQ(leaf->childs[0], nullptr);

    // The object lives on the stack and starts with a count of 1, so the tree must give back
    // exactly what it took. Each node that holds it adds one, removing it from a node that does
    // not hold it changes nothing, and releasing the tree drops the last hold.
    NSObject object;
    tree->addObjecttoNode(&object, leaf);
    tree->addObjecttoNode(&object, leaf->parent);
    tree->removeObjectfromNode(&object, tree->root.get());
    EXPECT_EQ(object.refCount, 3);
    tree->removeObjectfromNode(&object, leaf->parent);
    EXPECT_EQ(object.refCount, 2);
    tree->release();
    EXPECT_EQ(object.refCount, 1);
}

}  // namespace
