/*
 * Pins exact results of the random generator, the integer square root and the 2D collision
 * helpers, so that a rewrite which changes a value fails here.
 */
#include <gtest/gtest.h>

#include "hollin/gfx/integer_geometry.h"
#include "hollin/gfx/random.h"

namespace {

TEST(Random, KeepsTheSequenceThatSavesDependOn) {
    g_uiRandomNext = 0;
    EXPECT_EQ(Random(32768), 38);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    // The state is one step away from 0, so the calls with 0 and -5 drew nothing from the
    // sequence.
    EXPECT_EQ(g_uiRandomNext, 2531011u);
    EXPECT_EQ(Random(1000000), 7719);
    EXPECT_EQ(Random(1), 0);
    EXPECT_EQ(Random(1000), 437);
}

TEST(Sqrti, StepsUpAtEverySquare) {
    for (uint32_t root = 1; root <= 0xFFFF; ++root) {
        ASSERT_EQ(Sqrti(root * root), root);
        ASSERT_EQ(Sqrti(root * root - 1), root - 1);
    }
    EXPECT_EQ(Sqrti(UINT32_MAX), 0xFFFFu);
}

TEST(Collision, SegmentsMeetWhenTheSecondReachesTheLineOfTheFirst) {
    EXPECT_TRUE(Collision2D_IntersectCheck(0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_TRUE(Collision2D_IntersectCheck(0, 0, 10, 10, 5, 5, 20, 20));
    EXPECT_FALSE(Collision2D_IntersectCheck(0, 0, 10, 10, 11, 11, 20, 20));
    EXPECT_FALSE(Collision2D_IntersectCheck(0, 0, 10, 10, 0, 1, 10, 11));
    // The second segment crosses the line y = x near (11.5, 11.5), beyond (10, 10), and still
    // counts.
    EXPECT_TRUE(Collision2D_IntersectCheck(0, 0, 10, 10, 9, 30, 13, 0)) << "past the first's end";
}

TEST(Collision, APointIsInsideOnlyStrictlyAndForOneOrderOfCorners) {
    EXPECT_TRUE(Collision2D_PolyBoxCheck(5, 5, 0, 0, 10, 0, 10, 10, 0, 10));
    // With its corners listed the other way round, the same square rejects even its centre.
    EXPECT_FALSE(Collision2D_PolyBoxCheck(5, 5, 0, 10, 10, 10, 10, 0, 0, 0));
    EXPECT_FALSE(Collision2D_PolyBoxCheck(0, 5, 0, 0, 10, 0, 10, 10, 0, 10));
}

}  // namespace
