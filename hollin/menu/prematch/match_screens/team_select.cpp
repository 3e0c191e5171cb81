// The choice of the user's team for an exhibition, and then of the opponent.
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/match_records.h"
#include "hollin/menu/layout/team_choice_layout.h"
#include "hollin/menu/layout/team_select_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/flag_grid.h"
#include "hollin/menu/prematch/team_card.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/transitions.h"

using namespace TeamSelectArt;

namespace {

constexpr int kNotChosen = PreMatchArea::kNotChosen;

// The boxes are raised by the same amount as the frame that Native_Draw_TeamSelect draws. All of
// this screen's own boxes go through here, or they would part from the picture.
TGXRECT risenBox(int number) {
    return movedBy(MenuLayout(RES_PZX_RACE_MAIN, FRAME_TEAM_SELECT).box(number), 0,
                   -kTeamSelectRise);
}

void drawCard(int side, int team, int growth) {
    TeamCardPlaces places = {risenBox(BOX_FLAGS + side),
                             risenBox(BOX_NAMES + side),
                             risenBox(BOX_FORMATIONS + side),
                             risenBox(BOX_KITS + side),
                             {}};
    // The rating boxes of both sides lie in one run, the user's first. If a card had five ratings,
    // the opponent's would begin at BOX_RATINGS + 5.
    int bar = BOX_RATINGS + side * static_cast<int>(places.ratings.size());
    for (TGXRECT& rating : places.ratings) {
        rating = risenBox(bar++);
    }
    CScCommonUI::Draw_TeamSelect_TeamInfo(places, kBarGrowthFrames, growth, team,
                                          side == kOpponentTeam);
}

void markUsersTeam(int area, int team) {
    // Only the area on show can carry the mark. In an area of 8 teams that starts at team 8, team
    // 10 stands at position 2, while team 5 gives -3 and is not marked.
    const int position = team - AreaTeamFrame[area];
    if (position >= 0 && position < AreaTeamSize[area]) {
        CScMenuUtility::DrawBoundFrame(CScCommonUI::Draw_TeamSelect_GetFlagPos(position),
                                       TeamChoiceArt::FRAME_FIRST_FLAG_CURSOR, RES_PZX_RACE_MAIN);
        CScMenuUtility::DrawBoundFrame(
            CScCommonUI::Draw_TeamSelect_GetFlagNamePos(position, kUserTeam), FRAME_USER_TAG,
            RES_PZX_RACE_MAIN);
    }
}

/// These two answer where the cursor goes.
TeamCursor confirmTeam(TeamCursor cursor) {
    CScProtocol& protocol = CScProtocol::instance();
    UserFirst<int8_t>& teams = protocol.m_preMatch.team;
    // INIT_HANDLER_TEAM_SELECT opens with the remembered cursor, so the flag chosen last is found
    // again on the return.
    cursor.remember();
    protocol.m_selectionAnimation = 0;
    // The user's team doubles as the step of the screen: while it is not chosen, a confirmation
    // sets it, and afterwards the same key sets the opponent and moves on.
    if (teams.user == kNotChosen) {
        teams.user = static_cast<int8_t>(cursor.team());
        // Moves one flag on, off the team just taken, and stays within the area: in an area of 8,
        // position 7 leads to 0.
        return {cursor.area, (cursor.position + 1) % AreaTeamSize[cursor.area]};
    }
    CScreenMng::instance().wipe(WIPE_LEFT);
    teams.opponent = static_cast<int8_t>(cursor.team());
    protocol.goForward(MenuState::ACE_SELECT);
    return cursor;
}

TeamCursor takeBackTeam(TeamCursor cursor) {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.m_selectionAnimation = 0;
    // Back undoes one step at a time. In the choice of the opponent it gives up the user's team
    // and returns to the first flag of the area; before that it leaves the screen.
    if (protocol.m_preMatch.team.user == kNotChosen) {
        protocol.goBack();
        return cursor;
    }
    protocol.m_preMatch.team.user = kNotChosen;
    return {cursor.area, 0};
}

}  // namespace

