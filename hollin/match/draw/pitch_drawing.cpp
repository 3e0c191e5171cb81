// The camera, and the pitch as it sees it: grass, stands, markings and goals.
#include <algorithm>

#include "hollin/match/draw/match_screen.h"
#include "hollin/match/game_state.h"

namespace {

// In pixels of the pitch drawing.
constexpr int kFarthestRow = -485;
constexpr int kNearestRow = 450;
constexpr int kViewBehindGoalLine = 40;

/// The x at which the goal line crosses a row.
constexpr int goalLineAt(int row) {
    constexpr int kNarrowing = 132;
    constexpr int kHalfWidth = toPixels(kTouchLineY);
    // The goal line slants, because the far side of the pitch is drawn narrower. At row
    // `kHalfWidth` the result is the full `toPixels(kGoalLineX)`, at row 0 it is 66 pixels less,
    // and at row `-kHalfWidth` it is 132 less.
    return kNarrowing * (row + kHalfWidth) / (2 * kHalfWidth) + toPixels(kGoalLineX) - kNarrowing;
}

/// Keeps a view of `size` around `centre` between two limits. The upper one has the last word.
int keepViewWithin(int centre, int size, int low, int high) {
    // With a view 400 high and the rows -485 to 450, the centre is held between -285 and 250.
    return std::min(std::max(centre, low + size / 2), high - size / 2);
}

// A tile is one pixel larger than the distance after which its scrolling repeats.
constexpr int kGrassPeriodX = 152;
constexpr int kGrassPeriodY = 50;
constexpr int kStandPeriod = 106;
constexpr int kBoardPeriod = 44;
constexpr ScP2D kTilingOrigin{346, 154};
constexpr int kStandRow = -250;
constexpr int kBoardRow = -298;
constexpr int kFramesPerBoard = 8;

template <class Visit>
void forEachTile(int scroll, int period, int end, Visit visit) {
    // Starts at least one pixel before the border, also for a negative scroll, whose remainder is
    // negative in C++. With a scroll of -10 and a period of 50 the tiles begin at -60, -9 and 42.
    for (int at = scroll % period - period; at < end; at += period + 1) {
        visit(at);
    }
}

void drawSurroundings(const MatchAssets& assets, ScP2D camera, int frame) {
    const int scroll = kTilingOrigin.x - camera.x;
    forEachTile(scroll, kGrassPeriodX, screenWidth(), [&](int x) {
        forEachTile(kTilingOrigin.y - camera.y, kGrassPeriodY, screenHeight(),
                    [&](int y) { assets.ground.drawImage(GROUND_IMAGE_GRASS, x, y); });
    });
    // Counts the whole periods scrolled, so that a stand keeps its picture when the first tile
    // jumps by a period. Without it the two pictures would swap at that moment.
    int stand = scroll / kStandPeriod;
    forEachTile(scroll, kStandPeriod, screenWidth(), [&](int x) {
        assets.ui.drawFrame(UI_FIRST_STAND + (stand++ & 1), x, kStandRow - camera.y);
    });
    const int board = UI_IMAGE_FIRST_BOARD + (frame / kFramesPerBoard & 1);
    forEachTile(scroll, kBoardPeriod, screenWidth(),
                [&](int x) { assets.ui.drawImage(board, x, kBoardRow - camera.y); });
}

/// Two of `Display::markings`.
struct Marking {
    int from;
    int to;
};

constexpr Marking kHalfwayLine{0, 1};
constexpr Marking kMarkingsOfEachHalf[] = {{1, 2}, {2, 3}, {3, 0},  {4, 5}, {5, 6},
                                           {7, 4}, {8, 9}, {9, 10}, {11, 8}};

void drawMarkings(const Display& display, ScP2D origin) {
    // A sign of -1 mirrors the line to the other half, so the table needs the lines of one half
    // alone.
    const auto line = [&](Marking marking, int sign) {
        const ScP2D a = display.markings[marking.from];
        const ScP2D b = display.markings[marking.to];
        CGsGraphics::instance().DrawLine(origin.x + sign * a.x, origin.y + a.y,
                                         origin.x + sign * b.x, origin.y + b.y, kPixelWhite);
    };
    line(kHalfwayLine, 1);
    for (const Marking marking : kMarkingsOfEachHalf) {
        line(marking, 1);
        line(marking, -1);
    }
}

}  // namespace

void CScGameState::SetBackScr(int x, int y, bool snap) {
    const bool smooth = !snap && m_camera.shotShake == 0;
    const auto follow = [smooth](int now, int target) {
        // Covers a third of the distance on each call: from 0 towards 30 it goes to 10, 16 and 20.
        // The division drops the remainder, so the view may come to rest a pixel or two short.
        // During a shot's shake it jumps straight to the target.
        return smooth ? (target + 2 * now) / 3 : target;
    };
    ScP2D& centre = m_camera.centre;
    // The row has to be settled first, because the width of the pitch in the view depends on it.
    centre.y = keepViewWithin(follow(centre.y, y), screenHeight(), kFarthestRow, kNearestRow);

    const int goalLine = goalLineAt(centre.y);
    const int reach = goalLine + kViewBehindGoalLine;
    // Scales `x` to the narrowing at this row, so that a target on the goal line lands on the
    // drawn goal line.
    centre.x = keepViewWithin(follow(centre.x, goalLine * x / toPixels(kGoalLineX)), screenWidth(),
                              -reach, reach);
    if (m_camera.shotShake > 0) {
        --m_camera.shotShake;
    }
}

void CScGameState::DrawBack() {
    const ScP2D origin = m_camera.origin;
    const MatchPackage& ui = m_assets.ui;
    drawSurroundings(m_assets, m_camera.centre, m_stage.frame);
    drawMarkings(m_display, origin);
    ui.drawFrame(UI_CENTRE_CIRCLE, origin.x, origin.y);

    const ScP2D arc = ScDDPe(650, 0);
    ui.drawFrame(UI_PENALTY_ARC, origin.x + arc.x, origin.y + arc.y);
    ui.drawFrame(UI_PENALTY_ARC, origin.x - arc.x, origin.y - arc.y, DRAWOP_FLIP, FLIP_LEFT_RIGHT);

    // A ball behind the goal line is drawn before the goals, which then cover it. The net would
    // otherwise lie behind the ball.
    if (m_display.ballBehindGoalLine) {
        DrawBall();
    }
    const ScP2D goal = ScDDPe(-1000, 0);
    ui.drawFrame(UI_LEFT_GOAL, origin.x + goal.x, origin.y + goal.y);
    ui.drawFrame(UI_LEFT_GOAL, origin.x - goal.x, origin.y + goal.y, DRAWOP_FLIP, FLIP_LEFT_RIGHT);
}
