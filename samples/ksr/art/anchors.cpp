// What ropes hang from, and the spider that walks down them.
#include "ksr/game/quads/anchor_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "samples/ksr/art/artworks.h"
#include "samples/ksr/art/shapes.h"

namespace samples::art {
namespace {

constexpr Size kHook{32, 32};
// Leaves room around the peg, which is 2 * (4.5 + 0.75) = 10.5 wide with its outline.
constexpr Size kPeg{14, 14};
constexpr Size kWheel{76, 76};
constexpr Size kTrackPiece{16, 18};
constexpr Size kSlider{44, 32};
constexpr Size kSpider{52, 52};

/// A sewing button, with a peg that holds the rope.
Artwork hookArt(int id, Color color) {
    const auto back = [color](Canvas& c) {
        inked(c.circle(0, 0, 12), color);
        // A lighter ring inside the edge gives the button its raised rim.
        c.circle(0, 0, 8.5).stroke(color.lighter(0.45), 1.5);
    };
    const auto peg = [](Canvas& c) { c.circle(0, 0, 4.5).fillAndStroke(kCream, kInk, 1.5); };
    return artwork(id, kHook,
                   Frames().trimmed(HOOK_QUAD_BACK, back).sized(HOOK_QUAD_FRONT, kPeg, peg));
}

void drawWheelRim(Canvas& canvas, Color color) {
    // The grips reach from 24 to 36 away from the centre. The ring is drawn after them and spans
    // 22.5 to 27.5, so it hides their inner ends.
    around(canvas, 8, [color](Canvas& c) { inked(c.roundedBox(-3.5, -36, 7, 12, 3.5), color); });
    inkedStroke(canvas.circle(0, 0, 25), color, 5);
}

void drawWoundRope(Canvas& canvas) {
    inked(canvas.circle(0, 0, 18), kWood);
    for (const double radius : {14, 10}) {
        // Each turn of rope is an arc of 320 degrees with a gap of 40. The start depends on the
        // radius, 280 degrees for 14 and 200 for 10, so the gaps do not line up and the rope looks
        // wound.
        canvas.arc(0, 0, radius, 20 * radius, 20 * radius + 320).stroke(kWood.darker(0.45), 1.5);
    }
    inked(canvas.circle(0, 0, 5), kCream);
}

Artwork wheelArt() {
    Frames frames;
    // All four layers use the same frame and centre, so that they fit when laid over each other.
    // The highlighted and the idle rim differ only in colour.
    frames.sized(WHEEL_QUAD_BASE, kWheel, [](Canvas& c) { c.circle(0, 0, 25).fill(kCream); })
        .sized(WHEEL_QUAD_SPIRAL, kWheel, drawWoundRope)
        .sized(WHEEL_QUAD_HIGHLIGHT, kWheel, [](Canvas& c) { drawWheelRim(c, kGold); })
        .sized(WHEEL_QUAD_IDLE, kWheel, [](Canvas& c) { drawWheelRim(c, kTeal); });
    return artwork(IMAGE_HOOK_REGULATED, kWheel, frames);
}

/// The part of a rail from `left` to `right` that falls into the frame.
Drawing rail(double left, double right) {
    return [=](Canvas& c) {
        inked(c.roundedBox(left, -7, right - left, 14, 7), kCream);
        // The groove stops 8 short of either end of the rail, which leaves the rounded ends plain.
        c.line({{left + 8, 0}, {right - 8, 0}}).stroke(kInk, 4);
    };
}

Drawing knob(Color color) {
    return [color](Canvas& c) {
        drawPlate(c, {42, 28}, color);
        // Only the right arrow is given, and its mirror image points left.
        bothSides(c, [](Canvas& side) {
            side.polygon({{10, -6}, {17, -1}, {10, 4}}).fill(kWhite);
        });
        c.circle(0, -1, 4.5).fillAndStroke(kCream, kInk, 1.5);
    };
}

Artwork sliderArt() {
    Frames frames;
    // The pieces are 16 wide and show -8 to 8. The left one starts at -6, so its rounded end is
    // visible, while 40 lies far outside. The centre piece has both ends outside and therefore
    // joins on either side without a visible end.
    frames.sized(SLIDER_QUAD_TRACK_LEFT, kTrackPiece, rail(-6, 40))
        .sized(SLIDER_QUAD_TRACK_RIGHT, kTrackPiece, rail(-40, 6))
        .sized(SLIDER_QUAD_TRACK_CENTER, kTrackPiece, rail(-40, 40))
        .sized(SLIDER_QUAD_PRESSED, kSlider, knob(kHoney))
        .sized(SLIDER_QUAD_IDLE, kSlider, knob(kTeal));
    return artwork(IMAGE_HOOK_MOVABLE, kSlider, frames);
}

/// `reach` is how far its legs are unfolded, and `step` where they are in their stride.
void drawSpider(Canvas& canvas, double reach, double step) {
    for (const double side : {-1, 1}) {
        for (int leg = 0; leg < 4; ++leg) {
            // Runs through -1.5, -0.5, 0.5 and 1.5, which fans the legs out evenly above and below
            // the middle.
            const double spread = leg - 1.5;
            // Neighbouring legs are half a stride apart, and so are the two legs of a pair, at
            // -1/4 and +1/4, so the legs take turns.
            const double swing = 3 * wave(step + leg / 2.0 + side / 4);
            // Hip, knee and foot. With a reach of 0, knee and foot are both 8 from the axis and
            // the feet gather at one height. With 1 the knee is at 15 and the foot at 22, still
            // inside the frame's half width of 26.
            canvas.line({{0, 2 * spread},
                         {side * (8 + 7 * reach), 6 * spread - 3 + swing},
                         {side * (8 + 14 * reach), 9 * spread * reach + 3 + swing}});
        }
    }
    // One stroke draws the eight legs together, before the body, which then covers the hips.
    canvas.stroke(kInk, 2.2);
    inked(canvas.ellipse(0, -5, 9.5, 11), kCoral);
    canvas.polygon({{0, -13}, {4, -8}, {0, -3}, {-4, -8}}).fill(kCream);
    canvas.circle(0, 6, 8).fill(kInk);
    bothSides(canvas, [reach](Canvas& c) {
        // The eyes open with the legs: at a reach of 0 they are slits 0.6 high to either side of
        // the middle, and the pupils have no size.
        c.ellipse(3.4, 6, 3, 0.6 + 3 * reach).fill(kWhite);
        c.circle(3, 7.2, 1.5 * reach).fill(kInk);
    });
}

Artwork spiderArt() {
    // Waking turns the moment into reach with the stride held at 0, and walking keeps the full
    // reach and turns it into stride. The pose of reach 1 and stride 0 links the two.
    const auto waking = [](Canvas& c, double moment) { drawSpider(c, moment, 0); };
    const auto walking = [](Canvas& c, double moment) { drawSpider(c, 1, moment); };
    Frames frames;
    frames.sequence(SPIDER_QUAD_WAKE_FIRST, SPIDER_QUAD_WAKE_LAST, waking, kSpider)
        .loop(SPIDER_QUAD_WALK_FIRST, SPIDER_QUAD_WALK_LAST, walking, kSpider)
        .trimmed(SPIDER_QUAD_FALLING, [](Canvas& c) { drawSpider(c.rotate(180), 0.7, 0.2); })
        .trimmed(SPIDER_QUAD_CARRYING, [](Canvas& c) { drawSpider(c.translate(0, 16), 1, 0); });
    return artwork(IMAGE_SPIDER, {72, 80}, frames);
}

}  // namespace

Artworks anchorArt() {
    return {hookArt(IMAGE_HOOK_01, kCoral),
            hookArt(IMAGE_HOOK_02, kWood),
            hookArt(IMAGE_HOOK_AUTO, rgb(0x3388EE)),  // The blue of its dashed circle.
            wheelArt(),
            sliderArt(),
            spiderArt()};
}

}  // namespace samples::art
