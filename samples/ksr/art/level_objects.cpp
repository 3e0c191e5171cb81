// What a sweet meets on its way. The game measures collisions in these pictures, so their sizes are
// part of every level's design.
#include "ksr/game/quads/level_object_quads.h"
#include "ksr/game/quads/scene_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "samples/ksr/art/artworks.h"
#include "samples/ksr/art/shapes.h"

namespace samples::art {
namespace {

constexpr Size kBubble{57, 57};
// At a scale of 1.05 the rim reaches 28.35 and its outline goes further, beyond half of kBubble,
// so the wobble needs a larger frame.
constexpr Size kFlyingBubble{64, 64};
constexpr Size kBubblePop{110, 110};
constexpr double kBubbleRadius = 27;
constexpr Size kPump{245, 247};
constexpr Size kPuff{10, 10};
/// The opening lies 25 below the top, and the light shares the frame.
constexpr Size kHat{90, 90};
// This is 25 - 45 = -20, as drawings count from the middle of the frame with y growing downwards.
// The hat and its light both shift by it.
constexpr double kHatOpeningY = 25 - kHat.height / 2;
/// Of thorns and bouncers of size 1; the other sizes are multiples.
constexpr double kUnitLength = 50;
constexpr double kBarHeight = 28;
constexpr Size kBarrier{230, 44};
constexpr double kSparkReach = 50;
constexpr Size kThornButton{32, 32};

void drawBubble(Canvas& canvas) {
    canvas.circle(0, 0, kBubbleRadius).fillAndStroke(kWhite.withAlpha(0.27), kTeal, 2.5);
    canvas.circle(0, 0, kBubbleRadius - 2).stroke(kWhite, 1.5);
    canvas.arc(0, 0, 20, 200, 250).stroke(kWhite, 3.5);
    canvas.arc(0, 0, 21, 20, 70).stroke(kRose, 2.5);
}

// The arcs leave gaps of 60, 30 and 60 degrees, so a turn can be seen. The sequence passes its
// moment as the variant: the first stain is unturned, the last is turned by 140.
void drawSoapStain(Canvas& canvas, double variant) {
    canvas.rotate(140 * variant);
    for (const double from : {0, 130, 230}) {
        canvas.arc(0, 0, 22, from, from + 70).stroke(kWhite.withAlpha(0.3), 3);
    }
}

void drawWobblingBubble(Canvas& canvas, double moment) {
    drawBubble(canvas.scale(1 + 0.05 * wave(moment), 1 - 0.05 * wave(moment)));
}

void drawPop(Canvas& canvas, double moment) {
    around(canvas, 10, [moment](Canvas& c) {
        c.circle(0, -kBubbleRadius - 22 * swell(moment / 2), 0.5 + 3.5 * (1 - moment))
            .fillAndStroke(kWhite, kTeal.withAlpha(1 - moment), 1);
    });
}

/// A rubber bulb with a brass nozzle.
void drawPump(Canvas& canvas, double squeeze) {
    // Painted from back to front. The bulb at rest begins at -12 and overlaps the nozzle, which
    // ends at -10; the collar, from -15 to -8, goes last to hide the join.
    inked(canvas.polygon({{-4, -10}, {-4, -20}, {-9, -28}, {9, -28}, {4, -20}, {4, -10}}), kGold);
    inked(canvas.ellipse(0, 8, 20 - 9 * squeeze, 20 + 2 * squeeze), kCoral);
    // A full squeeze narrows the bulb's half width from 20 to 11. The highlight moves from -8 to
    // -4 with it, or its left end would sit on the outline.
    canvas.ellipse(-8 + 4 * squeeze, 3, 3, 7).fill(kRose);
    inked(canvas.roundedBox(-9, -15, 18, 7, 3), kCream);
}

Artwork pumpArt() {
    const auto blowing = [](Canvas& c, double moment) { drawPump(c, swell(0.2 + 0.65 * moment)); };
    const auto puff = [](Canvas& c, double share) { c.circle(0, 0, 2.5 + 2 * share).fill(kWhite); };
    Frames frames;
    frames.trimmed(PUMP_QUAD_REST, [](Canvas& c) { drawPump(c, 0); })
        .sequence(PUMP_QUAD_BLOW_1, PUMP_QUAD_BLOW_3, blowing)
        .sequence(PUMP_QUAD_DIRT_FIRST, PUMP_QUAD_DIRT_LAST, puff, kPuff);
    return artwork(IMAGE_PUMP, kPump, frames);
}

/// A woolly hat, upside down.
Drawing hat(Color wool) {
    return [wool](Canvas& c) {
        c.translate(0, kHatOpeningY);
        inked(c.star(0, 57, 11, 8.5, 9), kCream);
        inked(c.path("M -29 10 C -30 62 30 62 29 10 Z"), wool);
        c.path("M -21 28 L -14 34 L -7 28 L 0 34 L 7 28 L 14 34 L 21 28").stroke(kCream, 3);
        inked(c.path("M -32 0 L -32 13 Q 0 28 32 13 L 32 0 Z"), kCream);
        // The ribs follow the band's curved lower edge: the middle one ends at 18, where the edge
        // is at 20.5, and the outermost at 13.9, where it is at about 16.3. Their tops at 4 vanish
        // under the rim, which is drawn next.
        for (int x = -24; x <= 24; x += 8) {
            c.line({{x * 1.0, 4}, {x * 1.0, 18 - x * x / 140.0}}).stroke(wool, kLine);
        }
        inked(c.ellipse(0, 0, 32, 9), kCream);
        c.ellipse(0, 0, 27, 6).fill(kInk);
    };
}

void drawHatLight(Canvas& canvas, double moment) {
    canvas.translate(0, kHatOpeningY);
    // This is the same ellipse as the hat's dark opening, so the glow covers just that; change the
    // two together. It fades from full to 0.3 while the outer twinkles drift from 14 to 26 and all
    // of them rise by 10.
    canvas.ellipse(0, 0, 27, 6).fill(kGold.withAlpha(1 - 0.7 * moment));
    for (const double x : {-1, 0, 1}) {
        drawTwinkle(canvas, {x * (14 + 12 * moment), -8 - 10 * moment}, 9 - 3 * moment);
    }
}

Artwork hatArt() {
    Frames frames;
    frames.trimmed(SOCK_QUAD_FIRST_GROUP, hat(kCoral))
        .trimmed(SOCK_QUAD_OTHER_GROUPS, hat(kTeal))
        .sequence(SOCK_QUAD_LIGHT_1, SOCK_QUAD_LIGHT_3, drawHatLight);
    return artwork(IMAGE_HAT, kHat, frames);
}

Artwork thornArt(int id, int size, Color stem) {
    constexpr double kPitch = 10;
    const double half = size * kUnitLength / 2;
    return artwork(id, {2 * half, kBarHeight}, [=](Canvas& c) {
        // Starting half a pitch in keeps the row symmetrical: size 1 puts thorns at -20, -10, 0,
        // 10 and 20. Each is a diamond, 9 wide, that points both up and down, and the stem then
        // covers the middles.
        for (double x = kPitch / 2 - half; x < half; x += kPitch) {
            c.polygon({{x - 4.5, 0}, {x, -12.5}, {x + 4.5, 0}, {x, 12.5}});
        }
        c.fillAndStroke(kWhite, kInk, 1.5);
        inked(c.roundedBox(1 - half, -3.5, 2 * half - 2, 7, 3.5), stem);
    });
}

Drawing thornButton(Color color) {
    return [color](Canvas& c) {
        inked(c.circle(0, 0, 14), color);
        drawTurningArrow(c, 6.5, kWhite);
    };
}

Artwork thornButtonArt() {
    Frames frames;
    frames.sized(SPIKE_BUTTON_QUAD_1_UP, kThornButton, thornButton(kCoral))
        .sized(SPIKE_BUTTON_QUAD_1_DOWN, kThornButton, thornButton(kCoral.darker(0.3)))
        .sized(SPIKE_BUTTON_QUAD_2_UP, kThornButton, thornButton(kTeal))
        .sized(SPIKE_BUTTON_QUAD_2_DOWN, kThornButton, thornButton(kTeal.darker(0.3)));
    return artwork(IMAGE_ROTATABLE_SPIKES_BUTTON, kThornButton, frames);
}

void drawElectrodes(Canvas& canvas, Color tips) {
    bothSides(canvas, [tips](Canvas& c) {
        c.translate(kSparkReach, 0);
        inked(c.roundedBox(6, -4, 28, 8, 2), kSteel);
        for (const double x : {14, 21, 28}) {
            inked(c.roundedBox(x, -11, 6, 22, 3), kCoral);
        }
        inked(c.circle(5, 0, 7), tips);
    });
}

void drawSparks(Canvas& canvas, double moment) {
    for (const double strand : {0.0, 0.37}) {
        std::vector<Point> bolt;
        for (int x = -5; x <= 5; ++x) {
            const double sway = 11 * swell((x + 5) / 10.0);
            bolt.push_back({x * kSparkReach / 5, sway * wave(0.41 * x + moment + strand)});
        }
        canvas.line(bolt).stroke(kPlum, 4.5).line(bolt).stroke(strand > 0 ? kWhite : kGold, 2.2);
    }
    // The electrodes come last, so that their balls, which span 48 to 62, cover the ends of the
    // bolts at 50.
    drawElectrodes(canvas, kGold);
}

Artwork barrierArt() {
    Frames frames;
    frames.sized(BARRIER_QUAD_OFF, kBarrier, [](Canvas& c) { drawElectrodes(c, kSteel); })
        .loop(BARRIER_QUAD_SPARKS_FIRST, BARRIER_QUAD_SPARKS_LAST, drawSparks, kBarrier);
    return artwork(IMAGE_ELECTRODES, kBarrier, frames);
}

/// Two cushions with a spring between them.
Artwork bouncerArt(int id, int size) {
    const Size frame{size * kUnitLength, kBarHeight};
    const double half = frame.width / 2 - 1;
    const auto bouncing = [half](Canvas& c, double moment) {
        // The factor of the swing falls from 4 at moment 0 to 1 at moment 0.75, so the bounce dies
        // down.
        const double gap = 7 - 4 * wave(moment) * (1 - moment);
        std::vector<Point> spring;
        // The sign of y flips at each step, which makes the zigzag: at size 1, half is 24 and
        // seven points run from -18 to 18. The cushions are drawn later, over the turns.
        for (double x = 6 - half, y = gap; x <= half - 5; x += 6, y = -y) {
            spring.push_back({x, y});
        }
        c.line(spring).stroke(kInk, kLine);
        for (const double y : {-gap, gap}) {
            inked(c.roundedBox(-half, y - 3.5, 2 * half, 7, 3.5), kRose);
        }
    };
    return artwork(id, frame,
                   Frames().loop(BOUNCER_QUAD_REST, BOUNCER_QUAD_BOUNCE_LAST, bouncing, frame));
}

}  // namespace

// Nothing is drawn yet: each entry holds drawings that run when it is given an order. The flying
// bubble has a fixed frame size, so the wobble does not change its quads, while the popping one is
// trimmed frame by frame.
Artworks levelObjectArt() {
    return {
        artwork(IMAGE_BUBBLE_ATTACHED, kBubble,
                Frames()
                    .trimmed(BUBBLE_QUAD_OVERLAY, drawBubble)
                    .sequence(BUBBLE_QUAD_STAIN_FIRST, BUBBLE_QUAD_STAIN_LAST, drawSoapStain)),
        artwork(IMAGE_BUBBLE_FLIGHT, kFlyingBubble,
                Frames().loop(0, BUBBLE_FLIGHT_QUAD_LAST, drawWobblingBubble, kFlyingBubble)),
        artwork(IMAGE_BUBBLE_POP, kBubblePop, Frames().sequence(0, BUBBLE_POP_QUAD_LAST, drawPop)),
        pumpArt(),
        hatArt(),
        thornArt(IMAGE_SPIKES_01, 1, kPlum),
        thornArt(IMAGE_SPIKES_02, 2, kPlum),
        thornArt(IMAGE_SPIKES_03, 3, kPlum),
        thornArt(IMAGE_SPIKES_04, 4, kPlum),
        thornArt(IMAGE_ROTATABLE_SPIKES_01, 1, kLeaf),
        thornArt(IMAGE_ROTATABLE_SPIKES_02, 2, kLeaf),
        thornArt(IMAGE_ROTATABLE_SPIKES_03, 3, kLeaf),
        thornArt(IMAGE_ROTATABLE_SPIKES_04, 4, kLeaf),
        thornButtonArt(),
        barrierArt(),
        bouncerArt(IMAGE_BOUNCER_01, 1),
        bouncerArt(IMAGE_BOUNCER_02, 2),
    };
}

}  // namespace samples::art
