// The menus' backgrounds, logo, buttons and tiles.
#include "ksr/game/quads/menu_quads.h"
#include "ksr/game/shell/catalogue/boxes.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "samples/ksr/art/artworks.h"
#include "samples/ksr/art/creature.h"
#include "samples/ksr/art/shapes.h"
#include "samples/ksr/art/sweets.h"
#include "samples/ksr/art/themes.h"

namespace samples::art {
namespace {

constexpr Size kLowerBackground{320, 290};
constexpr Size kSunbeams{200, 200};
constexpr Size kWideButton{233, 48};
constexpr Size kShortButton{140, 48};

constexpr Size kLogo{300, 256};
// Measured from the logo's top left corner, while the drawings measure from its middle. Both
// drawTitle and logoArt derive their own values from this point, so the string, the marker and the
// sweets move together.
constexpr Point kLogoSweetCentre{232, 150};
constexpr Size kLogoSweet{64, 64};
constexpr Size kMakerMark{140, 72};

constexpr Size kTile{68, 63};
// Smaller than the tile, which leaves 7 free at each side and 2.5 above and below.
constexpr Size kTilePlate{54, 58};

/// Along the bottom of the screen. Its left end is used in one corner, its right in the other.
constexpr Size kStrip{374, 66};
constexpr Size kBackButton{56, 46};
constexpr Size kWebButton{42, 42};
constexpr Size kCaption{96, 30};
constexpr Size kScoresButton{100, 42};

/// The origin is the middle of the bottom edge.
void drawHills(Canvas& canvas) {
    // Both hills are centred on the bottom edge or just below it, so only their tops show. The
    // paler one comes first and is partly covered.
    canvas.ellipse(-110, 0, 190, 96).fill(kLeaf.lighter(0.35));
    canvas.ellipse(120, 10, 220, 86).fill(kLeaf);
}

void drawSky(Canvas& canvas) {
    flood(canvas, kSky);
    // They stay above the lower background, which covers the rest.
    for (const Point place : {Point{-115, -195}, Point{10, -222}, Point{120, -140}}) {
        // The path outlives the move and scaling that at undoes, so the cloud is traced in its own
        // units and filled afterwards.
        at(canvas, place, 2, traceCloud);
        canvas.fill(kSky.lighter(0.65));
    }
    // drawHills expects its origin on the bottom edge, so this move has to come after the clouds,
    // which are placed from the middle.
    drawHills(canvas.translate(0, kScreen.height / 2));
}

void drawMeadow(Canvas& canvas) {
    flood(canvas, kSky);
    // The origin goes down by 145 to the bottom edge and stays there, so the hills and the flowers
    // are measured upwards from it.
    canvas.translate(0, kLowerBackground.height / 2);
    canvas.ellipse(-20, -90, 260, 150).fill(kLeaf.lighter(0.55));
    drawHills(canvas);
    for (const Point place : {Point{-140, -170}, Point{138, -150}, Point{-135, -82},
                              Point{-40, -100}, Point{70, -92}, Point{140, -104}}) {
        at(canvas, place, 0.5, traceFlower);
        // The heart is added after at has undone its scaling, so its radius is a full 3, against
        // petals that reach about 7.5 at half size.
        canvas.fill(kWhite).circle(place.x, place.y, 3).fill(kHoney);
    }
}

void drawSunbeams(Canvas& canvas) {
    const double reach = kSunbeams.width / 2;
    // Each beam is 30 wide at a reach of 100, about 17 degrees of the 36 it has to itself, so the
    // gaps are slightly wider than the beams. All ten gather on one path and share one fill, which
    // fades to nothing at the reach and leaves no hard end.
    around(canvas, 10, [reach](Canvas& c) { c.polygon({{0, 0}, {-15, -reach}, {15, -reach}}); });
    canvas.fill(Paint::radial({}, kWhite.withAlpha(0.1), reach, kWhite.withAlpha(0)));
}

void drawTitle(Canvas& canvas) {
    // From the middle of the 300 by 256 logo, the centre at 232, 150 becomes 82, 22.
    const Point sweet{kLogoSweetCentre.x - kLogo.width / 2, kLogoSweetCentre.y - kLogo.height / 2};
    // Drawn before the title, which covers the string's upper end. The sweet has frames of its own
    // in logoArt.
    inkedStroke(canvas.line({{sweet.x, -70}, sweet}), kWood, 3);
    canvas.text("Glumph", 0, -82, {Typeface::kRounded, 66}).fillOutlined(kHoney, kInk, 6);
    // The second pass covers the letters in gold, and its stroke spreads them 1.5 into the ink
    // edge laid by the first.
    canvas.text("Glumph", 0, -82, {Typeface::kRounded, 66}).fillAndStroke(kGold, kGold, 3);

    Pose hopeful;
    hopeful.gape = 0.45;
    // From the creature at -35, 58 the sweet at 82, 22 lies to the right and higher up, so the
    // gaze has a positive x and a negative y.
    hopeful.gaze = {1, -0.5};
    hopeful.lean = 5;
    hopeful.rightArm = 125;
    hopeful.tail = 15;
    canvas.ellipse(-35, 116, 60, 8).fill(kInk.withAlpha(0.15));
    at(canvas, {-35, 58}, 1.3, [&](Canvas& c) { drawCreature(c, hopeful); });
}

Artwork logoArt() {
    // The corner comes out at 200, 118. A 64 by 64 frame placed there has its middle on the
    // sweet's centre, where drawSweet has its origin.
    const Point sweetCorner{kLogoSweetCentre.x - kLogoSweet.width / 2,
                            kLogoSweetCentre.y - kLogoSweet.height / 2};
    Frames frames;
    frames.sized(QUAD_LOGO_TITLE, kLogo, drawTitle)
        .marker(QUAD_LOGO_GLOW_MARKER, kLogoSweetCentre)
        .sized(QUAD_LOGO_MAKER, kMakerMark, drawMakerMark);
    for (int skin = 0; skin < kCandyCount; ++skin) {
        // The index is captured by value, so each frame keeps its own skin whenever it is drawn.
        frames.placed(QUAD_LOGO_CANDY_FIRST + skin, sweetCorner, kLogoSweet,
                      [skin](Canvas& c) { drawSweet(c, skin); });
    }
    return artwork(IMAGE_MENU_LOGO, kLogo, frames);
}

Artwork demonstrationArt() {
    const auto halo = [](Canvas& c) {
        // The twinkles reach 40 + 7 = 47 from the middle, just inside the 96 by 96 frame.
        around(c, 8, [](Canvas& spoke) { drawTwinkle(spoke, {0, -40}, 7); });
    };
    // The fingertip is the hand's origin. Moved first, it lies 4 from the top and left edges of
    // the frame, and the turn then swings the hand about it, so the finger points up and to the
    // left.
    const auto hand = [](Canvas& c) { drawHand(c.translate(-30, -30).rotate(-35)); };
    return artwork(IMAGE_CANDY_SELECT_DEMO, kScreen,
                   Frames()
                       .sized(QUAD_CANDY_DEMO_GLOW, {96, 96}, halo)
                       .sized(QUAD_CANDY_DEMO_HAND, {68, 68}, hand));
}

Artwork buttonArt(int id, Size size) {
    Frames frames;
    frames.sized(QUAD_MENU_BUTTON_UP, size, [size](Canvas& c) { drawPlate(c, size, kCoral); })
        .sized(QUAD_MENU_BUTTON_DOWN, size,
               [size](Canvas& c) { drawPlate(c, size, kCoral, true); });
    return artwork(id, size, frames);
}

void drawTrophy(Canvas& canvas) {
    canvas.path("M -8 -10 L 8 -10 Q 8 2 2 3 L 2 7 L 6 10 L -6 10 L -2 7 L -2 3 Q -8 2 -8 -10 Z")
        .fillAndStroke(kGold, kInk, 1.5);
}

Artwork scoresButtonArt() {
    // Returns a drawing for either state, so the raised and the pressed button differ in nothing
    // but their plate.
    const auto face = [](bool pressed) {
        return [pressed](Canvas& c) {
            drawPlate(c, kScoresButton, kPlum, pressed);
            // The raised face of a plate 42 high ends about 4.4 above the plate's lower edge, so
            // its middle is some 2 above the origin. The trophy and the label are lifted to match.
            at(c, {-32, -2}, 1, drawTrophy);
            drawLabel(c, "Vantle", {12, -2}, 16);
        };
    };
    Frames frames;
    frames.placed(QUAD_MENU_BUTTON_UP, {8, 14}, kScoresButton, face(false))
        .placed(QUAD_MENU_BUTTON_DOWN, {8, 14}, kScoresButton, face(true));
    return artwork(IMAGE_MENU_BUTTON_VANTLE, {116, kStrip.height}, frames);
}

void drawFriendsButton(Canvas& canvas) {
    drawPlate(canvas, kWebButton, kTeal);
    // One figure, a head over the upper half of a disc, stands right of the middle, and the mirror
    // adds its twin.
    bothSides(canvas,
              [](Canvas& c) { c.circle(7, -7, 4.5).arc(7, 8, 7.5, 180, 360).fill(kWhite); });
}

void drawMessagesButton(Canvas& canvas) {
    drawPlate(canvas, kWebButton, kTeal);
    // The tail starts at 3, inside the bubble that ends at 5, so the two fill as one shape. The
    // dots below repeat the plate's colour and look like holes.
    canvas.roundedBox(-12, -12, 24, 17, 6).polygon({{0, 3}, {-8, 11}, {-7, 3}}).fill(kWhite);
    canvas.circle(-6, -3.5, 1.8).circle(0, -3.5, 1.8).circle(6, -3.5, 1.8).fill(kTeal);
}

Artwork stripArt() {
    const auto back = [](bool pressed) {
        return [pressed](Canvas& c) {
            drawPlate(c, kBackButton, kTeal, pressed);
            // drawArrow points right, so half a turn makes it point back. The move comes before
            // the turn; the other way round, -2 would push it down.
            drawArrow(c.translate(0, -2).rotate(180), 24, kWhite);
        };
    };
    Frames frames;
    frames.placed(QUAD_EXTRA_BACK_UP, {8, 12}, kBackButton, back(false))
        .placed(QUAD_EXTRA_BACK_DOWN, {8, 12}, kBackButton, back(true))
        .placed(QUAD_EXTRA_SOCIAL_NETWORK, {324, 14}, kWebButton, drawFriendsButton)
        .placed(QUAD_EXTRA_MICROBLOG, {276, 14}, kWebButton, drawMessagesButton);
    return artwork(IMAGE_MENU_EXTRA_BUTTONS, kStrip, frames);
}

Artwork captionArt(int id, const char* words) {
    // Only the pointer is captured, so the words must live until the drawing is done. The callers
    // pass string literals.
    const auto caption = [words](Canvas& c) { drawLabel(c, words, {}, 14, kCaption.width - 6); };
    // The sheet has the strip's size, so the caption lines up with the buttons: it ends at 272,
    // just before the button at 276.
    return artwork(id, kStrip, Frames().placed(QUAD_EXTRA_CAPTION, {176, 20}, kCaption, caption));
}

Artwork popupArt() {
    const auto frame = [](Canvas& c) {
        drawPlate(c, {292, 310}, kPlum);
        // The line runs 8 inside the plate's raised face on every side. It ends at 140 because the
        // face ends at 148, 6 above the plate's lower edge.
        c.roundedBox(-137, -146, 274, 286, 10).stroke(kLilac, kLine);
    };
    const double middle = kScreen.width / 2;
    Frames frames;
    frames.trimmed(QUAD_POPUP_FRAME, frame)
        .marker(QUAD_POPUP_TOP_TEXT_MARKER, {middle, 156})
        .marker(QUAD_POPUP_STARS_MARKER, {middle, 190})
        .marker(QUAD_POPUP_MIDDLE_TEXT_MARKER, {middle, 224})
        .marker(QUAD_POPUP_BOTTOM_TEXT_MARKER, {middle, 280})
        .marker(QUAD_POPUP_BUTTON_MARKER, {middle, 346});
    return artwork(IMAGE_MENU_POPUP, kScreen, frames);
}

void drawTileStars(Canvas& canvas, int won) {
    for (int star = 0; star < kStarsPerLevel; ++star) {
        // The offsets centre a row of three, at -15, 0 and 15. With two won, the first two are
        // gold and the last is a socket.
        at(canvas, {15.0 * (star - 1), 14}, 1,
           [&](Canvas& c) { star < won ? drawStar(c, 6) : drawStarSocket(c, 6); });
    }
}

Artwork tileArt() {
    const auto locked = [](Canvas& c) {
        drawPlate(c, kTilePlate, kPlum.mixed(kSteel, 0.35));
        at(c, {0, -2}, 0.9, drawPadlock);
    };
    Frames frames;
    frames.trimmed(QUAD_LEVEL_LOCKED, locked).trimmed(QUAD_LEVEL_OPEN, [](Canvas& c) {
        drawPlate(c, kTilePlate, kCoral);
    });
    // The end is included, since a finished level can have any number of stars from none to all of
    // them.
    for (int won = 0; won <= kStarsPerLevel; ++won) {
        frames.sized(QUAD_LEVEL_STARS_FIRST + won, kTile,
                     [won](Canvas& c) { drawTileStars(c, won); });
    }
    return artwork(IMAGE_MENU_LEVEL_SELECTION, kTile, frames);
}

}  // namespace

Artworks menuArt() {
    Frames background;
    background.sized(QUAD_MENU_BGR_PLAIN, kScreen, drawSky)
        .placed(QUAD_MENU_BGR_LOWER, {0, kScreen.height - kLowerBackground.height},
                kLowerBackground, drawMeadow);
    return {
        artwork(IMAGE_MENU_BACKGROUND, kScreen, background),
        artwork(IMAGE_MENU_SHADOW, kSunbeams, drawSunbeams),
        logoArt(),
        demonstrationArt(),
        buttonArt(IMAGE_MENU_BUTTON_DEFAULT, kWideButton),
        buttonArt(IMAGE_MENU_BUTTON_SHORT, kShortButton),
        scoresButtonArt(),
        artwork(IMAGE_MENU_BUTTON_VANTLE_ICON, {24, 24}, drawTrophy),
        stripArt(),
        captionArt(IMAGE_MENU_EXTRA_BUTTONS_EN, "Follow us"),
        captionArt(IMAGE_MENU_EXTRA_BUTTONS_RU, "Мы в сети"),
        captionArt(IMAGE_MENU_EXTRA_BUTTONS_DE, "Folge uns"),
        captionArt(IMAGE_MENU_EXTRA_BUTTONS_FR, "Suis-nous"),
        popupArt(),
        tileArt(),
    };
}

}  // namespace samples::art
