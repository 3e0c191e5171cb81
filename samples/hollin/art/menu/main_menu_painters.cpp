// The ball, the icons of the main menu and the five cups' trophies.
#include <array>

#include "samples/hollin/sprites/painters.h"
#include "samples/hollin/sprites/theme.h"

namespace samples {
namespace {

/// Makes the box 100 x 100, with the origin in its middle.
void centreOnHundred(Canvas& canvas, double width, double height) {
    // The move must come before the scaling, or it would be scaled too. A box of 200 x 100 gets
    // its origin at (100, 50) and factors of 2 and 1.
    canvas.translate(width / 2, height / 2).scale(width / 100, height / 100);
}

/// `spin` turns the patches, in degrees.
void drawBall(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    constexpr int kPatches = 5;
    const std::string pentagon = "M 0 -17 L 16 -5 L 10 14 L -10 14 L -16 -5 Z";
    centreOnHundred(canvas, width, height);
    // The light spot is up and to the left of the middle. Its radius of 110 reaches far past the
    // ball, so the rim is shaded but does not become full steel.
    canvas.circle(0, 0, 48).fill(Paint::radial({-15, -18}, theme::kChalk, 110, theme::kSteel));
    canvas.isolated([&] {
        canvas.circle(0, 0, 48).clip();
        // `spin` is read as text and evaluated, so a layout can give an expression instead of a
        // plain number.
        canvas.rotate(command.evaluate(command.option("spin", "0")));
        canvas.path(pentagon).fill(theme::kNight);
        for (int patch = 0; patch < kPatches; ++patch) {
            // The turns add up, 72 degrees at a time. Each draws a seam from a corner of the
            // middle pentagon outwards, and one between two patches at the rim.
            canvas.rotate(360.0 / kPatches).path("M 0 -17 L 0 -32 M 15 -42 L 38 -31");
            canvas.stroke(theme::kNight, 2);
            // Isolated so that the move and the half turn end with this patch, and the next turn
            // is again about the ball's centre. The half turn points the patch's tip inwards, to y
            // = -30, where it meets the seam.
            canvas.isolated(
                [&] { canvas.translate(0, -47).rotate(180).path(pentagon).fill(theme::kNight); });
        }
    });
    canvas.circle(0, 0, 48).stroke(theme::kInk, 3);
}

void drawCog(Canvas& canvas, Color colour) {
    constexpr int kTeeth = 8;
    // A stroke of 20 on a radius of 26 makes a ring from 16 to 36. The teeth reach from 30 to 48,
    // so they overlap it without a gap.
    canvas.circle(0, 0, 26).stroke(colour, 20);
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        canvas.rotate(360.0 / kTeeth).roundedBox(-9, -48, 18, 18, 3).fill(colour);
    }
}

void drawIcon(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    static const std::map<std::string, std::string> kOutlines = {
        {"play", "M -26 -40 L 42 0 L -26 40 Z"},
        {"info",
         "M -10 -44 L 10 -44 L 10 -26 L -10 -26 Z M -20 -14 L 10 -14 L 10 30 L 20 30 "
         "L 20 42 L -20 42 L -20 30 L -10 30 L -10 -2 L -20 -2 Z"},
        {"pencil",
         "M -42 42 L -35 16 L -16 35 Z M -30 10 L 10 -30 L 30 -10 L -10 30 Z "
         "M 15 -35 L 24 -44 L 44 -24 L 35 -15 Z"},
    };
    const Color colour = command.option("colour", theme::kChalk);
    const std::string& icon = command.word(0);
    centreOnHundred(canvas, width, height);
    // "cog" and "help" have no outline in the table and must be caught before the lookup, which
    // throws for unknown names.
    if (icon == "cog") {
        drawCog(canvas, colour);
    } else if (icon == "help") {
        canvas.text("?", 0, 0, {Typeface::kHeavy, 110}).fill(colour);
    } else {
        canvas.path(kOutlines.at(icon)).fill(colour);
    }
}

/// The word is the cup's kind.
void drawTrophy(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    static const std::array<std::string, 5> kTops = {
        "M -30 -48 L 30 -48 L 30 -40 C 58 -44 52 -4 24 -4 Q 14 12 0 12 Q -14 12 -24 -4 "
        "C -52 -4 -58 -44 -30 -40 Z",
        "M -32 -48 L 32 -48 L 32 -14 Q 28 6 0 16 Q -28 6 -32 -14 Z",
        "M -46 -34 L 46 -34 Q 42 10 0 12 Q -42 10 -46 -34 Z",
        "M 0 -50 Q 14 -34 14 -22 L 38 -38 Q 38 10 0 14 Q -38 10 -38 -38 L -14 -22 Q -14 -34 0 -50 "
        "Z",
        "M 0 -50 L 10 -26 L 38 -25 L 16 -8 L 24 18 L 0 4 L -24 18 L -16 -8 L -38 -25 L -10 -26 Z",
    };
    const Color metal = command.option("colour", theme::kGold);
    const Paint shine = Paint::linear({-30, 0}, metal.lighter(0.3), {30, 0}, metal.darker(0.25));
    centreOnHundred(canvas, width, height);
    // The stem starts at y = 0, behind the lower end of the top that is painted next, so that
    // every cup joins its foot.
    canvas.path("M -6 0 L 6 0 L 8 28 L 26 36 L 26 50 L -26 50 L -26 36 L -8 28 Z").fill(shine);
    // The word must be 0 to 4; `at` throws for a number past the end.
    canvas.path(kTops.at(command.number(0))).fill(shine);
}

const bool added =
    addPainters({{"menu_ball", drawBall}, {"menu_icon", drawIcon}, {"menu_trophy", drawTrophy}});

}  // namespace
}  // namespace samples
