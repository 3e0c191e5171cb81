/*
 * Turns thousandths into pitch units, units into drawing pixels, and pairs of points into
 * distances and headings. The functions keep no state and build on one another; GetMovePos goes
 * the opposite way, from a heading to a displacement.
 */
#include "hollin/match/pitch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/maths/integer_maths.h"

namespace {

constexpr int kHalfLength = toPixels(kGoalLineX);
constexpr int kHalfWidth = toPixels(kTouchLineY);
/// Pixels by which each half of the far touch line is drawn shorter than the near one.
constexpr int kFarSideNarrowing = 132;
constexpr int kHeightPercent = 75;

/// `length` times a sine or cosine that is scaled by 65536.
int scaled(int ratio, int length) {
    // Four bits are dropped before the product and twelve after it, sixteen in all; a negative
    // result rounds down.
    return static_cast<int>(int64_t{ratio >> 4} * length >> 12);
}

bool liesBetween(int a, int b, int value) {
    // Both ends count, and they may come in either order: 3 between 5 and 2 gives -1 * 1, which
    // passes.
    return Sgn(value - a) * (value - b) <= 0;
}

}  // namespace

ScP2D Sc2DPe(int xPermille, int yPermille) {
    return {pixels(xPermille * kHalfLength / 1000), pixels(yPermille * kHalfWidth / 1000)};
}

ScP3D Sc2Dto3D(ScP2D point, int z) {
    return {point.x, point.y, z};
}

ScP3D Sc3DPe(int xPermille, int yPermille) {
    return Sc2Dto3D(Sc2DPe(xPermille, yPermille), 0);
}

ScP2D Sc3DtoDD(ScP3D point, bool withHeight) {
    const int x = toPixels(point.x);
    const int y = toPixels(point.y);
    // Zero at the near touch line. At x 693 on the far one, 693 * 132 * -616 / 426888 is -132, so
    // that corner is drawn at 561.
    const int64_t narrowing =
        int64_t{x} * kFarSideNarrowing * (y - kHalfWidth) / (kHalfLength * 2 * kHalfWidth);
    const int lift = withHeight ? toPixels(point.z) * kHeightPercent / 100 : 0;
    return {x + static_cast<int>(narrowing), y - lift};
}

ScP2D ScDDPe(int xPermille, int yPermille) {
    return Sc3DtoDD(Sc3DPe(xPermille, yPermille), true);
}

int64_t GetRange3DPow(ScP3D a, ScP3D b) {
    const int64_t dx = a.x - b.x;
    const int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}

int rangeFromSquare(int64_t square) {
    // A correctly rounded root is exact for squares this small, on every processor.
    const double root = std::sqrt(static_cast<double>(square));
    // The cap keeps the cast defined, as a double beyond the range of int may not be converted.
    return static_cast<int>(std::min<double>(root, std::numeric_limits<int>::max()));
}

int GetRange3D(ScP3D a, ScP3D b) {
    return rangeFromSquare(GetRange3DPow(a, b));
}

int GetAngleRange3D(ScP3D from, ScP3D to) {
    // The arguments are the parts along heading 0 (+y) and heading 90 (-x), hence the reversed x.
    return GsArcTan(to.y - from.y, from.x - to.x);
}

int headingTo(ScP3D from, ScP3D to) {
    return Mod(GetAngleRange3D(from, to), 360);
}

ScP3D GetMovePos(int heading, int speed) {
    return {-scaled(GsSin65535(heading), speed), scaled(GsCos65535(heading), speed), 0};
}

bool InArea(ScP3D a, ScP3D b, ScP3D point) {
    return liesBetween(a.x, b.x, point.x) && liesBetween(a.y, b.y, point.y) &&
           liesBetween(a.z, b.z, point.z);
}
