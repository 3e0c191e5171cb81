/*
 * Answers sines and tangents from tables of whole degrees, and roots, powers and digit counts from
 * integer arithmetic alone. An angle is first folded into 0 to 90 with a sign, and cosines go
 * through the sine of the complement. Arc tangents search the tangent table backwards. The square
 * root runs a general Newton iteration, and the distance builds on that root.
 */
#include "hollin/gamesys/maths/integer_maths.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int kQuarterTurn = 90;
constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;
constexpr int kSineOne = 0x10000;
constexpr int kTangentOne = 10000;
constexpr uint32_t kLargestRoot = 65535;

constexpr std::array<uint8_t, kQuarterTurn + 1> GS_SIN_TABLE = {
    0,  2,  3,  5,  7,  9,  10, 12, 14, 16, 17, 19, 21, 22, 24, 26, 28,  29,  31,  33,  34,  36, 37,
    39, 41, 42, 44, 45, 47, 48, 50, 52, 53, 54, 56, 57, 59, 60, 62, 63,  64,  66,  67,  68,  69, 71,
    72, 73, 74, 75, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 87, 88,  89,  90,  91,  91,  92, 93,
    93, 94, 95, 95, 96, 96, 97, 97, 97, 98, 98, 98, 99, 99, 99, 99, 100, 100, 100, 100, 100, 100};

// Has no entry for 90 degrees, since 65536 does not fit 16 bits; `GsSin65535` supplies it.
constexpr std::array<uint16_t, kQuarterTurn> GS_SIN_TABLE_16BITS = {
    0,     1143,  2287,  3429,  4571,  5711,  6850,  7986,  9120,  10252, 11380, 12504, 13625,
    14742, 15854, 16961, 18064, 19160, 20251, 21336, 22414, 23486, 24550, 25606, 26655, 27696,
    28729, 29752, 30767, 31772, 32768, 33753, 34728, 35693, 36647, 37589, 38521, 39440, 40347,
    41243, 42125, 42995, 43852, 44695, 45525, 46340, 47142, 47929, 48702, 49460, 50203, 50931,
    51643, 52339, 53019, 53683, 54331, 54963, 55577, 56175, 56755, 57319, 57864, 58393, 58903,
    59395, 59870, 60326, 60763, 61183, 61583, 61965, 62328, 62672, 62997, 63302, 63589, 63856,
    64103, 64331, 64540, 64729, 64898, 65047, 65176, 65286, 65376, 65446, 65496, 65526};

/// Tangents times 10000. The steep ones fall short of the true values, and the match plays by them.
constexpr std::array<int32_t, kQuarterTurn> GS_ARCTAN_TABLE = {
    0,     175,   349,   524,   699,   875,   1051,  1228,   1405,   1584,   1763,   1944,  2125,
    2309,  2493,  2679,  2867,  3057,  3249,  3443,  3639,   3838,   4040,   4244,   4452,  4663,
    4877,  5095,  5317,  5543,  5773,  6008,  6248,  6493,   6744,   7001,   7265,   7535,  7812,
    8097,  8390,  8692,  9003,  9324,  9656,  10000, 10354,  10722,  11105,  11502,  11916, 12347,
    12798, 13269, 13762, 14279, 14823, 15396, 16001, 16640,  17317,  18037,  18804,  19622, 20499,
    21440, 22455, 23553, 24745, 26044, 27467, 29033, 30767,  32698,  34862,  37306,  40091, 43295,
    47023, 51418, 56679, 63095, 71099, 81372, 95045, 114157, 142780, 190404, 285437, 569168};

/// An angle of the first quadrant with the same sine but for its sign.
struct FoldedAngle {
    int degrees = 0;
    int sign = 1;
};

FoldedAngle fold(int degrees) {
    // The remainder of a negative angle is negative, so a full turn is added and the remainder
    // taken again. -30 becomes 330, then 150 within its half turn, and ends as 30 with sign -1.
    const int turned = (degrees % kFullTurn + kFullTurn) % kFullTurn;
    const int half = turned % kHalfTurn;
    return {std::min(half, kHalfTurn - half), turned < kHalfTurn ? 1 : -1};
}

int complement(int degrees) {
    // Taking the remainder first keeps the subtraction from overflowing.
    return kQuarterTurn - degrees % kFullTurn;
}

int angleOfTangent(int64_t tangent) {
    const auto first = GS_ARCTAN_TABLE.begin();
    // Finds the last entry that is not above the tangent: for 10000 the search stops at entry 46,
    // and the answer is 45. The table's last entry is left out of the search, so the answer ends
    // at 88. Its first entry is 0, so the answer is not negative.
    const auto above = std::upper_bound(first, GS_ARCTAN_TABLE.end() - 1, std::abs(tangent));
    return static_cast<int>(above - first) - 1;
}

}  // namespace

int GsSin100(int degrees) {
    const FoldedAngle angle = fold(degrees);
    return angle.sign * GS_SIN_TABLE[angle.degrees];
}

int GsCos100(int degrees) {
    return GsSin100(complement(degrees));
}

int GsTan100(int degrees) {
    const int cosine = GsCos100(degrees);
    // The quotient comes from rounded table values: 60 degrees gives 87 * 100 / 50 = 174.
    return cosine == 0 ? kInfiniteTangent : GsSin100(degrees) * 100 / cosine;
}

