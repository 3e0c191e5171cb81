// The pictures of the play-off ladder and of the knock-out bracket.

#include <algorithm>

#include "hollin/career/competition/competition_layout.h"
#include "hollin/career/competition/race_manager.h"
#include "hollin/menu/layout/box_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_geometry.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using namespace CompetitionArt;
using Toolkit = CScMenuUtility;

/// Rungs 0 to 3 are the league's places, 4 to 6 the three winners.
struct LadderLine {
    // Indices into the seven rungs. The line is lit once the team of `from` has also reached `to`.
    int from;
    int to;
    std::array<int, 3> boxes;  ///< 0 for none.
};

// The third and fourth places play for rung 4, its winner meets the second place for rung 5, and
// that winner meets the first place for rung 6. The two lines of a tie share their last box, such
// as 18, which lights up whoever wins.
constexpr LadderLine kLadderLines[] = {
    {2, 4, {15, 16, 18}}, {3, 4, {14, 17, 18}}, {1, 5, {19, 20, 22}},
    {4, 5, {21, 22}},     {0, 6, {23, 26}},     {5, 6, {24, 25, 26}},
};

// Draws the knock-out bracket, scrolled sideways to the cursor's column. The constructor paints
// the background, so everything drawn through the object lies on top of it, and `place` applies
// the same scroll to each box.
class Bracket {
public:
    Bracket(int cursorColumn, int userTeam) : m_userTeam(userTeam) {
        const TGXRECT view = m_columns.box(COLUMNS_VIEW);
        const TGXRECT column = m_columns.box(COLUMNS_FIRST + cursorColumn);
        // Scrolls just far enough to bring the column into view. With a view from 0 to 240 and a
        // column from 300 to 400, the first term is 0 and the second -160, so the column ends at
        // the right edge. A column that already fits gives 0.
        m_scroll =
            std::max(view.x - column.x, 0) + std::min(view.x + view.w - column.x - column.w, 0);
        Toolkit::DrawMyBox(view, BOX_STYLE_SCREEN);
        Toolkit::DrawMyBox(movedBy(column, m_scroll, 0), BOX_STYLE_INSET);
        MenuSprites(RES_PZX_MYL_MAIN).drawAt(FRAME_BRACKET, m_scroll, 0);
    }

    /// The first `known` slots have their teams, and the first `decided` ties their winners.
    template <class Slots, class NextSlots>
    void drawRound(int round, int firstBox, const Slots& slots, int known, const NextSlots& next,
                   int decided) const {
        const int count = static_cast<int>(slots.size());
        // Steps by two, as one connector, placed at the upper slot, serves both teams of a tie.
        // The first half of the slots is the left side of the bracket.
        for (int slot = 0; slot < count; slot += 2) {
            draw((slot < count / 2 ? FRAME_LEFT_CONNECTORS : FRAME_RIGHT_CONNECTORS) + round,
                 firstBox + slot);
        }
        for (int slot = 0; slot < count; ++slot) {
            // Slots 4 and 5 feed slot 2 of the next round. The check against `decided` comes
            // first, because the next round's slot means nothing until the tie is over.
            if (slot / 2 < decided && next[slot / 2].team == slots[slot].team) {
                draw(litLines(round, slot < count / 2) + slot % 2, firstBox + slot);
            }
            drawSlot(firstBox + slot, slot < known ? slots[slot].team : kUndecidedTeam);
        }
    }

    void drawSlot(int box, int team) const {
        draw(team == m_userTeam ? FRAME_USER_SLOT : FRAME_SLOT, box);
        if (team != kUndecidedTeam) {
            // The flag and code boxes are measured from a slot's centre, so one pair of boxes
            // serves slots of every round.
            const TGXPOINT centre = centreOf(place(box));
            Toolkit::DrawBoundFrame(movedBy(m_columns.box(COLUMNS_SLOT_FLAG), centre.x, centre.y),
                                    team, RES_PZX_RACE_FLAG);
            CScCommonUI::DrawCountryWord(
                team, movedBy(m_columns.box(COLUMNS_SLOT_CODE), centre.x, centre.y));
        }
    }

