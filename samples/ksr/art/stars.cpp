// The stars in a level and in its counter, and what else shares their picture.
#include "ksr/game/quads/level_object_quads.h"
#include "ksr/game/quads/scene_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "samples/ksr/art/artworks.h"
#include "samples/ksr/art/shapes.h"

namespace samples::art {
namespace {

/// The game measures a star's box in this.
constexpr Size kGlow{74, 70};
constexpr double kStarRadius = 15;
constexpr Size kCountdown{56, 56};
constexpr Size kGravitySwitch{54, 54};
constexpr Size kIsland{120, 120};
constexpr Size kBurst{110, 110};
constexpr Size kCounterSlot{30, 34};
constexpr double kCounterStarRadius = 11;

void drawRockingStar(Canvas& canvas, double moment) {
    // The turn is not undone, so the twinkle rocks with the star. The star tilts by 9 degrees at a
    // quarter and by -9 at three quarters. At both ends it is upright and the twinkle has no size,
    // so the loop closes without a jump.
    drawStar(canvas.rotate(9 * wave(moment)), kStarRadius);
    drawTwinkle(canvas, {10, -11}, 6 * swell(moment));
}

void drawCountdown(Canvas& canvas, double moment) {
    canvas.circle(0, 0, 23).stroke(kInk.withAlpha(0.25), 3);
    // The arc always ends at the top, and its start moves clockwise: the whole ring at 0, the left
    // half at 0.5, almost nothing near 1. Meanwhile the colour goes from gold to coral.
    inkedStroke(canvas.arc(0, 0, 23, 360 * moment - 90, 270), kGold.mixed(kCoral, moment), 3);
}

/// Its arrow points the way that things fall.
Drawing gravitySwitch(Color color, double degrees) {
    // The values are captured by copy, since the drawing is used after this function has returned.
    // Positive angles turn clockwise, so 90 points the arrow down and -90 up.
    return [=](Canvas& c) {
        inked(c.circle(0, 0, 25), kCream);
        inked(c.circle(0, 0, 20), color);
        drawArrow(c.rotate(degrees), 22, kWhite);
    };
}

/// Floats in the background, and turns over with gravity.
void drawIsland(Canvas& canvas) {
    // Each colour goes more than half of the way to lilac, which keeps the island paler than the
    // things in front.
    const auto distant = [](Color color) { return color.mixed(kLilac, 0.55); };
    canvas.path("M -46 6 L -30 28 L -16 32 L -2 54 L 14 34 L 30 28 L 46 6 Z").fill(distant(kPlum));
    canvas.roundedBox(-50, -2, 100, 12, 6).fill(distant(kLeaf));
    canvas.box(-24, -26, 6, 25).fill(distant(kPlum));
    canvas.circle(-21, -35, 16).fill(distant(kLeaf));
    canvas.box(6, -22, 26, 20).fill(distant(kCream));
    canvas.polygon({{1, -22}, {19, -38}, {37, -22}}).box(15, -14, 8, 12).fill(distant(kCoral));
}

void drawBurst(Canvas& canvas, double moment) {
    // The ring grows from 10 to 40 while its alpha falls to nothing.
    canvas.circle(0, 0, 10 + 30 * moment).stroke(kWhite.withAlpha(1 - moment), 3);
    around(canvas.rotate(40 * moment), 5, [moment](Canvas& c) {
        const double radius = 1 + 7 * (1 - moment);
        // Halving the moment uses only the rising part of swell, so the stars fly out fast and
        // slow down without turning back. They go from 10 to 48 and shrink from 8 to 1, which
        // keeps them inside the frame's 55.
        c.star(0, -10 - 38 * swell(moment / 2), radius, radius / 2).fillAndStroke(kGold, kHoney, 1);
    });
}

void drawFillingSlot(Canvas& canvas, double moment) {
    drawStarSocket(canvas.translate(1, 1), kCounterStarRadius);
    // At 0 the star would have no size, so the empty slot shows the socket alone.
    if (moment > 0) {
        // The size passes its goal and settles: 1 at half time, about 1.1 at three quarters, 1 at
        // the end. A turn of 72 degrees brings a five-pointed star back to its upright look.
        drawStar(canvas.rotate(72 * moment), kCounterStarRadius * (moment + 0.5 * swell(moment)));
    }
}

}  // namespace

Artworks starArt() {
    Frames star;
    star.sized(STAR_QUAD_GLOW, kGlow, [](Canvas& c) { drawGlow(c, 32, kCream.withAlpha(0.9)); })
        .loop(STAR_QUAD_SPARKLE_FIRST, STAR_QUAD_SPARKLE_LAST, drawRockingStar)
        .loop(STAR_QUAD_COUNTDOWN_FIRST, STAR_QUAD_COUNTDOWN_LAST, drawCountdown, kCountdown)
        .sized(STAR_QUAD_GRAVITY_NORMAL, kGravitySwitch, gravitySwitch(kTeal, 90))
        .sized(STAR_QUAD_GRAVITY_FLIPPED, kGravitySwitch, gravitySwitch(kCoral, -90))
        .sized(STAR_QUAD_EARTH, kIsland, drawIsland);
    return {
        artwork(IMAGE_STAR_IDLE, kGlow, star),
        artwork(IMAGE_STAR_DISAPPEAR, kBurst,
                Frames().sequence(0, STAR_DISAPPEAR_QUAD_LAST, drawBurst)),
        artwork(IMAGE_HUD_STAR, kCounterSlot,
                Frames().sequence(HUD_STAR_QUAD_EMPTY, HUD_STAR_QUAD_FULL, drawFillingSlot)),
    };
}

}  // namespace samples::art
