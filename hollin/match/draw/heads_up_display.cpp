// The boxes around the pitch: score and clock, map, footballers, substitutions and the shoot-out.
#include <algorithm>

#include "hollin/match/draw/graphics_setup.h"
#include "hollin/match/draw/match_screen.h"
#include "hollin/match/draw/overlays.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/tutorial_table.h"

namespace {

// Measuring and drawing a name must use the same limit, or the name would be off centre.
constexpr int kShownNameBytes = 14;

void drawPossessionFlash(CScGameState& match, int middle) {
    constexpr int kFramesBetween = 4;
    constexpr Pixel16 kGrey = MC_grpGetPixelFromRGB(191, 191, 191);
    const int holders = match.ball().holderTeam;
    // Shows on one frame in four. The test for `kNobody` has to come before the team is looked up
    // by that number.
    if (match.m_stage.frame % kFramesBetween == 0 && match.m_stage.type != STAGE_TUTORIAL &&
        holders != kNobody) {
        const int x = match.team(holders).side == 1 ? middle - 52 : middle + 28;
        CGsGraphics::instance().DrawRect(x, 13, 23, 16, kGrey);
    }
}

void drawClock(CScGameState& match, int middle) {
    const int period = match.m_clock.period;
    if (period >= PERIOD_SHOOT_OUT) {
        return;
    }
    const MatchPackage& ui = match.m_assets.ui;
    ui.drawImage(UI_IMAGE_FIRST_PERIOD + period, middle - 55, 2);

    const int minutesOfHalf = period < PERIOD_FIRST_EXTRA ? 45 : 15;
    const int seconds = match.periodSeconds();
    // Past the full length of the period a sign replaces the digits. The last second itself still
    // counts as normal time, so 2700 seconds in period 0 reads 45:00.
    if (seconds > minutesOfHalf * 60) {
        ui.drawFrame(UI_ADDED_TIME, middle + 14, 1);
        return;
    }
    // Odd periods continue from the end of the one before: 125 seconds into period 1 gives 2 + 45
    // = 47 minutes, shown as 47:05.
    const int minutes = seconds / 60 + (period & 1) * minutesOfHalf;
    CScGrp::instance().DrawImgNumber(middle + 39, 2, minutes, 2, 1, DIGITS_CLOCK);
    CScGrp::instance().DrawImgNumber(middle + 62, 2, seconds % 60, 2, 1, DIGITS_CLOCK);
    ui.drawFrame(UI_CLOCK_COLON, middle + 38, 3);
}

/// The x of each piece of a footballer's box.
struct InfoBoxLayout {
    int card;
    int line;
    int barStart;  ///< The bar grows from here towards the middle of the screen.
    int nameCentre;
    int specialLabel;
    int specialCount;
    int condition;
};

// Indexed by `side`: the left box, then the right. The values follow the order of the fields
// above.
constexpr InfoBoxLayout kInfoBoxes[] = {{163, 129, 36, 83, 48, 132, 150},
                                        {312, 335, 445, 397, 337, 421, 322}};

void drawSprintBar(const CScPlayer& footballer, int side) {
    struct Stripe {
        int y;
        int height;
        Pixel16 color;
    };
    // Painted in this order, each stripe lies inside the one before it, which shades the bar from
    // dark red at the rim to orange.
    constexpr Stripe kStripes[] = {{19, 8, MC_grpGetPixelFromRGB(153, 0, 0)},
                                   {20, 6, MC_grpGetPixelFromRGB(255, 0, 0)},
                                   {21, 3, MC_grpGetPixelFromRGB(255, 50, 1)},
                                   {22, 1, MC_grpGetPixelFromRGB(255, 100, 0)}};
    constexpr int kFullWidth = 103;

    // The gauge is first cut to whole percents, which needs a full gauge of at least 100. At 50
    // percent the width is 50 * 103 / 100 = 51.
    const int percent = footballer.sprintGauge / (CScPlayer::kFullSprintGauge / 100);
    const int width = percent * kFullWidth / 100;
    if (width <= 0) {
        return;
    }
    // The left bar keeps its left edge and the right bar its right edge: with a width of 51 the
    // right one starts at 445 - 51 = 394.
    const int x = kInfoBoxes[side].barStart - side * width;
    for (const Stripe& stripe : kStripes) {
        CGsGraphics::instance().DrawFillRect(x, stripe.y, width, stripe.height, stripe.color);
    }
}

}  // namespace

void drawTeamBadge(CScGameState& match, int team, ScP2D at, int nameIndent) {
    match.m_assets.flags.drawSmall(team, at.x, at.y);
    match.DrawEngChar(match.team(team).shortName, at.x - nameIndent, at.y + 9, DRAWOP_COPY, 0);
}

