/*
 * Draws each sweet whole, in halves and as crumbs, together with the effects that play around it.
 * A table gives every skin its drawing and its crumb colour. Both drawSweet and skinArt look
 * things up there, so the whole sweet and its broken pieces match. The result is one picture of
 * shared effects followed by one picture for each skin.
 */
#include "samples/ksr/art/sweets.h"

#include "ksr/game/quads/candy_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "samples/ksr/art/artworks.h"
#include "samples/ksr/art/shapes.h"

namespace samples::art {
namespace {

constexpr Size kUncut{128, 134};
constexpr Size kCrumb{16, 16};
constexpr Size kEffect{96, 96};
/// The game draws a sweet at 0.71 of its size, so its line is wider.
constexpr double kSweetLine = 2.8;

Canvas& hexagon(Canvas& canvas, double x, double y, double radius) {
    // Three points with equal inner and outer radii give six corners at the same distance, which
    // is a regular hexagon.
    return canvas.star(x, y, radius, radius, 3);
}

void drawHoneyDrop(Canvas& canvas) {
    hexagon(canvas, 0, 0, 27).fillAndStroke(kHoney, kInk, kSweetLine);
    hexagon(canvas, 0, 0, 7).fill(kCream);
    around(canvas, 6, [](Canvas& c) { hexagon(c, 14, 0, 6.6).fill(kGold); });
}

void drawLimeJelly(Canvas& canvas) {
    canvas.roundedBox(-23, -23, 46, 46, 13).fillAndStroke(kLeaf, kInk, kSweetLine);
    canvas.circle(0, 0, 18).fill(kCream);
    around(canvas, 6, [](Canvas& c) {
        c.path("M 0 -3 L -6 -14 Q 0 -17.5 6 -14 Z").fill(kLeaf.mixed(kGold, 0.5));
    });
}

void drawFlowerBiscuit(Canvas& canvas) {
    around(canvas, 6, [](Canvas& c) { c.circle(0, -16, 10); });
    // The petals are still on the path, so they and the middle are coloured as one shape. They
    // reach 16 + 10 = 26.
    canvas.circle(0, 0, 16).fillOutlined(kRose, kInk, kSweetLine);
    around(canvas, 6, [](Canvas& c) { c.circle(0, -18, 2.2).fill(kWhite); });
    canvas.circle(0, 0, 9).fillAndStroke(kPlum, kCream, kSweetLine);
}

struct Skin {
    // A plain function pointer, which lets the table below be constexpr.
    void (*draw)(Canvas&);
    Color crumbs;
};

// The order must match CANDIES, since skinArt uses one index for both.
constexpr Skin kSkins[kCandyCount] = {
    {drawHoneyDrop, kHoney}, {drawLimeJelly, kLeaf}, {drawFlowerBiscuit, kRose}};

/// Moved to the middle of its frame. `side` is -1 for the left half.
void drawHalf(Canvas& canvas, int skin, double side) {
    const std::vector<Point> crack{{0, -26}, {-3, -13}, {3, -4}, {-3, 6}, {3, 15}, {0, 26}};
    std::vector<Point> outline = crack;
    // Goes on from the crack's lower end, round one side and back to its top. At 40 the outline is
    // clear of the sweet, and both halves share the same crack, so they fit together.
    outline.insert(outline.end(), {{0, 40}, {side * 40, 40}, {side * 40, -40}, {0, -40}});
    // A half lies to one side of the middle, so it is moved 11 the other way: the left half goes
    // right.
    canvas.translate(-side * 11, 0);
    // The clip ends with the isolated block, so the crack can then be stroked at its full width.
    canvas.isolated([&] { drawSweet(canvas.polygon(outline).clip(), skin); });
    canvas.line(crack).stroke(kInk, kSweetLine);
}

Artwork skinArt(int skin) {
    const auto crumb = [skin](Canvas& c, double share) {
        // From first to last the crumb turns by 200 degrees, and its waist grows from 3 to 5,
        // which makes it blunter.
        c.rotate(200 * share).star(0, 0, 6.5, 3 + 2 * share, 3);
        c.fillAndStroke(kSkins[skin].crumbs, kInk, 1.2);
    };
    Frames frames;
    frames.trimmed(CANDY_QUAD_BASE, [](Canvas& c) { drawGlow(c, 42, kWhite.withAlpha(0.8)); })
        .trimmed(CANDY_QUAD_BODY, kSkins[skin].draw)
        .trimmed(CANDY_QUAD_HIGHLIGHT,
                 [](Canvas& c) { c.arc(0, 0, 18, 205, 250).stroke(kWhite.withAlpha(0.8), 3.5); })
        .sequence(CANDY_QUAD_CRUMB_FIRST, CANDY_QUAD_CRUMB_LAST, crumb, kCrumb)
        .trimmed(CANDY_QUAD_LEFT_HALF, [skin](Canvas& c) { drawHalf(c, skin, -1); })
        .trimmed(CANDY_QUAD_RIGHT_HALF, [skin](Canvas& c) { drawHalf(c, skin, 1); });
    return artwork(CANDIES[skin], kUncut, frames);
}

void drawJoining(Canvas& canvas, double moment) {
    around(canvas, 8, [moment](Canvas& c) {
        // The twinkles move out from 20 to 42 and shrink from 8 to 3, so they end within the
        // frame's 48.
        drawTwinkle(c, {0, -20 - 22 * moment}, 8 - 5 * moment, kCream);
    });
}

void drawGlint(Canvas& canvas, double moment) {
    // Grows from nothing to 15 and back. A quarter turn leaves a four-pointed twinkle looking as
    // it did at the start.
    drawTwinkle(canvas.translate(-10, -12).rotate(90 * moment), {}, 15 * swell(moment));
}

}  // namespace

void drawSweet(Canvas& canvas, int skin) {
    // The index is not checked, so it must be from 0 to kCandyCount - 1.
    kSkins[skin].draw(canvas);
}

Artworks sweetArt() {
    Frames effects;
    effects.sequence(CANDY_EFFECT_QUAD_JOIN_FIRST, CANDY_EFFECT_QUAD_JOIN_LAST, drawJoining)
        .sequence(CANDY_EFFECT_QUAD_GLINT_FIRST, CANDY_EFFECT_QUAD_GLINT_LAST, drawGlint, kEffect)
        .sized(CANDY_EFFECT_QUAD_STAR_FLASH, kEffect, [](Canvas& c) { drawGlow(c, 46, kGold); });

    Artworks all{artwork(IMAGE_CANDY_FX, kEffect, effects)};
    for (int skin = 0; skin < kCandyCount; ++skin) {
        all.push_back(skinArt(skin));
    }
    return all;
}

}  // namespace samples::art
