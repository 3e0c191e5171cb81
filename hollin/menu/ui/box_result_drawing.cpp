// Draws the message boxes that are only looked at: guides, the league's teams and results.
#include <algorithm>
#include <vector>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/data/team_pictures.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/result_box_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

using namespace ResultArt;

// Shows pictures with figures that the player merely acknowledges. drawPicture asks drawPictureOf
// for the kind, which paints a panel with its frame and hands back the layout so that a touch area
// can be set on it. For results, a ResultRow pairs the present value from the saves with the
// change kept in CScProtocol; drawRows sets these into numbered boxes and drawCaptions adds up to
// two lines. Nothing is altered here, so a box can be redrawn as often as needed.
struct ResultRow {
    int value = 0;
    int change = 0;
};

using NumberDrawer = void (*)(TGXRECT rect, int style, int value);
using CaptionLines = std::array<std::string, 2>;

const ResultRecords& results() {
    return CScProtocol::instance().m_results;
}

const MyLeaguePlayer& createdPlayer() {
    return CScSaveMgr::instance().m_myLeague.player;
}

// The panel goes under the frame. The layout is returned so that callers place their figures in
// the boxes of the same frame.
MenuLayout drawPanelledFrame(int frame) {
    const MenuLayout layout(RES_PZX_MYL_MAIN, frame);
    CScMenuUtility::DrawMyBox(layout.box(BOX_PANEL), BOX_STYLE_DIALOG);
    layout.draw();
    return layout;
}

void drawRows(const MenuLayout& layout, const std::vector<ResultRow>& rows,
              NumberDrawer drawValue) {
    int valueBox = BOX_FIRST_VALUE;
    // The boxes hold a value and a change for each row, and the arrows follow after all these
    // pairs. With four rows the values are at 0, 2, 4 and 6 from BOX_FIRST_VALUE, the changes at
    // 1, 3, 5 and 7, and the arrows at 8 to 11. The number of rows must therefore fit the frame.
    int arrowBox = BOX_FIRST_VALUE + 2 * static_cast<int>(rows.size());
    for (const ResultRow& row : rows) {
        drawValue(layout.box(valueBox), NUMBER_STYLE_WHITE, row.value);
        CScPopUpMgr::DrawResultBox(layout.box(arrowBox), layout.box(valueBox + 1), row.change);
        valueBox += 2;
        ++arrowBox;
    }
}

/// The panel shows only when there is something to say.
void drawCaptions(const MenuLayout& layout, int panelBox, const CaptionLines& lines) {
    if (lines[0].empty() && lines[1].empty()) {
        return;
    }
    CScMenuUtility::DrawMyBox(layout.box(panelBox), BOX_STYLE_DIALOG);
    for (const std::string& line : lines) {
        // The boxes for the lines follow the panel's own, so panel 20 would put them in 21 and 22.
        // An empty first line still uses up its box, which keeps the second in its place.
        CScMenuUtility::drawMarkup(line.c_str(), layout.box(++panelBox), kPixelBlack);
    }
}

std::string streakLine() {
    const int bonus = CScSaveMgr::instance().m_season.director.streakMoraleBonus();
    // No bonus gives an empty line, so it doesn't make the caption panel appear by itself.
    return bonus == 0 ? ""
                      : "[Winning, losing streak bonus] : Morale" + CScMenuUtility::itoa(bonus);
}

CaptionLines linesOf(const ResultCaptions& captions, bool withStreak = false) {
    const auto lineOf = [withStreak](int row) -> std::string {
        // This value is a marker and not a row of the table, so it must be caught before menuText.
        // It stays blank unless the caller asks for the streak.
        if (row == ResultCaptions::kStreakLine) {
            return withStreak ? streakLine() : "";
        }
        return row == ResultCaptions::kNone ? "" : menuText(RES_XLS_ITEM, ITEM_COLUMN_CAPTION, row);
    };
    return {lineOf(captions.rows[0]), lineOf(captions.rows[1])};
}