// Handles capital letters only; any other character is skipped and leaves no space. A letter
// without an image still moves the next one by a pixel.
void CScGameState::DrawEngChar(const char* text, int x, int y, enumDrawOP op, int param) {
    for (; *text != '\0'; ++text) {
        if (*text >= 'A' && *text <= 'Z') {
            const int letter = *text - 'A';
            m_assets.letters.drawImage(letter, x, y, op, param);
            x += m_assets.letters.imageWidth(letter) + 1;
        }
    }
}

void CScGameState::DrawTopUI() {
    const int middle = screenWidth() / 2;
    // Places on the bar go by side of the pitch, while goals and flags are kept by team, so both
    // are looked up through these two numbers.
    const int left = leftTeam();
    const int right = otherTeam(left);
    m_assets.ui.drawFrame(UI_TOP_BAR, 0, 0);
    drawTeamBadge(*this, left, {middle - 41, 21});
    drawTeamBadge(*this, right, {middle + 40, 21});
    m_assets.ui.drawImage(UI_IMAGE_SCORE_DASH, middle - 2, 16);
    drawPossessionFlash(*this, middle);
    drawGoals(m_records[left].goals, middle - 14, 14);
    drawGoals(m_records[right].goals, middle + 18, 14);
    drawClock(*this, middle);
    if (isMyLeague() && m_stage.type != STAGE_PSO) {
        m_assets.ui.drawFrame(m_camera.followsUser ? UI_CAMERA_ON_USER : UI_CAMERA_ON_BALL,
                              middle + 208, 27);
    }
}

void CScGameState::DrawMiniMap(int centreX, int centreY) {
    constexpr PerTeam<Pixel16> kTeamColors = {MC_grpGetPixelFromRGB(0, 114, 255),
                                              MC_grpGetPixelFromRGB(255, 0, 0)};
    constexpr Pixel16 kUserColor = MC_grpGetPixelFromRGB(255, 222, 0);
    constexpr int kDot = 3;
    constexpr int kShade = 10;

    tint(makeRect(centreX - 57, centreY - 34, 115, 67), kPixelBlack, kShade);
    m_assets.ui.drawImage(UI_IMAGE_MAP_HALF, centreX - 55, centreY - 32);
    // The package holds one half of the pitch; the other is the same image mirrored.
    m_assets.ui.drawImage(UI_IMAGE_MAP_HALF, centreX - 1, centreY - 32, DRAWOP_FLIP,
                          FLIP_LEFT_RIGHT);

    const auto onMap = [=](ScP3D point) -> ScP2D {
        // Scales pitch pixels by 1/13 across and 5/49 down, multiplying before dividing to keep
        // precision. A point at 260, 98 lands 19 right of the centre and 4 below it.
        return {centreX - 1 + toPixels(point.x) / 13, centreY - 6 + toPixels(point.y) * 5 / 49};
    };
    CGsGraphics& graphics = CGsGraphics::instance();
    for (int team = 0; team < kTeamCount; ++team) {
        for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
            if (!player(team, slot).sentOff) {
                const ScP2D dot = onMap(player(team, slot).position);
                graphics.DrawFillRect(dot.x, dot.y, kDot, kDot, kTeamColors[team]);
            }
        }
    }
    // Drawn after the team dots, so the user's footballer stays visible in a crowd: a yellow ring
    // around a black pixel.
    if (m_user.player != kNobody) {
        const ScP2D dot = onMap(player(kUserTeam, m_user.player).position);
        graphics.DrawRect(dot.x, dot.y, kDot, kDot, kUserColor);
        graphics.DrawFillRect(dot.x + 1, dot.y + 1, 1, 1, kPixelBlack);
    }
    // Two crossed lines of three pixels mark the ball, over everything else on the map.
    const ScP2D cross = onMap(ball().position);
    graphics.DrawRect(cross.x + 1, cross.y, 1, kDot, kPixelWhite);
    graphics.DrawRect(cross.x, cross.y + 1, kDot, 1, kPixelWhite);
}

