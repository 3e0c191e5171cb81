// The symbols on the careers' buttons and goods, and the footballer of the training scenes.
#include "samples/hollin/sprites/painters.h"
#include "samples/hollin/sprites/theme.h"

namespace samples {
namespace {

/// Two paths in a square of 20: an outlined shape, and the lines that are drawn on it.
struct Symbol {
    // The closed outline, which drawSymbol both fills and strokes. Each entry below ends in Z, so
    // the ink line goes all the way round.
    std::string shape;
    // Only stroked, never filled: the second oval of "halo" is a line drawn on the shape and cuts
    // no hole in it. Empty when the shape needs no lines.
    std::string lines;
};

// Keyed by the word that a layout gives to "career_symbol". A new entry needs nothing but its two
// paths, in the same square of 20, because size and colour are applied when it is drawn.
const std::map<std::string, Symbol> kSymbols = {
    {"band", {"M 2 6 Q 10 10 18 6 L 18 12 Q 10 16 2 12 Z", "M 2 6 Q 10 2 18 6"}},
    {"bandana", {"M 2 12 Q 2 3 9 3 Q 15 3 15 10 L 19 16 L 16 17 L 14 12 Z", "M 2 9 L 15 9"}},
    {"bolt", {"M 12 1 L 3 12 L 9 12 L 7 19 L 17 8 L 11 8 Z", ""}},
    {"book",
     {"M 1 4 Q 6 2 10 5 Q 14 2 19 4 L 19 16 Q 14 14 10 17 Q 6 14 1 16 Z", "M 10 5 L 10 17"}},
    {"boot",
     {"M 2 4 L 8 4 L 10 9 Q 19 10 19 15 L 2 15 Z", "M 4 15 L 4 18 M 8 15 L 8 18 M 15 15 L 15 18"}},
    {"bottle",
     {"M 8 1 L 12 1 L 12 5 L 15 8 L 15 19 L 5 19 L 5 8 L 8 5 Z", "M 5 11 L 15 11 M 5 15 L 15 15"}},
    {"bag", {"M 3 7 L 17 7 L 18 19 L 2 19 Z", "M 7 10 L 7 5 Q 10 -1 13 5 L 13 10"}},
    {"camera", {"M 1 5 L 13 5 L 13 9 L 19 5 L 19 16 L 13 12 L 13 16 L 1 16 Z", "M 4 8 L 9 8"}},
    {"cap", {"M 2 14 Q 2 4 9 4 Q 15 4 15 11 L 19 14 Z", "M 2 11 L 15 11"}},
    {"chart",
     {"M 2 18 L 2 11 L 7 11 L 7 7 L 13 7 L 13 2 L 18 2 L 18 18 Z", "M 7 11 L 7 18 M 13 7 L 13 18"}},
    {"coin",
     {"M 10 2 C 21 2 21 18 10 18 C -1 18 -1 2 10 2 Z", "M 8 6 L 8 14 M 13 6 L 8 10 L 13 14"}},
    {"cone",
     {"M 8 2 L 12 2 L 15 15 L 18 15 L 18 18 L 2 18 L 2 15 L 5 15 Z",
      "M 7 7 L 13 7 M 6 11 L 14 11"}},
    {"crest", {"M 2 16 L 1 8 L 5 10 L 6 3 L 10 8 L 13 2 L 14 9 L 19 6 L 18 16 Q 10 10 2 16 Z", ""}},
    {"cross",
     {"M 7 2 L 13 2 L 13 7 L 18 7 L 18 13 L 13 13 L 13 18 L 7 18 L 7 13 L 2 13 L 2 7 L 7 7 Z", ""}},
    {"crown", {"M 3 17 L 1 5 L 6 10 L 10 2 L 14 10 L 19 5 L 17 17 Z", "M 3 14 L 17 14"}},
    {"cup", {"M 4 2 L 16 2 Q 16 11 11 12 L 11 16 L 15 19 L 5 19 L 9 16 L 9 12 Q 4 11 4 2 Z", ""}},
    {"flag", {"M 4 2 Q 8 0 11 3 Q 14 5 18 3 L 18 12 Q 14 14 11 12 Q 8 9 4 11 Z", "M 4 2 L 4 19"}},
    {"gem", {"M 6 3 L 14 3 L 19 8 L 10 19 L 1 8 Z", "M 1 8 L 19 8 M 7 8 L 10 19 L 13 8"}},
    {"halo",
     {"M 10 5 C 22 5 22 15 10 15 C -2 15 -2 5 10 5 Z",
      "M 10 8 C 17 8 17 12 10 12 C 3 12 3 8 10 8 Z"}},
    {"hat", {"M 3 18 Q 2 7 9 6 C 4 0 16 0 11 6 Q 18 7 17 18 Z", "M 3 14 L 17 14"}},
    {"heart", {"M 10 18 C -6 7 5 -3 10 6 C 15 -3 26 7 10 18 Z", ""}},
    {"helmet",
     {"M 2 17 Q 1 3 10 3 Q 19 3 18 17 L 15 17 L 14 11 L 6 11 L 5 17 Z",
      "M 8 3 L 8 11 M 12 3 L 12 11"}},
    {"horns",
     {"M 4 17 L 4 12 Q 0 9 2 2 Q 3 7 6 8 Q 10 5 14 8 Q 17 7 18 2 Q 20 9 16 12 L 16 17 Z",
      "M 4 14 L 16 14"}},
    {"microphone",
     {"M 6 5 C 6 0 14 0 14 5 L 14 9 C 14 14 6 14 6 9 Z",
      "M 3 9 C 3 18 17 18 17 9 M 10 16 L 10 19 M 6 7 L 14 7"}},
    {"moon", {"M 11 1 C -3 3 0 21 13 18 Q 17 17 19 13 C 10 16 5 7 11 1 Z", ""}},
    {"pen", {"M 2 18 L 3 13 L 14 2 L 18 6 L 7 17 Z", "M 3 13 L 7 17 M 12 4 L 16 8"}},
    {"person", {"M 2 19 Q 2 12 8 11 C 1 -2 19 -2 12 11 Q 18 12 18 19 Z", ""}},
    {"shield", {"M 10 1 L 18 4 Q 18 15 10 19 Q 2 15 2 4 Z", "M 10 6 L 10 14 M 6 10 L 14 10"}},
    {"shirt", {"M 7 2 Q 10 6 13 2 L 19 6 L 17 10 L 15 9 L 15 18 L 5 18 L 5 9 L 3 10 L 1 6 Z", ""}},
    {"star", {"M 10 1 L 13 7 L 19 8 L 14 12 L 16 19 L 10 15 L 4 19 L 6 12 L 1 8 L 7 7 Z", ""}},
    {"weight",
     {"M 1 5 L 6 5 L 6 9 L 14 9 L 14 5 L 19 5 L 19 16 L 14 16 L 14 12 L 6 12 L 6 16 L 1 16 Z", ""}},
};

// The first word names the symbol, and `at` throws for a name that is not in kSymbols, so a
// misspelt layout stops the build instead of leaving a blank picture.
void drawSymbol(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    constexpr double kSide = 20;
    const Symbol& symbol = kSymbols.at(command.word(0));
    const Color colour = command.option("colour", theme::kChalk);
    // Each axis is scaled by itself, so the symbol fills its box even if that is not square: 40 x
    // 30 gives factors of 2 and 1.5, and the symbol is stretched sideways.
    canvas.scale(width / kSide, height / kSide);
    // The gradient runs straight down the square, from a lighter tone at y = 0 to a darker one at
    // y = 20, whatever the size of the box.
    canvas.path(symbol.shape)
        .fillAndStroke(Paint::linear({0, 0}, colour.lighter(0.25), {0, kSide}, colour.darker(0.1)),
                       theme::kInk, 0.8);
    if (!symbol.lines.empty()) {
        canvas.path(symbol.lines).stroke(theme::kInk, 0.9);
    }
}

/// Facing right, in a square of 80 with the hips at (40, 46) and the shoulders at (42, 26).
struct Limbs {
    // Each limb is the rest of a path whose start is missing: drawAthlete puts the shoulder or the
    // hip in front of it. The first point is the elbow or knee, the second the hand or foot.
    std::string farArm;
    std::string farLeg;
    std::string nearLeg;
    std::string nearArm;
};

// "stride" and "spring" are one step with the sides exchanged: the far limbs of one are the near
// limbs of the other. A change to either pose should be made in both to keep them matched.
const std::map<std::string, Limbs> kPoses = {
    {"stand", {"L 36 37 L 37 46", "L 37 62 L 35 77", "L 44 62 L 44 77", "L 46 37 L 50 45"}},
    {"stride", {"L 52 35 L 61 28", "L 31 60 L 17 63", "L 54 56 L 54 74", "L 30 33 L 33 44"}},
    {"gather", {"L 44 38 L 53 38", "L 50 58 L 38 66", "L 42 62 L 38 77", "L 37 38 L 46 42"}},
    {"spring", {"L 30 33 L 33 44", "L 54 56 L 54 74", "L 31 60 L 17 63", "L 52 35 L 61 28"}},
    {"wind_up", {"L 54 28 L 64 24", "L 44 62 L 42 77", "L 30 58 L 17 50", "L 30 30 L 21 37"}},
    {"kick", {"L 30 28 L 20 23", "L 38 62 L 35 77", "L 55 52 L 70 53", "L 48 38 L 57 38"}},
    {"juggle", {"L 31 33 L 22 35", "L 39 62 L 38 77", "L 55 47 L 54 62", "L 51 35 L 60 33"}},
};

/// The word is the pose, and `colour` that of the shirt.
void drawAthlete(Canvas& canvas, double width, double height, const LayoutCommand& command) {
    constexpr double kSide = 80;
    const Limbs& pose = kPoses.at(command.word(0));
    // Strokes the path twice, first in ink and 2 units wider, so that an edge of 1 unit shows on
    // both sides: a limb of 4 lies on a line of 6. The other order would hide the limb.
    const auto draw = [&canvas](const std::string& path, Color colour, double thickness) {
        canvas.path(path).stroke(theme::kInk, thickness + 2);
        canvas.path(path).stroke(colour, thickness);
    };
    canvas.scale(width / kSide, height / kSide);
    // The body is painted from back to front, so the order of these calls decides what covers
    // what. The far limbs come first and in a darker skin, which sets them apart from the near
    // ones.
    draw("M 42 26 " + pose.farArm, theme::kSkin.darker(0.2), 4);
    draw("M 40 46 " + pose.farLeg, theme::kSkin.darker(0.2), 5);
    draw("M 40 46 " + pose.nearLeg, theme::kSkin, 5);
    // The shorts cover the tops of both legs, which start at (40, 46). The shirt comes next and
    // reaches down to y = 45, over the shorts' upper edge at 42.
    canvas.roundedBox(33, 42, 15, 12, 3).fillAndStroke(theme::kChalk, theme::kInk, 1);
    canvas.roundedBox(34, 22, 14, 23, 4)
        .fillAndStroke(command.option("colour", theme::kRed), theme::kInk, 1);
    // Drawn after the shirt, so that the near arm crosses in front of it, while the far arm is
    // partly hidden behind.
    draw("M 42 26 " + pose.nearArm, theme::kSkin, 4);
    canvas.circle(43, 13, 9).fillAndStroke(theme::kSkin, theme::kInk, 1);
    canvas.path("M 34 16 C 29 0 53 -2 53 10 L 42 9 L 39 16 Z").fill(theme::kLeather.darker(0.3));
    // The eye is 5 units right of the head's centre, which makes the face look to the right.
    canvas.circle(48, 13, 1.2).fill(theme::kInk);
}

// The constant exists for its initialiser, which registers both painters under the words that
// layouts use during static initialisation.
const bool added = addPainters({{"career_symbol", drawSymbol}, {"athlete", drawAthlete}});

}  // namespace
}  // namespace samples
