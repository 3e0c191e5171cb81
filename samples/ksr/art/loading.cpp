// The start-up and loading screens, and the pictures that are loaded but never shown.
#include "ksr/game/quads/loading_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "samples/ksr/art/artworks.h"
#include "samples/ksr/art/shapes.h"

namespace samples::art {
namespace {

// The bar's top left corner in the logo picture, before the rise is added.
constexpr Point kBarCorner{45, 448};
/// The game draws the high-resolution logo this much higher.
constexpr double kTallLogoRise = 26;

constexpr Size kRibbon{19, 430};
// The cover's seam passes through these points, measured from the middle of each frame.
constexpr Size kScissors{200, 110};
constexpr Point kScissorsPivot{63, 0};
constexpr Size kReel{136, 100};
constexpr Size kUnshown{32, 32};

// A tall canvas gains the rise twice, 52 in all, and its contents move down by 26. Drawn 26
// higher, they land where the plain logo has them, with 26 to spare at the bottom.
Sheet paintMakerLogo(const SheetOrder& order) {
    const double rise = order.scaleX > 1 ? kTallLogoRise : 0;
    Canvas canvas(kScreen.width, kScreen.height + 2 * rise, order.scaleX);
    canvas.translate(0, rise);
    at(canvas, {kScreen.width / 2, 220}, 1.5, drawMakerMark);
    // The empty trough has the size and corner radius that paintLoaderBar uses, so a bar laid at
    // this corner covers it exactly.
    canvas.roundedBox(kBarCorner.x, kBarCorner.y, kLoaderBarWidth, kLoaderBarHeight, 8)
        .fill(kCream);
    return {canvas.raster()};
}

Sheet paintLoaderBar(const SheetOrder& order) {
    Canvas canvas(kLoaderBarWidth, kLoaderBarHeight, order.scaleX);
    canvas.roundedBox(0, 0, kLoaderBarWidth, kLoaderBarHeight, 8).fill(kHoney);
    return {canvas.raster()};
}

/// Faint, since the result's texts are written across it.
void drawRibbon(Canvas& canvas) {
    const double end = kRibbon.height / 2;
    canvas.roundedBox(-8, -end, 16, kRibbon.height, 8).fill(kCream.withAlpha(0.22));
    // With a height of 430 the dashes start at -203 and step by 16. The last runs from 197 to 204,
    // short of the ribbon's end at 215.
    for (double y = 12 - end; y < end - 12; y += 16) {
        canvas.line({{0, y}, {0, y + 7}}).stroke(kCream.withAlpha(0.5), kLine);
    }
}

void drawScissors(Canvas& canvas) {
    // The move to the pivot is made outside bothSides, so it still holds for the gold circle
    // below. The turn of 16 is made inside the mirror, which leans the blades opposite ways and
    // crosses them at the pivot.
    bothSides(canvas.translate(kScissorsPivot.x, kScissorsPivot.y), [](Canvas& c) {
        inked(c.rotate(16).path("M -5 16 L -5 -20 Q -4 -42 2 -52 L 5 16 Z"), kSteel.lighter(0.5));
        inkedStroke(c.ellipse(-3, 30, 9, 13), kCoral, 5);
    });
    inked(canvas.circle(0, 0, 3.5), kGold);
}

void drawReel(Canvas& canvas) {
    inked(canvas.box(-22, -17, 44, 34), kCream);
    for (const double x : {-11, 0, 11}) {
        canvas.line({{x, -15}, {x, 15}}).stroke(kRose, kLine);
    }
    bothSides(canvas, [](Canvas& c) { inked(c.roundedBox(20, -25, 9, 50, 4), kWood); });
}

}  // namespace

Artworks loadingArt() {
    Frames loading;
    loading.sized(LOADING_QUAD_LEFT_BINDING, kRibbon, drawRibbon)
        .sized(LOADING_QUAD_RIGHT_BINDING, kRibbon, drawRibbon)
        .sized(LOADING_QUAD_OPENER, kScissors, drawScissors)
        .sized(LOADING_QUAD_SEALER, kReel, drawReel);
    Artworks all{{IMAGE_MAKER_LOGO, paintMakerLogo},
                 {IMAGE_LOADER_BAR, paintLoaderBar},
                 artwork(IMAGE_MENU_LOADING, kScreen, loading)};

    // Loading would never end without them.
    for (const int id : {IMAGE_DRAWING_CANVAS, IMAGE_DRAWINGS_BIGPAGE_MARKERS,
                         IMAGE_DRAWINGS_PARTICLES, IMAGE_DRAWING_HIDDEN}) {
        // A radius of 14 stays inside the frame, whose edges are 16 from the middle.
        all.push_back(artwork(id, kUnshown, [](Canvas& c) { drawTwinkle(c, {}, 14, kGold); }));
    }
    return all;
}

}  // namespace samples::art
