// Formations, ability bars and charts.
#include <algorithm>

#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/draw/color.h"
#include "hollin/gamesys/maths/integer_maths.h"
#include "hollin/gamesys/shared/match_exchange.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

constexpr int kChartMaximum = 999;
constexpr int kChartCorners = 4;

// One corner of the ability chart. The correction keeps the shape from shrinking to a point: with
// radius 0 the corners lie at (-1,-1), (0,-1), (0,0) and (-1,0) from the centre.
struct ChartCorner {
    int value = 0;  ///< Which of the four it shows.
    TGXPOINT direction;
    TGXPOINT correction;
};

/// Clockwise from the upper left.
constexpr std::array<ChartCorner, kChartCorners> kCorners = {{
    {0, {-1, -1}, {-1, -1}},
    {1, {1, -1}, {0, -1}},
    {3, {1, 1}, {0, 0}},
    {2, {-1, 1}, {-1, 0}},
}};

int teamValue(int column, int team) {
    return menuValue(RES_XLS_TEAM, column, team);
}

std::optional<FormationDigits> formationOf(int kind, int team) {
    if (kind != CScCommonUI::kTeamsFormation) {
        // Kinds count from 1 here. One below that becomes a huge size_t and fails the range test,
        // like one beyond the table.
        const auto index = static_cast<size_t>(kind - 1);
        return index < kFormations.size() ? std::optional(kFormations[index]) : std::nullopt;
    }
    FormationDigits digits{};
    for (size_t i = 0; i < digits.size(); ++i) {
        // The digit is later added to a frame number, so a table value outside 0 to 9 would pick a
        // picture that is no digit.
        digits[i] = std::clamp(teamValue(TEAM_COLUMN_FORMATION + static_cast<int>(i), team), 0, 9);
    }
    return digits;
}

/// Along a quarter of a sine, which makes middling values look larger.
int eased(int radius, int half) {
    constexpr int kQuarterTurn = 90;
    // With half 50 and radius 25 the angle is 45 degrees and the result about 35; radius 50 gives
    // 90 degrees and about 50. half must not be 0, which DrawStatRect rules out first.
    return half * GsSin65535(radius * kQuarterTurn / half) >> 16;
}

}  // namespace

void CScCommonUI::DrawFormation(TGXRECT rect, int kind, int team) {
    constexpr int kLines = 3;
    constexpr int kPitch = 10;
    const std::optional<FormationDigits> digits = formationOf(kind, team);
    // Only three digits are drawn, so a formation whose last digit is not 0 is left out whole
    // rather than cut short.
    if (!digits || digits->back() != 0) {
        return;
    }
    const MenuSprites sprites(RES_PZX_RACE_MAIN);
    const TGXPOINT centre = centreOf(rect);
    for (int line = 0; line < kLines; ++line) {
        const int x = centre.x + (line - 1) * kPitch;
        sprites.drawAt(FigureArt::DIGITS_FORMATION + (*digits)[line], x, centre.y - 1);
        if (line + 1 < kLines) {
            sprites.drawAt(FigureArt::FRAME_FORMATION_DASH, x + kPitch / 2, centre.y - 1);
        }
    }
}

void CScCommonUI::Draw_StatBar(TGXRECT rect, int max, int value, int length, int position) {
    if (max <= 0 || length <= 0) {
        return;
    }
    // The product is taken in 64 bits so that a large value cannot overflow before the clamp.
    const int64_t full = std::clamp<int64_t>(int64_t{value} * rect.w / max, 0, menuWidth());
    // The bar grows as position nears length: with 60 pixels in full, length 10 and position 5 it
    // is 30 wide. Past length it stays full, and a negative position draws nothing.
    const int64_t width = full * std::min(length, position) / length;
    const MenuSprites sprites(RES_PZX_RACE_MAIN);
    for (int column = 0; column < width; ++column) {
        sprites.drawAt(FigureArt::FRAME_BAR_COLUMN, rect.x + column, centreOf(rect).y);
    }
}

void CScCommonUI::DrawStatRect(TGXRECT rect, int a, int b, int c, int d, bool ease) {
    const int half = rect.w / 2;
    if (half <= 0) {
        return;
    }
    // m_chartValues keeps what the last call showed, and each call moves it at most one step
    // towards the target, about a pixel of radius. With half 40 the step is 24, so a corner goes
    // from 0 to 999 in 42 calls.
    const int step = std::max(kChartMaximum / half, 1);
    const std::array<int, kChartCorners> targets = {a, b, c, d};
    for (size_t i = 0; i < targets.size(); ++i) {
        m_chartValues[i] = std::clamp(targets[i], m_chartValues[i] - step, m_chartValues[i] + step);
    }

    const TGXPOINT centre = centreOf(toScreen(rect));
    std::array<int32_t, kChartCorners> xs{};
    std::array<int32_t, kChartCorners> ys{};
    for (size_t i = 0; i < kCorners.size(); ++i) {
        const ChartCorner& corner = kCorners[i];
        const int plain = half * m_chartValues[corner.value] / kChartMaximum;
        const int radius = ease ? eased(plain, half) : plain;
        xs[i] = centre.x + corner.direction.x * radius + corner.correction.x;
        ys[i] = centre.y + corner.direction.y * radius + corner.correction.y;
    }
    DrawFillPolygon(xs.data(), ys.data(), kChartCorners, MC_grpGetPixelFromRGB(255, 252, 0),
                    MC_grpGetPixelFromRGB(255, 146, 0));
}

void CScCommonUI::DrawFillPolygon(const int32_t* xs, const int32_t* ys, int count, uint32_t fill,
                                  uint32_t outline) {
    std::array<Tag_BBPoint, kChartCorners> points{};
    count = std::min(count, kChartCorners);
    for (int i = 0; i < count; ++i) {
        points[i] = {xs[i], ys[i]};
    }
    m_polygon.InsertVertex(points.data(), static_cast<int8_t>(count));
    m_polygon.SetFillColor(fill);
    m_polygon.SetOutlineColor(outline);
    m_polygon.Draw();
}

void CScCommonUI::DrawCountryWord(int team, TGXRECT rect) {
    constexpr int kPitch = 7;
    const std::string_view code = menuText(RES_XLS_TEAM, TEAM_COLUMN_CODE, team);
    // Starting one pitch to the left centres a three-letter word in rect.
    TGXRECT cell = movedBy(rect, -kPitch, 0);
    for (const char letter : code.substr(0, kTeamCodeBytes - 1)) {
        if (letter >= 'A' && letter <= 'Z') {
            CScMenuUtility::DrawBoundFrame(cell, FontArt::LETTER_A + letter - 'A',
                                           RES_PZX_RACE_FONT);
        }
        // A character that is not a capital letter draws nothing but still takes up its place.
        cell = movedBy(cell, kPitch, 0);
    }
}
