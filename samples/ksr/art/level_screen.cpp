// What lies over a level: its buttons, the tutorials' signs, the pause bar and the result.
#include <utility>

#include "ksr/game/quads/level_screen_quads.h"
#include "ksr/game/quads/scene_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "samples/ksr/art/artworks.h"
#include "samples/ksr/art/shapes.h"

namespace samples::art {
namespace {

constexpr Size kHud{320, 39};
constexpr Size kRestartButton{32, 32};
constexpr Size kPauseButton{62, 32};
constexpr Size kPauseBar{320, 36};
constexpr Size kResultStar{76, 76};
constexpr Size kStamp{84, 84};
constexpr Size kConfetti{14, 14};
constexpr Size kSign{60, 60};
constexpr Size kSwipeSign{200, 10};

// Positions on the whole 320 by 480 screen, which marker turns into offsets. The stars stand 78
// apart, so their frames, 76 wide, do not overlap.
constexpr std::pair<ResultQuad, Point> kResultMarkers[] = {
    {RESULT_MARKER_PASS_TEXT, {160, 62}},      {RESULT_MARKER_STAR_1, {82, 134}},
    {RESULT_MARKER_STAR_2, {160, 122}},        {RESULT_MARKER_STAR_3, {238, 134}},
    {RESULT_MARKER_DATA_TITLE, {126, 198}},    {RESULT_MARKER_DATA_VALUE, {232, 198}},
    {RESULT_MARKER_FINAL_TITLE, {160, 198}},   {RESULT_MARKER_SEPARATOR, {160, 216}},
    {RESULT_MARKER_SCORE, {160, 252}},         {RESULT_MARKER_NEW_BEST, {268, 268}},
    {RESULT_MARKER_RESTART_BUTTON, {84, 346}}, {RESULT_MARKER_NEXT_BUTTON, {236, 346}},
    {RESULT_MARKER_QUIT_BUTTON, {160, 412}},
};

// Both quads lie at the same corner, so pressing does not move the button. The separate pictures
// share the strip of kHud: the restart button covers 216 to 248 and the pause buttons 256 to 318,
// which leaves 8 between them.
Artwork hudButtonArt(int id, Point corner, Size size, const Drawing& symbol) {
    Frames frames;
    for (const int quad : {HUD_BUTTON_QUAD_UP, HUD_BUTTON_QUAD_DOWN}) {
        frames.placed(quad, corner, size, [=](Canvas& c) {
            drawPlate(c, size, kTeal, quad == HUD_BUTTON_QUAD_DOWN);
            symbol(c);
        });
    }
    return artwork(id, kHud, frames);
}

Artwork pauseButtonArt(int id, const char* word) {
    return hudButtonArt(id, {256, 2}, kPauseButton, [word](Canvas& c) {
        drawLabel(c, word, {0, -1}, 15, 50);
    });
}

void drawPauseBar(Canvas& canvas) {
    flood(canvas, kPlum);
    // The box runs past the frame at both sides and below, so that only its top kLine units show
    // and the gutter there is inked too.
    canvas.box(-kScreen.width, kPauseBar.height / 2 - kLine, 2 * kScreen.width, 8).fill(kInk);
}

Artwork resultArt() {
    const auto separator = [](Canvas& c) { c.line({{-110, 0}, {110, 0}}).stroke(kCream, kLine); };
    Frames frames;
    frames.sized(RESULT_QUAD_STAR_FILLED, kResultStar, [](Canvas& c) { drawStar(c, 33); })
        .sized(RESULT_QUAD_STAR_EMPTY, kResultStar, [](Canvas& c) { drawStarSocket(c, 33); })
        .sized(RESULT_QUAD_SEPARATOR, {226, 6}, separator);
    for (const auto& [marker, position] : kResultMarkers) {
        frames.marker(marker, position);
    }
    return artwork(IMAGE_MENU_RESULT, kScreen, frames);
}

Artwork stampArt(int id, const char* firstLine, const char* secondLine) {
    return artwork(id, kStamp, [=](Canvas& c) {
        // The rotation stays in force for the labels, so both lines of text tilt with the badge.
        inked(c.rotate(-12).star(0, 0, 40, 35, 16), kCoral);
        drawLabel(c, firstLine, {0, -9}, 14, 54);
        drawLabel(c, secondLine, {0, 8}, 14, 58);
    });
}

Artwork confettiArt() {
    constexpr Color kColors[kConfettiColorCount] = {kGold, kRose, kSky};
    Frames frames;
    int first = 0;
    for (const Color color : kColors) {
        const auto flutter = [color](Canvas& c, double moment) {
            // The 0.8 keeps a sliver visible where swell is 0, like a piece seen edge-on.
            const double half = 0.8 + 4.5 * swell(moment);
            c.roundedBox(-4, -half, 8, 2 * half, 1.5).fill(color);
        };
        // Each colour takes a run of kConfettiFramesPerColor quads, in the order of kColors, so
        // the second colour starts at that number.
        frames.loop(first, first + kConfettiFramesPerColor - 1, flutter);
        first += kConfettiFramesPerColor;
    }
    return artwork(IMAGE_CONFETTI, kConfetti, frames);
}

void drawSwipeSign(Canvas& canvas) {
    // Ten dashes of 10 with gaps of 10 run from -95 to 95, which leaves 5 free at each end. They
    // are gathered into one path and stroked together.
    for (double x = 5 - kSwipeSign.width / 2; x < kSwipeSign.width / 2 - 10; x += 20) {
        canvas.line({{x, 0}, {x + 10, 0}});
    }
    inkedStroke(canvas, kWhite, 3);
}

void drawTapSign(Canvas& canvas) {
    inkedStroke(canvas.circle(0, 0, 2).circle(0, 0, 13).circle(0, 0, 24), kWhite, 2.5);
}

void drawSlideSign(Canvas& canvas) {
    bothSides(canvas, [](Canvas& c) { drawArrow(c.translate(15, 0), 20, kWhite); });
}

void drawWarningSign(Canvas& canvas) {
    inked(canvas.polygon({{0, -21}, {23, 19}, {-23, 19}}), kGold);
    canvas.roundedBox(-2, -8, 4, 15, 2).circle(0, 12, 2.4).fill(kInk);
}

void drawClockSign(Canvas& canvas) {
    inked(canvas.circle(0, 0, 20), kWhite);
    around(canvas, 12, [](Canvas& c) { c.circle(0, -16, 1).fill(kInk); });
    // One line makes both hands: the long one, 12, points straight up, and the short one, about
    // 9.4, a little past four.
    canvas.line({{0, -12}, {0, 0}, {8, 5}}).stroke(kInk, 2.5);
}

void drawTipSign(Canvas& canvas) {
    inked(canvas.path("M -6 12 C -6 4 -15 2 -15 -8 C -15 -27 15 -27 15 -8 C 15 2 6 4 6 12 Z"),
          kGold);
    inked(canvas.roundedBox(-6, 12, 12, 9, 3), kSteel);
}

Artwork signArt() {
    // The place in this table, read row by row, is the quad number, so the order must match that
    // of the tutorial sign quads. An entry left out would be an empty function, which throws when
    // pack draws it.
    const Drawing signs[TUTORIAL_SIGN_QUAD_COUNT] = {
        drawSwipeSign, [](Canvas& c) { drawArrow(c, 46, kWhite); },
        drawTapSign,   [](Canvas& c) { drawTurningArrow(c, 17, kWhite); },
        drawSlideSign, drawWarningSign,
        drawClockSign, [](Canvas& c) { inkedStroke(c.star(0, 0, 22, 11), kWhite, 2.5); },
        drawTipSign,   [](Canvas& c) { at(c, {-4, -24}, 0.72, drawHand); },
    };
    Frames frames;
    for (int quad = 0; quad < TUTORIAL_SIGN_QUAD_COUNT; ++quad) {
        // The swipe sign is wider than the uncut 60 by 60. Centring gives it the offset -70, 25 at
        // scale 1, so it shares its middle with the other signs.
        frames.sized(quad, quad == TUTORIAL_SIGN_QUAD_FIRST ? kSwipeSign : kSign, signs[quad]);
    }
    return artwork(IMAGE_TUTORIAL_SIGNS, kSign, frames);
}

}  // namespace

// Only the pictures with words are repeated by language; the symbols, the bar and the confetti are
// listed once.
Artworks levelScreenArt() {
    return {
        hudButtonArt(IMAGE_HUD_BUTTONS, {216, 2}, kRestartButton,
                     [](Canvas& c) { drawTurningArrow(c, 7, kWhite); }),
        pauseButtonArt(IMAGE_HUD_BUTTONS_EN, "Menu"),
        pauseButtonArt(IMAGE_HUD_BUTTONS_RU, "Меню"),
        pauseButtonArt(IMAGE_HUD_BUTTONS_DE, "Menü"),
        artwork(IMAGE_MENU_PAUSE, kPauseBar, drawPauseBar),
        resultArt(),
        stampArt(IMAGE_MENU_RESULT_EN, "New", "best!"),
        stampArt(IMAGE_MENU_RESULT_RU, "Новый", "рекорд!"),
        stampArt(IMAGE_MENU_RESULT_DE, "Neuer", "Rekord!"),
        stampArt(IMAGE_MENU_RESULT_FR, "Record", "battu !"),
        confettiArt(),
        signArt(),
    };
}

}  // namespace samples::art