int GsSin65535(int degrees) {
    const FoldedAngle angle = fold(degrees);
    return angle.sign *
           (angle.degrees == kQuarterTurn ? kSineOne : GS_SIN_TABLE_16BITS[angle.degrees]);
}

int GsCos65535(int degrees) {
    return GsSin65535(complement(degrees));
}

int GsArcTan10000(int tangent) {
    return angleOfTangent(tangent);
}

int GsArcTan100(int tangent) {
    return angleOfTangent(int64_t{tangent} * 100);
}

// The table gives the angle to the x axis, without a sign, and the signs of x and y place it in a
// quadrant. For (-1, 1) that is 180 - 45 = 135, for (1, -1) it is 360 - 45 = 315. The point (0, 0)
// answers 0.
int GsArcTan(int x, int y) {
    if (x == 0 && y != 0) {
        return y > 0 ? kQuarterTurn : kFullTurn - kQuarterTurn;
    }
    const int angle = x == 0 ? 0 : angleOfTangent(int64_t{y} * kTangentOne / x);
    if (x < 0) {
        return y >= 0 ? kHalfTurn - angle : kHalfTurn + angle;
    }
    return y >= 0 ? angle : kFullTurn - angle;
}

uint32_t GsNewtonRaphsonMethod(GsUnsignedFunction function, GsUnsignedFunction slope,
                               uint32_t target, uint32_t start) {
    for (uint32_t x = start;;) {
        const uint32_t gradient = slope(x);
        // The arithmetic is unsigned, so `function(x)` must not fall below the target: the
        // difference would wrap into a huge step.
        const uint32_t step = gradient == 0 ? 0 : (function(x) - target) / gradient;
        if (step == 0) {
            return x;
        }
        x -= step;
    }
}

uint32_t GsSquareFn(uint32_t x) {
    return x * x;
}

uint32_t GsSquareDiff(uint32_t x) {
    return 2 * x;
}

int GsSqrt(uint32_t n) {
    // The iteration comes from above and stops one past the root, so it must start above it.
    if (n >= GsSquareFn(kLargestRoot)) {
        return kLargestRoot;
    }
    // For 16, an x of 10 steps by 84 / 20 = 4 to 6, then by 20 / 12 = 1 to 5, where 9 / 10 is 0.
    // It stops at 5, and the root is 4.
    return static_cast<int>(GsNewtonRaphsonMethod(GsSquareFn, GsSquareDiff, n, kLargestRoot)) - 1;
}

int GsDistance2D(TGXPOINT p, TGXPOINT q) {
    const int64_t dx = p.x - q.x;
    const int64_t dy = p.y - q.y;
    // Capped rather than wrapped, so points too far apart answer 65535.
    return GsSqrt(static_cast<uint32_t>(std::min<int64_t>(dx * dx + dy * dy, UINT32_MAX)));
}

int GsDistance2DHV(TGXPOINT p, TGXPOINT q) {
    return std::abs(p.x - q.x) + std::abs(p.y - q.y);
}

int GsPow(int base, int exponent) {
    if (exponent <= 0) {
        return 1;
    }
    // Squares the power of half the exponent: 3 to the 5th is 9 * 9 * 3 = 243. The product is
    // unsigned because signed overflow is undefined.
    const auto root = static_cast<uint32_t>(GsPow(base, exponent / 2));
    return static_cast<int>(root * root * (exponent % 2 == 0 ? 1 : static_cast<uint32_t>(base)));
}

int GsDivideRoundUp(int dividend, int divisor) {
    if (divisor == 0) {
        return 0;
    }
    // In 64 bits even the lowest int divided by -1 has a quotient.
    const int64_t wide = dividend;
    return static_cast<int>(wide / divisor + (wide % divisor != 0 ? 1 : 0));
}

int GsLog(int value, int base) {
    // A base of 0 cannot divide, and with 1 or -1 the quotient would not shrink and the loop would
    // not end.
    if (base >= -1 && base <= 1) {
        return 0;
    }
    int divisions = 0;
    // 1000 in base 10 goes through 100, 10 and 1 before it reaches 0, which makes 3.
    for (int quotient = value / base; quotient != 0; quotient /= base) {
        ++divisions;
    }
    return divisions;
}

int GsCipher(int value) {
    return value == 0 ? 0 : GsLog(value, 10) + 1;
}

int GsHexToInt(int digit) {
    // Moves small letters onto the capitals: 'f' becomes 'F', which gives 15.
    const int upper = digit >= 'a' ? digit - ('a' - 'A') : digit;
    return upper > '9' ? upper - 'A' + 10 : upper - '0';
}

uint32_t GsReadHex(const char* text, int count, int start, uint32_t initial) {
    uint32_t value = initial;
    // Each digit pushes the earlier ones up by four bits: "1F" after an initial 2 gives 2 * 256 +
    // 31 = 543. Beyond eight digits the oldest bits fall out. The text's end is not looked for.
    for (int i = 0; i < std::max(count, 1); ++i) {
        const int digit = GsHexToInt(static_cast<uint8_t>(text[start + i]));
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}
