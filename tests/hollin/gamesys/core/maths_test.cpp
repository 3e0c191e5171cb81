/*
 * Pins the results of the integer trigonometry, root, power, angle and blending helpers by
 * comparing them with the floating-point library or with values worked out by hand. The tests are
 * independent of one another. Most expectations sit on a boundary, where truncating, rounding and
 * wrapping give different answers, so a changed rounding rule shows up here first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/maths/integer_maths.h"
#include "hollin/gamesys/shared/screen_blend.h"
#include "tests/support/hollin/hollin_screen.h"

namespace {

TEST(IntegerMaths, SinesAndCosinesFollowTheRealOnesThroughSeveralTurns) {
    for (int degrees = -800; degrees <= 800; ++degrees) {
        const double radians = degrees * M_PI / 180;
        ASSERT_EQ(GsSin100(degrees), std::lround(100 * std::sin(radians))) << degrees;
        ASSERT_EQ(GsCos100(degrees), std::lround(100 * std::cos(radians))) << degrees;
        // The tiny excess over 65536 keeps exact results from truncating one too low: the double
        // sine of 30 degrees is just under 0.5, yet 32768 is expected.
        ASSERT_EQ(GsSin65535(degrees), std::trunc(65536.0000001 * std::sin(radians))) << degrees;
        ASSERT_EQ(GsCos65535(degrees), std::trunc(65536.0000001 * std::cos(radians))) << degrees;
    }
    // INT_MIN leaves -128 after whole turns of 360, and cosine ignores the sign.
    EXPECT_EQ(GsCos100(INT_MIN), GsCos100(128));
    EXPECT_EQ(GsTan100(45), 100);
    // The tangent is cut, not rounded: -57.7 gives -57.
    EXPECT_EQ(GsTan100(150), -57);
    EXPECT_EQ(GsTan100(90), 0x40000000);
}

// The angle is rounded down inside its quadrant and then mirrored: (-100, 58) is 30.1 degrees, cut
// to 30, and 180 - 30 gives 150. Steep slopes stop at 88, and a slight negative slope gives 360,
// not 0.
TEST(IntegerMaths, ArcTangentsRoundDownInEachQuadrant) {
    const struct {
        int x, y, degrees;
    } cases[] = {{0, 0, 0},       {0, 5, 90},        {0, -5, 270},    {100, 100, 45},
                 {100, 99, 44},   {-100, 0, 180},    {-100, 58, 150}, {-100, -58, 210},
                 {100, -58, 330}, {100000, -1, 360}, {1, 400000, 88}, {-1, INT_MIN, 268}};
    for (const auto& c : cases) {
        EXPECT_EQ(GsArcTan(c.x, c.y), c.degrees) << c.x << ", " << c.y;
    }
    EXPECT_EQ(GsArcTan10000(174), 0);
    EXPECT_EQ(GsArcTan10000(-175), 1);
    EXPECT_EQ(GsArcTan100(INT_MAX), 88);
}

TEST(IntegerMaths, SquareRootStepsAtEverySquare) {
    // The counter is unsigned because 65535 squared does not fit an int.
    for (uint32_t root = 1; root <= 65535; ++root) {
        ASSERT_EQ(GsSqrt(root * root), static_cast<int>(root));
        ASSERT_EQ(GsSqrt(root * root - 1), static_cast<int>(root) - 1);
    }
    EXPECT_EQ(GsSqrt(UINT32_MAX), 65535);
    EXPECT_EQ(GsDistance2D({-1, 2}, {2, 6}), 5);
    EXPECT_EQ(GsDistance2DHV({-1, 6}, {2, 2}), 7);
}

TEST(IntegerMaths, PowersLogarithmsAndDigits) {
    EXPECT_EQ(GsPow(3, 5), 243);
    EXPECT_EQ(GsPow(-2, 31), INT_MIN);
    EXPECT_EQ(GsPow(2, 32), 0);
    EXPECT_EQ(GsLog(100, 10), 2);
    EXPECT_EQ(GsLog(5, 10), 0);
    EXPECT_EQ(GsCipher(-123), 3);
    EXPECT_EQ(GsCipher(0), 0);
    EXPECT_EQ(GsDivideRoundUp(7, 2), 4);
    EXPECT_EQ(GsDivideRoundUp(-7, 2), -2);
    // Four digits are read from index 2, "Ff09", and appended to the starting value 1.
    EXPECT_EQ(GsReadHex("!cFf09", 4, 2, 1), 0x1FF09u);
    EXPECT_EQ(GsReadHex("a", 0, 0, 0), 10u);
}

TEST(IntegerMaths, NothingDividesByZeroOrLoopsForEver) {
    EXPECT_EQ(GsDivideRoundUp(7, 0), 0);
    for (const int base : {-1, 0, 1}) {
        EXPECT_EQ(GsLog(7, base), 0);
    }
    EXPECT_EQ(GsNewtonRaphsonMethod(GsSquareFn, GsSquareDiff, 9, 0), 0u);
}

TEST(GameMaths, AnglesAndWraps) {
    EXPECT_EQ(Mod(-1, 6), 5);
    EXPECT_EQ(Mod(6, 6), 0);
    // The modulus is added only once, -7 + 6, so a value further out stays negative.
    EXPECT_EQ(Mod(-7, 6), -1);
    EXPECT_EQ(AngSgn(179), 1);
    EXPECT_EQ(AngSgn(-180), -1);
    EXPECT_EQ(AngDis(350, 10), 20);
    EXPECT_EQ(AngDis(10, 350), -20);
    EXPECT_EQ(AngDis(0, 180), 180);
    EXPECT_EQ(AngDis(180, 0), 180);
    EXPECT_EQ(Get8Dir(359), 0);
    EXPECT_EQ(Get8Dir(200), 4);
    // Directions are the nearest multiple of 45 degrees, numbered -3 to 4: 210 is -150, which is
    // nearest to -135.
    EXPECT_EQ(Get8Dir(210), -3);
}

TEST(GameMaths, ClassesLengthsAndEdges) {
    const std::pair<int, int> classes[] = {{5000, 0}, {4999, 1}, {3000, 1}, {2999, 2},
                                           {1999, 3}, {1000, 3}, {999, 4}};
    for (const auto& [condition, expected] : classes) {
        EXPECT_EQ(GetConditionArr(condition), expected) << condition;
    }
    const std::pair<int, int> lengths[] = {{-500, 1}, {0, 1},         {9, 1},
                                           {10, 2},   {999999999, 9}, {1000000000, -1}};
    for (const auto& [number, expected] : lengths) {
        EXPECT_EQ(NumberLen(number), expected) << number;
    }
    // The right and bottom edges count as inside: 1 + 3 = 4 and 2 + 4 = 6.
    EXPECT_TRUE(CheckPointIn({1, 2, 3, 4}, {4, 6}));
    EXPECT_FALSE(CheckPointIn({1, 2, 3, 4}, {5, 6}));
}

// A word holds two 16-bit pixels, and the weight runs to 32, which replaces the old colour
// completely.
TEST(ScreenBlend, MixesEachChannelBelowTheReservedRows) {
    // A quarter of the way: white to black is 23, 47, 23, and blue to red is 7, 0, 23.
    EXPECT_EQ(PutAlphaPixel(0xFFFF001F, 0x0000F800, 8), 0xBDF73817);

    support::HollinScreen screen;
    screen.record().topRows = 1;
    screen.fill(0xFFFF);
    DoScreenHalfBlend(0xFFFF, 16);
    EXPECT_EQ(screen.at(479, 0), 0xFFFF);
    EXPECT_EQ(screen.at(0, 1), 0xF7DE) << "the average drops the lowest bits";
    DoScreenHalfBlend(0x001F, 32);
    EXPECT_EQ(screen.at(479, 319), 0x001F);
}

}  // namespace
