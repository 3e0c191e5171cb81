// A rope as a smoothed band of two alternating tones.
#include <algorithm>

#include "ksr/engine/graphics/curves.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/game/play/physics/bungee.h"

namespace {

constexpr RGBAColor kInitialColor{0, 0, 0.4f, 1};
constexpr int kStretchesPerLink = 3;
constexpr int kStretchesPerStripe = 2;
constexpr float kHalfWidth = 2;
constexpr float kNoEdge = -1;
/// Opaque stretches overlap a little, to close the cracks between them.
constexpr float kOpaqueOverlap = 1.02f;
/// Further along the curve than this counts as its end.
constexpr double kCurveEnd = 0.99;

/// The longest first link of each tension level but the highest.
constexpr std::array kTensionLimits{30.3, 31.0, 34.0};
/// A first link longer than this reddens the rope.
constexpr double kOverstretched = 37;
constexpr double kRestLength = 30;

struct Tone {
    RGBAColor atHead;
    RGBAColor atTail;
};

constexpr std::array<Tone, 2> kTones{{
    {{0.304f, 0.198f, 0.124f, 1}, {0.6755556f, 0.44f, 0.2755556f, 1}},
    {{0.19f, 0.122f, 0.074f, 1}, {0.475f, 0.305f, 0.185f, 1}},
}};

int tensionOf(double firstLink) {
    return static_cast<int>(std::count_if(kTensionLimits.begin(), kTensionLimits.end(),
                                          [firstLink](double limit) { return firstLink > limit; }));
}

/// The colour of stretch `index` out of `stretches`.
RGBAColor stripeColor(const Bungee& rope, double firstLink, int index, int stretches) {
    if (rope.cutFlash) {
        return whiteRGBA;
    }
    const int stripe = index / kStretchesPerStripe;
    Tone tone = kTones[stripe % kTones.size()];
    if (firstLink > kOverstretched) {
        tone.atHead.r *= static_cast<float>(2 * firstLink / kRestLength);
    }
    const float share =
        static_cast<float>(stripe * kStretchesPerStripe) / static_cast<float>(stretches - 1);
    const auto mix = [&](float RGBAColor::*channel) {
        return tone.atHead.*channel + (tone.atTail.*channel - tone.atHead.*channel) * share;
    };
    const float alpha = rope.isCut() ? static_cast<float>(rope.cutTime / Bungee::kSplitTime) : 1;
    return {mix(&RGBAColor::r), mix(&RGBAColor::g), mix(&RGBAColor::b), alpha};
}

/// The index at which the piece that hangs from the candy starts; the count when there is none.
int candyPieceStart(const Bungee& rope) {
    for (int i = 1; rope.isCut() && i < rope.partCount(); ++i) {
        const ConstraintedPoint* point = rope.partAt(i);
        if (!point->isPinned() && !point->hasConstraintTo(rope.partAt(i - 1))) {
            return i;
        }
    }
    return rope.partCount();
}

}  // namespace

void Bungee::draw() {
    setGLColor(kInitialColor);
    const int count = partCount();
    PointBuffer buffer(count);
    Vector* points = buffer.data();
    for (int i = 0; i < count; ++i) {
        points[i] = partAt(i)->pos;
    }
    const int split = candyPieceStart(*this);
    drawBungee(this, points, split, kStretchesPerLink);
    if (!hideCandyPiece) {
        drawBungee(this, points + split, count - split, kStretchesPerLink);
    }
}

void drawBungee(Bungee* rope, const Vector* points, int count, int detail) {
    if (count < 2) {
        return;
    }
    const double firstLink = vectDistance(points[0], points[1]);
    rope->tensionLevel = tensionOf(firstLink);

    const int stretches = (count - 1) * detail;
    const float step = 1 / static_cast<float>(stretches);
    Vector from = rope->drawPts[0] = points[0];
    Vector left{kNoEdge, kNoEdge};
    Vector right{kNoEdge, kNoEdge};
    float t = 0;
    for (int i = 0; t < 1; ++i) {
        t = t + step > kCurveEnd ? 1 : t + step;
        const Vector to = calcPathBezier(points, count, t);
        if (i + 1 < Bungee::kMaxDrawPoints) {
            rope->drawPts[i + 1] = to;
            rope->drawPtsCount = 2 * (i + 1);
        }
        // A single link is not shown, but a spider can still walk it.
        if (count > 2) {
            drawAntialiasedLineContinued(from.x, from.y, to.x, to.y, kHalfWidth,
                                         stripeColor(*rope, firstLink, i, stretches), &left.x,
                                         &left.y, &right.x, &right.y);
        }
        from = to;
    }
}

void drawAntialiasedLineContinued(float x1, float y1, float x2, float y2, float size,
                                  RGBAColor color, float* leftX, float* leftY, float* rightX,
                                  float* rightY) {
    const Vector from{x1, y1};
    const Vector to{x2, y2};
    const Vector normal = segmentNormal(from, to);
    const Vector side = normal * size;
    const Vector reach = (to - from) * (color.a == 1 ? kOpaqueOverlap : 1);
    const BandEdge start = *leftX != kNoEdge ? BandEdge{{*leftX, *leftY}, {*rightX, *rightY}}
                                             : BandEdge{from + side, from - side};
    drawFeatheredBand(start, {from + side + reach, from - side + reach}, normal, color);
    *leftX = to.x + side.x;
    *leftY = to.y + side.y;
    *rightX = to.x - side.x;
    *rightY = to.y - side.y;
}
