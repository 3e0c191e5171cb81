/*
 * Checks points on circles and Bezier curves against values worked out by hand.
 */
#include "ksr/engine/graphics/curves.h"

#include <gtest/gtest.h>

namespace {

TEST(Curves, CircleStartsAtTheRightAndRunsClockwise) {
    const Vector expected[] = {{11, 2}, {1, 12}, {-9, 2}, {1, -8}};
    Vector points[4];
    calcCircle(1, 2, 10, 4, points);
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(vectDistance(points[i], expected[i]), 1e-5) << i;
    }
}

TEST(Curves, BezierTakesAnyNumberOfControlPoints) {
    const Vector corner[] = {{0, 0}, {10, 0}, {10, 10}};
    // At 0.5 the weights are 1/4, 1/2 and 1/4, so x = 5 + 2.5 and y = 2.5.
    EXPECT_EQ(calcPathBezier(corner, 3, 0.5f), (Vector{7.5f, 2.5f}));

    std::vector<Vector> line;
    for (int i = 0; i <= 400; ++i) {
        line.push_back({static_cast<float>(i), 0});
    }
    // Evenly spaced points give x = 400 × 0.25.
    EXPECT_EQ(calcPathBezier(line.data(), 401, 0.25f), (Vector{100, 0}));
}

}  // namespace
