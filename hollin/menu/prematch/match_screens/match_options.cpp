// The match settings screen. Outside an exhibition only the kits can be changed.
#include "hollin/menu/prematch/match_screens/match_options.h"

#include <algorithm>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/match_records.h"
#include "hollin/menu/layout/match_info_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/value_rows.h"
#include "hollin/menu/prematch/team_card.h"
#include "hollin/menu/ui/menu_toolkit.h"

using namespace MatchInfoArt;

namespace {

// The pointer to member lets one index read, copy and write any option, so the loops below need no
// case for each. The frames of an option's values follow one another from `firstFrame`.
struct Option {
    int8_t PreMatchArea::*field;
    int values;
    Frame firstFrame;
};

/// By `MatchOption`.
constexpr Option kOptions[MATCH_OPTION_COUNT] = {
    {&PreMatchArea::kitChoice, 4, FRAME_FIRST_KITS},
    {&PreMatchArea::lengthOption, kMatchLengthFactors.size(), FRAME_FIRST_LENGTH},
    {&PreMatchArea::difficulty, 3, FRAME_FIRST_DIFFICULTY},
    {&PreMatchArea::tieBreak, 3, FRAME_FIRST_TIE_BREAK},
    {&PreMatchArea::pitchOption, 3, FRAME_FIRST_PITCH},
    {&PreMatchArea::stadium, kStadiumCount, FRAME_FIRST_STADIUM},
};

// Counts from the front of the table, so the kits have to stay first: a count of 1 then leaves
// only them open to change.
int changeableOptions() {
    return CScProtocol::instance().m_preMatch.mode == MODE_EXHIBITION ? MATCH_OPTION_COUNT : 1;
}

auto& workingOptions() {
    // The screen edits these copies. The pre-match area changes only in confirmOptions, so leaving
    // with back drops the edits.
    return CScProtocol::instance().m_preMatchScreens.workingOptions;
}

void confirmOptions() {
    for (int option = 0; option < changeableOptions(); ++option) {
        CScProtocol::instance().m_preMatch.*kOptions[option].field = workingOptions()[option];
    }
}

}  // namespace

int confirmedOption(MatchOption option) {
    return CScProtocol::instance().m_preMatch.*kOptions[option].field;
}

void drawOptionValue(TGXRECT box, MatchOption option, int value) {
    // Limits the value to the option's own frames: with three difficulties, a stored -1 shows the
    // first and a stored 7 the third.
    const int frame =
        kOptions[option].firstFrame + std::clamp(value, 0, kOptions[option].values - 1);
    // The third stadium's name does not follow the other two.
    CScMenuUtility::DrawBoundFrame(box, frame > FRAME_SECOND_STADIUM ? FRAME_THIRD_STADIUM : frame,
                                   RES_PZX_RACE_MAIN);
}

void drawBothSides(const MenuLayout& layout, int kitChoice) {
    // The panels come before the layout and the flags, names and kits after it, so that each lies
    // over what belongs beneath it.
    for (int side = 0; side < kTeamCount; ++side) {
        CScMenuUtility::DrawMyBox(layout.box(BOX_SIDE_PANELS + side), BOX_STYLE_SCREEN);
    }
    layout.draw();
    for (int side = 0; side < kTeamCount; ++side) {
        const int team = CScProtocol::instance().m_preMatch.team[side];
        drawTeamFlag(layout.box(BOX_SIDE_FLAGS + side), team);
        drawTeamName(layout.box(BOX_SIDE_NAMES + side), team);
        // A negative choice counts as 0 here. The settings screen passes its working copy, so the
        // kits change on screen before they are confirmed.
        drawKit(layout.box(BOX_SIDE_KITS + side), team,
                kitOf(std::max(kitChoice, 0), side) == KIT_AWAY);
    }
}

void CScCommonUI::INIT_HANDLER_RACE_SETTING() {
    openMatchScreen(MenuState::RACE_SETTING);
    mountValueRows(changeableOptions());
    // Copies the fixed options as well, because the drawing shows every option from the working
    // copy, whatever the mode.
    for (int option = 0; option < MATCH_OPTION_COUNT; ++option) {
        workingOptions()[option] = CScProtocol::instance().m_preMatch.*kOptions[option].field;
    }
}

void CScCommonUI::EVENT_HANDLER_RACE_SETTING() {
    const int key = takeKey();
    const ValueRowAction action = keyValueRows(key);
    if (action.step != 0) {
        int8_t& value = workingOptions()[action.row];
        // Wraps at both ends: with three pitches, 2 and a step of 1 give 0, and 0 and a step of -1
        // give 2. A step other than 0 comes only from a value row, so the row is a valid index
        // here.
        value = static_cast<int8_t>(Mod(value + action.step, kOptions[action.row].values));
    } else if (action.confirmed) {
        confirmOptions();
    }
    // Confirming and back both leave, but only confirming has written the working copy by then.
    if (action.confirmed || key == MC_KEY_BACK) {
        CScProtocol::instance().goBack();
    }
}

void CScCommonUI::Native_Draw_RaceSetting(int row) {
    const MenuLayout layout(RES_PZX_RACE_MAIN, FRAME_MATCH_SETTINGS);
    DrawBackGround(BACKGROUND_TILED);
    CScMenuUtility::DrawMyBox(layout.box(BOX_OPTIONS_PANEL), BOX_STYLE_INSET);
    drawBothSides(layout, workingOptions()[MATCH_OPTION_KITS]);
    for (int option = 0; option < MATCH_OPTION_COUNT; ++option) {
        drawOptionValue(layout.box(BOX_FIRST_OPTION + option), static_cast<MatchOption>(option),
                        workingOptions()[option]);
    }
    // Arrows and focus go by the mounted rows, so outside an exhibition the options after the kits
    // show their value without arrows.
    drawValueRows(layout, BOX_FIRST_OPTION, BOX_CONFIRM_OPTIONS, row);
}
