// The match's pictures that need more strokes than a layout can spell out.
#include <random>

#include "samples/hollin/sprites/painters.h"
#include "samples/hollin/sprites/theme.h"

namespace samples {
namespace {

using namespace theme;

/// Two mown stripes, with tufts.
void drawTurf(Canvas& canvas, double width, double height, const LayoutCommand&) {
    // Without a seed the generator starts from the same state on each call, so the same size of
    // box gives the same turf in every build.
    std::minstd_rand random;
    const auto shadeAt = [&](double x) { return x < width / 2 ? kGrass : kGrass.darker(0.09); };
    canvas.smoothEdges(false);
    // The darker stripe first fills the whole box, then the lighter one covers the left half. An
    // odd width therefore leaves no gap between them.
    canvas.box(0, 0, width, height).fill(shadeAt(width));
    canvas.box(0, 0, width / 2, height).fill(shadeAt(0));
    // One tuft for every 14 square pixels: a box of 56 x 20 gets 80.
    for (int tuft = 0; tuft < width * height / 14; ++tuft) {
        // The casts drop any fraction, and the box must be at least 1 pixel wide and high, since a
        // remainder by zero is undefined.
        const double x = random() % static_cast<int>(width);
        const double y = random() % static_cast<int>(height);
        canvas.box(x, y, 2, 1)
            .fill(tuft % 2 == 0 ? shadeAt(x).lighter(0.05) : shadeAt(x).darker(0.05));
    }
}

/// Rows of spectators. The word is a number that picks who sits where.
void drawSpectators(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    // Red and blue stand here twice, so each is drawn for about two shirts in nine and the other
    // colours for one.
    constexpr Color kShirts[] = {kRed, kBlue, kChalk, kGold, kSky, kOrange, kPlum, kBlue, kRed};
    constexpr Color kFaces[] = {kSkin, kSkin.darker(0.2), kLeather};
    constexpr int kRowHeight = 12;
    constexpr int kSeats = 12;

    // The same word gives the same crowd. Each seat takes three numbers in a fixed order, for
    // height, shirt and face, so one more draw would change everybody after it.
    std::minstd_rand random(command.number(0));
    canvas.box(0, 0, width, height).fill(kNight);
    // Only whole rows are drawn: a height of 40 has rows at 0, 12 and 24, and its last 4 pixels
    // stay dark.
    for (int y = 0; y + kRowHeight <= height; y += kRowHeight) {
        canvas.box(0, y + kRowHeight - 2, width, 2).fill(kNavy);
        for (int seat = 0; seat < kSeats; ++seat) {
            const double x = (seat + 0.5) * width / kSeats;
            // Moves a spectator down by 0 to 2 pixels. The shirt ends 10 below `top`, so even the
            // lowest one stays within its row of 12.
            const double top = y + random() % 3;
            canvas.roundedBox(x - 3.5, top + 4, 7, 6, 2)
                .fill(kShirts[random() % std::size(kShirts)]);
            canvas.circle(x, top + 2.5, 2.3).fill(kFaces[random() % std::size(kFaces)]);
        }
    }
}

/// A mesh within the path that the word gives.
void drawNetting(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    constexpr int kMesh = 5;
    // The clip has to be set before the mesh is filled, as it is what gives the net its outline.
    canvas.smoothEdges(false).path(command.word(0)).clip();
    // The boxes only add to the current path here; the single fill at the end paints the whole
    // mesh.
    for (int x = 0; x < width; x += kMesh) {
        canvas.box(x, 0, 1, height);
    }
    for (int y = 0; y < height; y += kMesh) {
        canvas.box(0, y, width, 1);
    }
    canvas.fill(command.option("colour", kChalk));
}

void drawMatchBall(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    constexpr int kPatches = 5;
    const double radius = width / 2;
    const double roll = command.option("roll", 0.0);
    canvas.translate(radius, height / 2);
    // Keeps the clip and the turns from reaching the rim that is stroked afterwards.
    canvas.isolated([&] {
        canvas.circle(0, 0, radius).clip();
        canvas.circle(0, 0, radius).fill(command.option("colour", rgb(0xFFFFFF)));
        // The roll comes before the shift, so the middle patch circles the ball's centre as the
        // ball rolls. The shift stays in force for the patches below, which ring this patch.
        canvas.rotate(roll).translate(radius * 0.2, 0).circle(0, 0, radius * 0.28).fill(kInk);
        for (int patch = 0; patch < kPatches; ++patch) {
            canvas.rotate(360.0 / kPatches).circle(0, radius, radius * 0.27).fill(kInk);
        }
    });
    // Half of the line's thickness is taken off the radius, so its outer edge falls exactly on the
    // ball's.
    canvas.circle(0, 0, radius - 0.3).stroke(kInk.withAlpha(0.6), 0.6);
}

/// Head and shoulders. `smile` bends the mouth, and `open` opens it.
void drawBust(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    const Color skin = command.option("skin", kSkin);
    const double smile = command.option("smile", 3.0);
    const double frown = command.option("frown", 0.0);
    canvas.scale(width / 100, height / 100);
    canvas.path("M 6 100 Q 8 74 38 70 L 62 70 Q 92 74 94 100 Z")
        .fillAndStroke(command.option("colour", kBlue), kInk, 2);
    canvas.path("M 40 60 L 40 72 L 50 84 L 60 72 L 60 60 Z")
        .fillAndStroke(skin.darker(0.15), kInk, 2);
    canvas.ellipse(50, 39, 23, 28).fillAndStroke(skin, kInk, 2);
    canvas.path("M 26 40 Q 18 4 50 5 Q 82 4 74 40 Q 70 22 58 21 Q 36 28 31 24 Z")
        .fillAndStroke(command.option("hair", kLeather), kInk, 2);
    for (const double side : {-1.0, 1.0}) {
        canvas.circle(50 + side * 9, 40, 2.8).fill(kInk);
        // A positive `frown` lowers the brows' inner ends and raises the outer ones: 3 puts them
        // at 36 and 30.
        canvas.line({{50 + side * 4, 33 + frown}, {50 + side * 15, 33 - frown}}).stroke(kInk, 2.2);
    }
    // An open mouth takes `open` as its half height, and `smile` then has no effect.
    if (command.option("open", 0.0) > 0) {
        canvas.ellipse(50, 55, 6, command.option("open", 0.0)).fill(kRed.darker(0.5));
    } else {
        // y grows downwards, so a positive `smile` drops the middle of the mouth below its
        // corners, and a negative one turns it down at the ends.
        canvas.line({{42, 54}, {46, 54 + smile}, {54, 54 + smile}, {58, 54}}).stroke(kInk, 2.2);
    }
}

const bool added = addPainters({{"turf", drawTurf},
                                {"spectators", drawSpectators},
                                {"netting", drawNetting},
                                {"matchball", drawMatchBall},
                                {"bust", drawBust}});

}  // namespace
}  // namespace samples