    void draw(int frame, int box) const {
        Toolkit::DrawBoundFrame(place(box), frame, RES_PZX_MYL_MAIN);
    }

private:
    static int litLines(int round, bool left) {
        if (left) {
            return FRAME_LEFT_LINES + 2 * round;
        }
        // The right side's semi-final lines break the sequence: its rounds 0, 1 and 2 start at
        // frames 15, 17 and 13, while the left side has 4, 6 and 8.
        return round == 2 ? FRAME_RIGHT_SEMI_FINAL_LINES : FRAME_RIGHT_LINES + 2 * round;
    }

    TGXRECT place(int box) const { return movedBy(m_slots.box(box), m_scroll, 0); }

    const MenuLayout m_slots{RES_PZX_MYL_MAIN, FRAME_BRACKET};
    const MenuLayout m_columns{RES_PZX_MYL_MAIN, FRAME_BRACKET_COLUMNS};
    const int m_userTeam;
    int m_scroll = 0;
};

}  // namespace

void CScRaceMgr::DRAW_HANDLE_CHAMPION() {
    const League& league = *m_league;
    const auto& places = league.playOffPlaces;
    // In the order that `LadderLine` counts in, which the crest and code boxes follow too.
    const int rungs[] = {places[0],
                         places[1],
                         places[2],
                         places[3],
                         league.firstPlayOffWinner,
                         league.secondPlayOffWinner,
                         league.champion};
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_LADDER);
    Toolkit::DrawMyBox(layout.box(LADDER_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
    for (const LadderLine& line : kLadderLines) {
        // An undecided rung lights nothing, even if both ends hold the same undecided value.
        const bool climbed = rungs[line.to] != kUndecidedTeam && rungs[line.to] == rungs[line.from];
        for (const int box : line.boxes) {
            if (climbed && box != 0) {
                Toolkit::DrawBoundFillRect(layout.box(box), kPixelYellow);
            }
        }
    }
    for (int rung = 0; rung < static_cast<int>(std::size(rungs)); ++rung) {
        if (rungs[rung] != kUndecidedTeam) {
            Toolkit::DrawBoundFrame(layout.box(LADDER_CRESTS + rung), rungs[rung],
                                    RES_PZX_RACE_FLAG);
            CScCommonUI::DrawCountryWord(rungs[rung], layout.box(LADDER_CODES + rung));
        }
    }
    showCalendar();
}

void CScRaceMgr::DRAW_HANDLE_WORLDCUPMAIN() {
    const WorldCup& cup = *m_cup;
    const Bracket bracket(m_cursor.m_col, m_userTeam);
    bracket.drawRound(0, BRACKET_LAST_16, cup.last16.slots, cup.last16.slots.size(),
                      cup.quarterFinals.slots, cup.last16.decided);
    // Each decided tie of one round fills one slot of the next, so `last16.decided` is also the
    // number of quarter-finalists known.
    bracket.drawRound(1, BRACKET_QUARTER_FINALS, cup.quarterFinals.slots, cup.last16.decided,
                      cup.semiFinals.slots, cup.quarterFinals.decided);
    bracket.drawRound(2, BRACKET_SEMI_FINALS, cup.semiFinals.slots, cup.quarterFinals.decided,
                      cup.finalSlots, cup.semiFinals.decided);
    for (int side = 0; side < 2; ++side) {
        // The final has no round of its own in `drawRound`; its two sides become known one by one
        // as the semi-finals are decided.
        const int team = side < cup.semiFinals.decided ? cup.finalSlots[side].team : kUndecidedTeam;
        bracket.draw((side == 0 ? FRAME_LEFT_CONNECTORS : FRAME_RIGHT_CONNECTORS) + 3,
                     BRACKET_FINAL + side);
        bracket.draw(FRAME_FINALIST_STANDS + side, BRACKET_FINAL + side);
        bracket.drawSlot(BRACKET_FINAL + side, team);
        if (cup.stage == CUP_STAGE_THIRD_PLACE) {
            bracket.drawSlot(BRACKET_THIRD_PLACE + side, cup.thirdPlaceSlots[side].team);
        }
    }
    // Drawn after both slots of the match, so that it lies over them.
    if (cup.stage == CUP_STAGE_THIRD_PLACE) {
        bracket.draw(FRAME_THIRD_PLACE_MATCH, BRACKET_THIRD_PLACE);
    }
    // Until there is a champion, this draws an empty slot.
    bracket.drawSlot(BRACKET_CHAMPION, cup.champion);
}
