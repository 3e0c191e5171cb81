/*
 * Draws a team's card: flag, name, kit, formation and a row of rating bars, each in a rectangle of
 * its own. MyCountryDraw looks the rectangles up by box number in one frame and passes them to
 * Draw_TeamSelect_TeamInfo, which does the drawing. Table columns and frame numbers are found by
 * adding to a first one, so their order matters.
 */
#include "hollin/menu/prematch/team_card.h"

#include "hollin/gamesys/data/team_pictures.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

void drawTeamFlag(TGXRECT box, int team) {
    CScMenuUtility::DrawBoundEdgeFrame(box, FRAME_FIRST_LARGE_FLAG + team, RES_PZX_RACE_FLAG);
}

void drawTeamName(TGXRECT box, int team) {
    CScMenuUtility::DrawBoundEdgeFrame(box, FRAME_FIRST_TEAM_NAME + team, RES_PZX_RACE_FLAG);
}

void drawKit(TGXRECT box, int team, bool away) {
    // Each kit has its own group of columns, and the shirt and shorts colours lie at the same
    // offsets in both.
    const int kit = away ? TEAM_COLUMN_AWAY_KIT : TEAM_COLUMN_HOME_KIT;
    const int shirt = menuValue(RES_XLS_TEAM, kit + KIT_SHIRT_COLOUR, team);
    const int shorts = menuValue(RES_XLS_TEAM, kit + KIT_SHORTS_COLOUR, team);
    CScMenuUtility::DrawBoundFrame(box, FRAME_SHIRTS + shirt, RES_PZX_RACE_UNI);
    CScMenuUtility::DrawBoundFrame(box, FRAME_SHORTS + shorts, RES_PZX_RACE_UNI);
}

void CScCommonUI::Draw_TeamSelect_TeamInfo(const TeamCardPlaces& places, int length, int position,
                                           int team, bool away) {
    constexpr int kBestRating = 100;
    drawTeamFlag(places.flag, team);
    int column = TEAM_COLUMN_RATINGS;
    for (const TGXRECT bar : places.ratings) {
        Draw_StatBar(bar, kBestRating, menuValue(RES_XLS_TEAM, column++, team), length, position);
    }
    DrawFormation(places.formation, kTeamsFormation, team);
    drawTeamName(places.name, team);
    drawKit(places.kit, team, away);
}

void CScCommonUI::MyCountryDraw(int statBox, int formationBox, int kitBox, int flagBox, int nameBox,
                                int length, int position, int team, bool away) {
    const MenuLayout layout(RES_PZX_RACE_MAIN, FigureArt::FRAME_TEAM_PANEL);
    TeamCardPlaces places = {
        layout.box(flagBox), layout.box(nameBox), layout.box(formationBox), layout.box(kitBox), {}};
    // statBox is the first of four boxes numbered in a row; they are filled in the order in which
    // the rating columns are read.
    for (TGXRECT& bar : places.ratings) {
        bar = layout.box(statBox++);
    }
    Draw_TeamSelect_TeamInfo(places, length, position, team, away);
}