void CScCommonUI::INIT_HANDLER_TEAM_SELECT() {
    CScProtocol& protocol = CScProtocol::instance();
    openMatchScreen(MenuState::TEAM_SELECT);
    // On a return the user's team is kept and only the opponent is cleared, so the screen opens at
    // the second choice. A fresh entry resets the whole pre-match area.
    if (protocol.isGoingBack()) {
        protocol.m_preMatch.team.opponent = kNotChosen;
    } else {
        protocol.m_preMatch.reset();
    }
    protocol.m_firstTeamArea = 0;
    // One column for each area, so the grid's item is the area and not a flag.
    m_mainGrid.MountKey(kAreaCount, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    placeTeamChoice(TeamCursor::remembered());
}

void CScCommonUI::EVENT_HANDLER_TEAM_SELECT() {
    // What followTouchedFlag answers takes the place of the raw key. It runs before the cursor is
    // read, so the branches below work with the cursor as the touch left it.
    const int key = followTouchedFlag(takeKey());
    SetDirection(key);
    if (key == MC_KEY_SELECT) {
        placeTeamChoice(confirmTeam(teamCursor()));
    } else if (key == MC_KEY_BACK) {
        placeTeamChoice(takeBackTeam(teamCursor()));
    } else {
        // Also reached without a key. Each branch ends in placeTeamChoice, the one way by which
        // this handler sets the cursor.
        placeTeamChoice(teamCursor().moved(key));
    }
}

TGXRECT CScCommonUI::Draw_TeamSelect_GetFlagNamePos(int position, int side) {
    return flagCell(risenBox(BOX_FIRST_TAGS + (side == kUserTeam ? 0 : 1)), position);
}

void CScCommonUI::Native_Draw_TeamSelect(int /*cursor*/) {
    const CScProtocol& protocol = CScProtocol::instance();
    const MenuSprites sprites(RES_PZX_RACE_MAIN);
    const TeamCursor cursor = teamCursor();
    const int usersTeam = protocol.m_preMatch.team.user;

    DrawBackGround(BACKGROUND_TILED);
    for (int side = 0; side < kTeamCount; ++side) {
        CScMenuUtility::DrawMyBox(risenBox(BOX_TEAM_PANELS + side), BOX_STYLE_SCREEN);
    }
    CScMenuUtility::DrawMyBox(risenBox(BOX_GRID_PANEL), BOX_STYLE_INSET);
    sprites.drawAt(FRAME_TEAM_SELECT, 0, -kTeamSelectRise);
    // The grid gets the same function that places the cursor and the user's mark, so all three
    // agree on where a flag stands.
    drawFlagGrid(MenuLayout(sprites, FRAME_TEAM_SELECT), cursor.area, Draw_TeamSelect_GetFlagPos,
                 risenBox(BOX_AREA_TITLE));

    const TGXRECT cell = Draw_TeamSelect_GetFlagPos(cursor.position);
    // While the user's team is open, its card follows the cursor. Later that card stays on the
    // chosen team with its bars at full growth, and only the opponent's follows the cursor and
    // grows.
    if (usersTeam == kNotChosen) {
        drawFlagCursor(cell, TeamChoiceArt::FRAME_FIRST_FLAG_CURSOR);
        drawCard(kUserTeam, cursor.team(), protocol.m_selectionAnimation);
    } else {
        // Marked before the cursor is drawn, so the cursor stays visible when it stands on the
        // user's own flag.
        markUsersTeam(cursor.area, usersTeam);
        drawFlagCursor(cell, FRAME_FIRST_OPPONENT_CURSOR);
        drawCard(kUserTeam, usersTeam, kBarGrowthFrames);
        drawCard(kOpponentTeam, cursor.team(), protocol.m_selectionAnimation);
    }
}