void CScGameState::DrawInfoBox(int side, int /*y*/, int team, int slot) {
    // An invalid slot leaves before anything is drawn, and `m_display.specialShotReady` then keeps
    // its earlier value.
    if (slot < 0 || slot >= kSquadSlots) {
        return;
    }
    const InfoBoxLayout& x = kInfoBoxes[side];
    const CScPlayer& footballer = player(team, slot);
    const MatchPackage& ui = m_assets.ui;
    if (footballer.booked) {
        ui.drawImage(UI_IMAGE_YELLOW_CARD, x.card, 0);
    }
    ui.drawImage(UI_IMAGE_FIRST_LINE + footballer.place.line, x.line, 7);
    drawSprintBar(footballer, side);
    drawText(footballer.name, kShownNameBytes,
             x.nameCentre - textWidth(footballer.name, kShownNameBytes) / 2, 6, kPixelBlack);
    const bool hasSpecialShots = team == kUserTeam && footballer.specialShots > 0;
    if (hasSpecialShots) {
        ui.drawFrame(UI_SPECIAL_SHOTS, x.specialLabel, 30);
        // The frames for the counts follow the label's own frame, so a count of 3 uses the third
        // frame after it.
        ui.drawFrame(UI_SPECIAL_SHOTS + footballer.specialShots, x.specialCount, 30);
    }
    ui.drawImage(UI_IMAGE_FIRST_CONDITION + GetConditionArr(footballer.condition()), x.condition,
                 8);

    if (team == kUserTeam) {
        const bool notTaughtYet =
            m_stage.type == STAGE_TUTORIAL && m_tutorial.step < kTutorialFirstSpecialShotStep;
        // Drawing the box also updates game state: the flag is refreshed only when the user's team
        // has its box drawn. It needs a shot left, the ball at this footballer's feet and, in the
        // tutorial, a step that has reached the special shots.
        m_display.specialShotReady = hasSpecialShots && ball().heldBy(team, slot) && !notTaughtYet;
    }
}

void CScGameState::DrawChangeBox(int x, int y, int team, int first, int second) {
    m_assets.ui.drawFrame(UI_CHANGE_BOX, x, y);
    // Each slot is checked by itself, so a missing footballer leaves only his own row blank.
    for (const auto& [slot, row] : {std::pair(first, 14), std::pair(second, 31)}) {
        if (slot >= 0 && slot < kSquadSlots) {
            drawText(player(team, slot).name, kShownNameBytes, x + 22, y + row, kPixelWhite);
        }
    }
}

void CScGameState::DrawPSOBox(int x, int y) {
    constexpr int kRowHeight = 26;
    constexpr int kColumnWidth = 18;

    const MatchPackage& ui = m_assets.ui;
    ui.drawFrame(UI_SHOOT_OUT_BOARD, x, y);
    for (int team = 0; team < kTeamCount; ++team) {
        drawTeamBadge(*this, team, {x + 10, y + 5 + kRowHeight * team}, 8);
    }
    // The low bit of the period picks the row of the team whose turn it is.
    ui.drawFrame(UI_SHOOT_OUT_TURN, x + 25, y + kRowHeight * (m_clock.period & 1));

    const auto drawResult = [&](int place, bool scored) {
        // Kicks alternate between the rows, and each pair fills a column. Place 5 is in column 2
        // of the lower row, at x + 33 + 36 and y + 26.
        ui.drawFrame(scored ? UI_KICK_SCORED : UI_KICK_MISSED, x + 33 + kColumnWidth * (place / 2),
                     y + kRowHeight * (place & 1));
    };
    // The board shows a window of kicks, and places, like the entries of `results`, count from its
    // start.
    const int current = m_shootOut.kick - m_shootOut.windowStart();
    for (int place = 0; place < current; ++place) {
        drawResult(place, m_shootOut.results[place]);
    }
    // The kick just decided is read from `scored` rather than from `results`, and blinks two
    // frames on, two frames off.
    if (m_restart.mode == SET_PIECE_DECIDED && (m_stage.frame & 2) != 0) {
        drawResult(current, m_shootOut.scored);
    }
}

void CScGameState::DrawTutCur(TGXRECT area) {
    constexpr int kLightening = 7;
    tint(area, kPixelWhite, kLightening);
    const MatchPackage& corners = m_assets.tutorial;
    // The size of the top right image positions the right and bottom corners, so all four must be
    // equally large. Nothing here loads the package: without it the sizes are 0 and only the tint
    // appears.
    const int right = area.x + area.w - corners.imageWidth(CORNER_TOP_RIGHT);
    const int bottom = area.y + area.h - corners.imageHeight(CORNER_TOP_RIGHT);
    corners.drawImage(CORNER_TOP_LEFT, area.x, area.y);
    corners.drawImage(CORNER_TOP_RIGHT, right, area.y);
    corners.drawImage(CORNER_BOTTOM_LEFT, area.x, bottom);
    corners.drawImage(CORNER_BOTTOM_RIGHT, right, bottom);
}