const char* lineOf(JudgementNote note) {
    switch (note) {
        case JUDGEMENT_NOTE_LONER:
            return "[Loner] Skill : -1 Popularity";
        case JUDGEMENT_NOTE_INCOMPETENT:
            return "[Incompetant] Skill : -1 Morale";
        default:
            // An empty text counts as no caption, so without notes a judgement has no caption
            // panel.
            return "";
    }
}

MenuLayout drawAbilityResult(int frame, const AbilityResult& result, bool raw) {
    const MenuLayout layout = drawPanelledFrame(frame);
    std::vector<ResultRow> rows;
    for (size_t i = 0; i < result.abilities.size(); ++i) {
        // The table order has to match that of result.abilities, or a change would stand beside
        // the wrong ability. The raw flag is handed on to GetAbility: false for training, true for
        // items.
        rows.push_back({createdPlayer().GetAbility(kAbilitiesInTableOrder[i], true, raw),
                        result.abilities[i]});
    }
    // Morale comes last and takes the final pair of boxes. It counts as a row, so it also shifts
    // where the arrows start.
    rows.push_back({createdPlayer().morale, result.morale});
    drawRows(layout, rows, CScCommonUI::DrawNumber);
    return layout;
}

MenuLayout drawTrainingResult() {
    const MenuLayout layout = drawAbilityResult(FRAME_TRAINING, results().training, false);
    drawCaptions(layout, BOX_TRAINING_CAPTIONS, linesOf(results().training.captions));
    return layout;
}

MenuLayout drawEventResult() {
    const MenuLayout layout = drawPanelledFrame(FRAME_EVENT);
    const EventResult& result = results().event;
    const MyLeaguePlayer& player = createdPlayer();
    // The rows stand in the order of the frame's boxes. G Points come from the options, as they
    // aren't part of the player.
    drawRows(layout,
             {{player.popularity, result.popularity},
              {player.money, result.money},
              {CScSaveMgr::instance().m_option.gPoints, result.gPoints},
              {player.morale, result.morale}},
             CScCommonUI::DrawImgNumberCenter);
    drawCaptions(layout, BOX_EVENT_CAPTIONS, linesOf(result.captions));
    return layout;
}

MenuLayout drawJudgement() {
    const MenuLayout layout = drawPanelledFrame(FRAME_JUDGEMENT);
    const Judgement& result = results().judgement;
    const MyLeaguePlayer& player = createdPlayer();
    drawRows(layout, {{player.popularity, result.popularity}, {player.morale, result.morale}},
             CScCommonUI::DrawImgNumberCenter);
    drawCaptions(layout, BOX_JUDGEMENT_CAPTIONS,
                 {lineOf(result.notes[0]), lineOf(result.notes[1])});
    return layout;
}

// One frame serves three kinds of team result, and the title picture tells them apart.
MenuLayout drawTeamResult(int title) {
    const MenuLayout layout = drawPanelledFrame(FRAME_TEAM);
    const TeamResult& result = results().team;
    const SeasonDirector& club = CScSaveMgr::instance().m_season.director;
    CScMenuUtility::DrawBoundEdgeFrame(layout.box(BOX_TEAM_TITLE), title, RES_PZX_MYL_MAIN);
    drawRows(layout,
             {{club.teamwork, result.teamwork},
              {club.fame, result.fame},
              {club.money, result.money},
              {club.morale, result.morale}},
             CScCommonUI::DrawImgNumberCenter);
    // The streak is looked up for the judgement title alone; in the other two a streak row stays
    // blank.
    drawCaptions(layout, BOX_TEAM_CAPTIONS,
                 linesOf(result.captions, title == FRAME_TEAM_JUDGEMENT_TITLE));
    return layout;
}

