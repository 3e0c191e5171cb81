/*
 * Checks the table-driven sine, vector turns, angle and stepping helpers, random ranges and the
 * plane intersection tests. They are free functions fed with plain numbers; the state behind them
 * is the sine table, which fmInit must fill before the trigonometry is used, and the random
 * sequence, which is seeded for a repeatable run. Much of the intersection part probes borders,
 * where touching counts as meeting.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "desktop/standin/standin.h"
#include "ksr/engine/foundation/math/intersection.h"
#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/scalar_math.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

auto isNear(float x, float y) {
    return FieldsAre(FloatNear(x, 1e-5f), FloatNear(y, 1e-5f));
}

TEST(MathTest, TheSineTableTruncatesTowardZero) {
    // The table has 1024 steps per turn, about 163 per radian, and the index drops its fraction.
    // So -0.001 gives index 0, where rounding down would give -1. The angle -1 gives -162, wrapped
    // to 862, and 7 gives 1140, wrapped to 116. NaN reads as 0.
    fmInit();
    EXPECT_EQ(fmSin(-0.001f), 0);
    EXPECT_EQ(fmCos(0.006f), 1);
    EXPECT_EQ(fmSin(-1), static_cast<float>(std::sin(862 * kPi / 512)));
    EXPECT_EQ(fmCos(7), static_cast<float>(std::cos((1140 - 1024) * kPi / 512)));
    EXPECT_EQ(fmSin(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathTest, PositiveAnglesTurnXTowardY) {
    fmInit();
    // The extra 0.001 keeps the product safely above index 256, a quarter of the table; a hair
    // less would be cut to 255.
    const double quarterTurn = kPi / 2 + 0.001;
    EXPECT_THAT(vectRotate({2, 1}, quarterTurn), isNear(-1, 2));
    EXPECT_THAT(vectRotateAround({12, 21}, quarterTurn, 10, 20), isNear(9, 22));
    // From (1, 1) to (4, 5) is (3, 4), or (0.6, 0.8) at length 1, and its perpendicular is (0.8,
    // -0.6).
    EXPECT_THAT(vectSidePerp({1, 1}, {4, 5}), isNear(0.8f, -0.6f));
    EXPECT_FLOAT_EQ(vectToAngle({1, 0}), kPi / 2);
}

TEST(MathTest, AnglesComeIntoOneTurn) {
    // The upper end is kept, so 360 and 720 give 360 while -360 gives 0. At 2 to the 40th
    // neighbouring floats lie 131072 apart, so subtracting 360 repeatedly would never change the
    // value; the remainder has to be computed directly.
    const std::pair<float, float> cases[] = {{725, 5},  {-30, 330}, {360, 360},   {720, 360},
                                             {-360, 0}, {0, 0},     {0x1p40f, 16}};
    for (const auto& [angle, expected] : cases) {
        EXPECT_EQ(angleTo0_360(angle), expected) << angle;
    }
}

TEST(MathTest, AStepperReportsItsArrivalOnce) {
    // Speed 2 for half a second is a step of 1. From 2 the value goes to 1, then 0, which is
    // reported; from 1.5 the second step would overshoot and is held at 0. The third call finds it
    // already there and reports nothing.
    for (const float start : {2.0f, -2.0f, 1.5f, -1.5f}) {
        float value = start;
        EXPECT_FALSE(moveVariableToTarget(&value, 0, 2, 0.5f));
        EXPECT_TRUE(moveVariableToTarget(&value, 0, 2, 0.5f));
        EXPECT_FALSE(moveVariableToTarget(&value, 0, 2, 0.5f));
        EXPECT_EQ(value, 0);
    }
}

TEST(MathTest, RandomRangesIncludeBothEnds) {
    standin::seedRandom(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(randomInRange(-1, 1));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    // An empty range has nothing to choose from and yields 0.
    EXPECT_EQ(randomBelow(0), 0);
}

TEST(IntersectionTest, Segments) {
    EXPECT_TRUE(lineInLine(0, 0, 4, 4, 0, 4, 4, 0));
    EXPECT_TRUE(lineInLine(0, 0, 4, 4, 4, 4, 9, 0));
    // Segments on one common line count as meeting even with a gap between them.
    EXPECT_TRUE(lineInLine(0, 0, 1, 1, 5, 5, 6, 6));
    EXPECT_FALSE(lineInLine(0, 0, 4, 4, 0, 1, 4, 5));
    // The second segment crosses the first one's line at (2, 2), beyond its end. Both argument
    // orders are tried because each segment must be checked against the other's line.
    EXPECT_FALSE(lineInLine(0, 0, 1, 1, 0, 4, 4, 0));
    EXPECT_FALSE(lineInLine(0, 4, 4, 0, 0, 0, 1, 1));
}

TEST(IntersectionTest, SegmentAgainstRectangle) {
    const auto meets = [](Vector a, Vector b) {
        return lineInRect(a.x, a.y, b.x, b.y, 100, 100, 60, 60);
    };
    EXPECT_TRUE(meets({110, 110}, {120, 150}));
    EXPECT_TRUE(meets({130, 0}, {130, 300}));
    // The box spans 100 to 160 both ways, so this segment runs along its edge, which counts.
    EXPECT_TRUE(meets({0, 160}, {300, 160}));
    EXPECT_TRUE(meets({200, 210}, {50, 60}));
    EXPECT_FALSE(meets({10, 110}, {90, 150}));
    // Here x + y is 190, below the 200 of the corner (100, 100), though the bounding boxes
    // overlap. The next one, at 330, passes the opposite corner's 320 in the same way.
    EXPECT_FALSE(meets({80, 110}, {110, 80}));
    EXPECT_FALSE(meets({180, 150}, {150, 180}));
}

TEST(IntersectionTest, AGrazedCornerTouches) {
    EXPECT_TRUE(lineInRect(56, 184, 100, 100, 100, 100, 60, 60));
}

TEST(IntersectionTest, RectanglesAreCutInTheFirstOnesCoordinates) {
    EXPECT_THAT(rectInRectIntersection(10, 20, 50, 40, 15, 30, 5, 6), FieldsAre(5, 10, 5, 6));
    EXPECT_THAT(rectInRectIntersection(10, 20, 50, 40, 0, 50, 30, 30), FieldsAre(0, 30, 20, 10));
    // Positions are relative to the first rectangle. Rectangles that do not overlap give a
    // negative size, here min(60, 75) - 70 = -10 by min(60, 5) - 20 = -15, so the size must be
    // checked before use.
    EXPECT_THAT(rectInRectIntersection(10, 20, 50, 40, 70, 0, 5, 5), FieldsAre(60, 0, -10, -15));
}

TEST(IntersectionTest, PointsAgainstPolygonsAndSegments) {
    const Vector notched[] = {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
    EXPECT_TRUE(pointInPolygon(1, 2, 5, notched));
    // The point (2, 3) lies in the notch above the vertex (2, 2): inside the bounding box but
    // outside the polygon.
    EXPECT_FALSE(pointInPolygon(2, 3, 5, notched));
    EXPECT_FALSE(pointInPolygon(1, 2, 0, notched));

    // Listed in the order of the result codes 0 to 6: the two sides, beyond the end, behind the
    // start, between, on the start, on the end.
    const Vector byOrientation[] = {{1, 1}, {1, -1}, {3, 0}, {-1, 0}, {1, 0}, {0, 0}, {2, 0}};
    int expected = 0;
    for (const Vector point : byOrientation) {
        EXPECT_EQ(pointOrientation(0, 0, 2, 0, point.x, point.y), expected++);
    }
}

TEST(IntersectionTest, CirclesAndOrientedBoxes) {
    // The corner (10, 10) is about 4.2 from (13, 13), within the radius of 5, but about 5.7 from
    // (14, 14).
    EXPECT_TRUE(rectInCircle(0, 10, 0, 10, 13, 13, 5));
    EXPECT_FALSE(rectInCircle(0, 10, 0, 10, 14, 14, 5));
    EXPECT_FALSE(rectInCircle(0, 100, 0, 10, 50, 16, 5));

    EXPECT_TRUE(obbInOBB(0, 0, 4, 0, 4, 4, 0, 4, 4, 0, 8, 0, 8, 4, 4, 4));
    // Only the diamond's own edges show the gap.
    EXPECT_FALSE(obbInOBB(0, 0, 4, 0, 4, 4, 0, 4, 6, 3, 9, 6, 6, 9, 3, 6));
    // Along x + y the square ends at 8 and the diamond starts at 9. Swapping the arguments shows
    // that the edges of both boxes are tried as separating axes.
    EXPECT_FALSE(obbInOBB(6, 3, 9, 6, 6, 9, 3, 6, 0, 0, 4, 0, 4, 4, 0, 4));
}

}  // namespace
