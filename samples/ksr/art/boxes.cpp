// The nine boxes: from outside as little houses in the menu, their covers, and their wallpaper.
#include "ksr/game/shell/catalogue/boxes.h"

#include "ksr/game/quads/loading_quads.h"
#include "ksr/game/quads/menu_quads.h"
#include "ksr/game/quads/scene_quads.h"
#include "ksr/game/shell/catalogue/catalogue.h"
#include "samples/ksr/art/artworks.h"
#include "samples/ksr/art/creature.h"
#include "samples/ksr/art/shapes.h"
#include "samples/ksr/art/themes.h"

namespace samples::art {
namespace {

/// Divides both sides of the screen, so that the wallpaper repeats without a joint.
constexpr double kMotifPitch = 80;
// Half of it lies on each side of a joint. Motifs stand 40 from the joint, so they must stay
// within 32 of their centre, or about 24 in their own units at the scale of 1.3, to leave the seam
// bare.
constexpr double kSeamWidth = 16;
constexpr Point kIslandCentre{230, 150};
constexpr Size kCoverHalf{kScreen.width / 2, kScreen.height};
constexpr Size kCoverEdge{12, kScreen.height};
// The same size as the creature's uncut frame, kUncut in creature.cpp.
constexpr Size kSeat{206, 200};

/// Wide enough to put a house's axis in the middle of the screen.
constexpr Size kHouse{370, 340};
constexpr Point kWindow{0, 40};
constexpr double kWindowRadius = 42;
/// From where the game centres the creature's picture to the middle of the window.
constexpr Point kCreatureShift{4, 48};
constexpr Size kCounterStar{30, 30};

/// The origin is a corner of the pattern.
void drawPattern(Canvas& canvas, const Theme& theme, Color ground, Color figure) {
    // Covers four columns and six rows of cells, 320 by 480 around the origin. Their centres are
    // half a pitch off the axes, so the origin falls where four cells meet.
    flood(canvas, ground);
    for (int row = -3; row < 3; ++row) {
        for (int column = -2; column < 2; ++column) {
            const Point cell{(column + 0.5) * kMotifPitch, (row + 0.5) * kMotifPitch};
            // Makes a chequerboard of motifs and dots. Negative sums work too, as an odd one
            // leaves -1 and not 0.
            if ((row + column) % 2 == 0) {
                at(canvas, cell, 1.3,
                   [&](Canvas& c) { theme.motif(c.rotate(row % 2 ? 12 : -12)); });
            } else {
                canvas.circle(cell.x, cell.y, 4);
            }
            // Both branches only lay down an outline, and this fills either kind in the same
            // colour.
            canvas.fill(figure);
        }
    }
}

Artwork wallpaperArt(int box) {
    const Theme& theme = themeOf(box);
    // The joints fall between the motifs, so a seam is bare ground.
    const Drawing seam = [&theme](Canvas& c) { flood(c, theme.inside); };
    // The background images differ in how many quads they have. The seams and the marker are added
    // only where their index is below this count.
    const int quadCount = resourceCatalogue()[boxBackgroundImage(box)].quadCount;
    const int tallSeam =
        box == 0 ? BACKGROUND_QUAD_TALL_MAP_SEAM_OF_FIRST_BOX : BACKGROUND_QUAD_TALL_MAP_SEAM;

    Frames frames;
    frames.sized(BACKGROUND_QUAD_SCREEN, kScreen, [&theme](Canvas& c) {
        drawPattern(c, theme, theme.inside, theme.inside.mixed(theme.outside, 0.17));
    });
    // Also needs an index below the tall seam's, so that the two seams cannot claim the same quad
    // when the first box uses its own index.
    if (BACKGROUND_QUAD_WIDE_MAP_SEAM < std::min(quadCount, tallSeam)) {
        // Starts 8 before the right edge and so ends 8 beyond it, across the joint with the next
        // repeat. The tall seam does the same at the bottom edge.
        frames.placed(BACKGROUND_QUAD_WIDE_MAP_SEAM, {kScreen.width - kSeamWidth / 2, 0},
                      {kSeamWidth, kScreen.height}, seam);
    }
    if (tallSeam < quadCount) {
        frames.placed(tallSeam, {0, kScreen.height - kSeamWidth / 2}, {kScreen.width, kSeamWidth},
                      seam);
    }
    if (BACKGROUND_QUAD_EARTH_MARKER < quadCount) {
        frames.marker(BACKGROUND_QUAD_EARTH_MARKER, kIslandCentre);
    }
    return artwork(boxBackgroundImage(box), kScreen, frames);
}

Artwork coverArt(int box) {
    const Theme& theme = themeOf(box);
    const auto half = [&theme](Canvas& c) {
        drawPattern(c, theme, theme.outside, theme.outside.lighter(0.14));
        c.box(kCoverHalf.width / 2 - 1, -kScreen.height, 8, 2 * kScreen.height)
            .fill(theme.outside.darker(0.3));
    };
    const auto edge = [&theme](Canvas& c) { flood(c, theme.outside.darker(0.4)); };
    return artwork(
        boxCoverImage(box), kScreen,
        Frames().sized(COVER_QUAD_HALF, kCoverHalf, half).sized(COVER_QUAD_EDGE, kCoverEdge, edge));
}

/// The cushion on which the creature sits.
Artwork seatArt(int box) {
    const auto cushion = [color = themeOf(box).outside](Canvas& c) {
        // Drawn before the cushion, which ends at 47 and so hides the inner part of each knob,
        // from 44.5 on.
        bothSides(c, [](Canvas& side) { inked(side.circle(49, 47, 4.5), kGold); });
        inked(c.roundedBox(-47, 36, 94, 21, 10), color);
        // Seven stitches, from -36 to 36.
        for (int x = -36; x <= 36; x += 12) {
            c.circle(x, 51, 1.6).fill(kCream);
        }
    };
    return artwork(boxSupportImage(box), kSeat, Frames().trimmed(0, cushion));
}

/// The game mirrors it. It reaches a little past the axis, so that no gap shows.
void clipToLeftHalf(Canvas& canvas) {
    canvas.box(-kHouse.width, -kHouse.height, kHouse.width + 2, 2 * kHouse.height).clip();
}

void drawHouse(Canvas& canvas, const Theme& theme) {
    // Must come first, since a clip affects only what is drawn after it. The shapes below are
    // given at full width and cut at the axis.
    clipToLeftHalf(canvas);
    inked(canvas.roundedBox(-100, -72, 200, 174, 10), theme.inside);
    inked(canvas.roundedBox(-106, 92, 212, 14, 6), theme.outside);
    inked(canvas.path("M -112 -65 Q -116 -72 -108 -77 L -8 -127 Q 0 -131 8 -127 L 108 -77 "
                      "Q 116 -72 112 -65 Z"),
          theme.outside);
    inked(canvas.circle(0, -94, 10), kCream);
    inked(canvas.roundedBox(-92, -60, 184, 36, 10), theme.outside);
    // Stands only on the left, as the mirrored half supplies the other one.
    at(canvas, {-73, 42}, 1.1, theme.motif);
    canvas.fillOutlined(theme.outside, kInk, kLine);
    // Cuts a hole through everything drawn so far, so that the dark back and the creature can be
    // seen through the window. The frame has to follow, or the hole would take away its inner
    // half.
    canvas.circle(kWindow.x, kWindow.y, kWindowRadius).erase();
    inkedStroke(canvas.circle(kWindow.x, kWindow.y, kWindowRadius), kCream, 5);
}

/// Stands after the last box.
void drawSignpost(Canvas& canvas) {
    clipToLeftHalf(canvas);
    // Ends at 106, level with the bottom of the houses.
    inked(canvas.roundedBox(-9, -80, 18, 186, 5), kWood.darker(0.2));
    drawPlate(canvas.translate(0, -28), {220, 88}, kWood);
}

void drawShutter(Canvas& canvas) {
    // With a radius of 47 it hides the window's frame too, whose stroke ends at 44.5.
    inked(canvas.circle(kWindow.x, kWindow.y, kWindowRadius + 5), kPlum);
    at(canvas, {kWindow.x, kWindow.y - 36}, 1.2, drawPadlock);
}

void drawCreatureAtWindow(Canvas& canvas) {
    Pose pose;
    pose.leftEar = 8;
    pose.rightEar = 12;
    pose.tail = -50;
    at(canvas, kCreatureShift, 0.8, [&](Canvas& c) { drawCreature(c, pose); });
}

Artwork houseArt() {
    Frames frames;
    // These quads share the houses' coordinates, so the creature, the shutter and the dark back
    // fall on the window of whichever house they are laid over. The back is 1 larger than the
    // hole, and the frame covers its edge.
    frames.trimmed(QUAD_PACK_CREATURE, drawCreatureAtWindow)
        .trimmed(QUAD_PACK_LOCK, drawShutter)
        .sized(QUAD_PACK_STAR, kCounterStar, [](Canvas& c) { drawStar(c, 12); })
        .trimmed(QUAD_PACK_WINDOW_BACK,
                 [](Canvas& c) { c.circle(kWindow.x, kWindow.y, kWindowRadius + 1).fill(kInk); })
        .trimmed(QUAD_PACK_BOX_LAST, drawSignpost);
    for (int box = 0; box < kBoxCount; ++box) {
        // The houses take consecutive quads from the first one on, in the order of the boxes. The
        // box is captured by value, because the loop goes on to change it.
        frames.trimmed(QUAD_PACK_BOX_FIRST + box, [box](Canvas& c) { drawHouse(c, themeOf(box)); });
    }
    return artwork(IMAGE_MENU_PACK_SELECTION, kHouse, frames);
}

}  // namespace

Artworks boxArt() {
    Artworks all{houseArt()};
    for (int box = 0; box < kBoxCount; ++box) {
        // Adds wallpaper, cover and seat for each box, after the one picture that holds all the
        // houses.
        all.insert(all.end(), {wallpaperArt(box), coverArt(box), seatArt(box)});
    }
    return all;
}

}  // namespace samples::art