MenuLayout drawLeagueTeams() {
    constexpr int kColumns = 6;
    constexpr TGXPOINT kGap = {4, 8};
    const MenuLayout layout = drawPanelledFrame(FRAME_LEAGUE_TEAMS);
    const CScSaveMgr& saves = CScSaveMgr::instance();
    // Both careers have a league of their own, and the menu mode tells which one is being played.
    const League& league = CScProtocol::instance().m_nMenuMode == MODE_SEASON
                               ? saves.m_season.league
                               : saves.m_myLeague.league;
    const MenuSprites emblems(RES_PZX_RACE_FLAG);
    // The size of the first emblem sets the grid for all of them.
    const TGXRECT size = emblems.frameRect(FRAME_FIRST_SMALL_FLAG);
    for (int place = 0; place < kLeagueSize; ++place) {
        // Fills rows of six from the left. Place 8 is column 2 of row 1, so it moves right by
        // twice the width plus 4 and down by the height plus 8.
        const TGXRECT cell =
            movedBy(layout.box(BOX_FIRST_TEAM), place % kColumns * (size.w + kGap.x),
                    place / kColumns * (size.h + kGap.y));
        // The order names a slot for each place. Clamping keeps a value out of range from reading
        // past the rows; it then shows the first or last slot.
        const int slot = std::clamp(league.order[place], 0, kLeagueSize - 1);
        CScMenuUtility::DrawBoundFrame(cell, FRAME_FIRST_SMALL_FLAG + league.rows[slot].team,
                                       emblems);
    }
    return layout;
}

/// Nothing for a reserved kind.
std::optional<MenuLayout> drawPictureOf(int kind) {
    switch (kind) {
        case MSGBOX_GUIDE:
        case MSGBOX_GUIDE_B:
            return drawPanelledFrame(FRAME_GUIDE);
        case MSGBOX_LEAGUE_TEAMS:
            return drawLeagueTeams();
        case MSGBOX_TRAINING_RESULT:
            return drawTrainingResult();
        case MSGBOX_ITEM_RESULT:
            return drawAbilityResult(FRAME_ITEM, results().item, true);
        case MSGBOX_EVENT_RESULT:
            return drawEventResult();
        case MSGBOX_JUDGE_RESULT:
            return drawJudgement();
        case MSGBOX_TEAM_RESULT:
            return drawTeamResult(FRAME_TEAM_TRAINING_TITLE);
        case MSGBOX_TEAM_EVENT_RESULT:
            return drawTeamResult(FRAME_TEAM_EVENT_TITLE);
        case MSGBOX_TEAM_JUDGE_RESULT:
            return drawTeamResult(FRAME_TEAM_JUDGEMENT_TITLE);
        default:
            return std::nullopt;
    }
}

}  // namespace

void CScPopUpMgr::drawPicture() {
    // A reserved kind has no layout, so nothing is drawn for it and no touch area is offered.
    if (const std::optional<MenuLayout> layout = drawPictureOf(m_kind)) {
        offerChoices(*layout, 1);
    }
    // Only the guides carry text from the caller. It is written after the frame, which would
    // otherwise cover it.
    if (m_kind == MSGBOX_GUIDE || m_kind == MSGBOX_GUIDE_B) {
        DrawFSWord();
    }
}

void CScPopUpMgr::DrawResultBox(TGXRECT arrow, TGXRECT number, int change) {
    if (change == 0) {
        // Without a change the mark takes the place of the number, and the arrow's box stays
        // empty.
        CScMenuUtility::DrawBoundLeftUpFrame(number, FRAME_NO_CHANGE, RES_PZX_MYL_MAIN);
        return;
    }
    // Both arrows dip for two steps in four, that of a loss a step later.
    const bool gain = change > 0;
    // Over steps 0 to 3 a gain counts 0, 1, 2, 3 and dips at steps 0 and 1; a loss counts -1, 0,
    // 1, 2 and dips at steps 1 and 2.
    const int beat = CScProtocol::instance().m_screenAnimation % 4 - (gain ? 0 : 1);
    const int dip = beat == 0 || beat == 1 ? 1 : 0;
    CScMenuUtility::DrawBoundEdgeFrame(movedBy(arrow, 0, dip), gain ? FRAME_GAIN : FRAME_LOSS,
                                       RES_PZX_MYL_MAIN);
    // The size is drawn without a sign, since colour and arrow show the direction: a change of -5
    // appears as a red 5.
    CScCommonUI::DrawNumber(number, gain ? NUMBER_STYLE_GREEN : NUMBER_STYLE_RED,
                            gain ? change : -change);
}
