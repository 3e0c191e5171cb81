// What the hubs of both careers show behind their buttons.
#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/image/palette/palette_switcher.h"
#include "hollin/menu/layout/hub_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using namespace HubArt;

// From this morale upwards the bar is drawn without a tint; the team's limit is higher than the
// player's.
constexpr int kContentPlayerMorale = 61;
constexpr int kContentTeamMorale = 71;

// Filled by position in both hubs, so the order of the fields matters: renown and money are both
// numbers, and swapping them would still compile.
struct HubFigures {
    std::string name;
    std::string subtitle;
    int year = 0;
    std::string salaryOrTeamwork;
    int renown = 0;
    int money = 0;
};

MenuLayout hubLayout() {
    return {RES_PZX_MYL_MAIN, FRAME_HUB};
}

void drawPanel(int stateLabels, int figureLabels) {
    CScMenuUtility::DrawMyBox(hubLayout().box(BOX_PANEL), BOX_STYLE_SCREEN);
    hubLayout().draw();
    MenuSprites(RES_PZX_MYL_MAIN).draw(stateLabels);
    MenuSprites(RES_PZX_MYL_MAIN).draw(figureLabels);
}

// 41 gives yellow, 40 and 21 give orange, and 20 gives red. The colour matters just below the
// limit that drawMorale is given.
Pixel16 lowMoraleTint(int morale) {
    if (morale > 40) {
        return kPixelYellow;
    }
    return morale > 20 ? MC_grpGetPixelFromRGB(255, 170, 0) : MC_grpGetPixelFromRGB(255, 0, 0);
}

void drawMorale(int morale, int contentFrom) {
    const MenuSprites sprites(RES_PZX_MYL_MAIN);
    const TGXRECT bar = hubLayout().box(BOX_MORALE);
    // The clamp keeps the bar inside its box for a morale outside the range. Multiplying before
    // dividing matters, as the quotient alone would be 0 for anything short of full morale.
    const int width = bar.w * std::clamp(morale, 0, kMaxMorale) / kMaxMorale;
    for (int column = 0; column < width; ++column) {
        sprites.drawAt(FRAME_MORALE_COLUMN, bar.x + column, bar.y,
                       morale >= contentFrom ? DRAWOP_COPY : DRAWOP_RGB, lowMoraleTint(morale));
    }
}

void drawFigures(const HubFigures& figures) {
    constexpr Pixel16 kSubtitleColour = MC_grpGetPixelFromRGB(141, 235, 255);
    constexpr Pixel16 kFigureColour = MC_grpGetPixelFromRGB(149, 245, 14);
    const MenuLayout layout = hubLayout();
    const auto drawFigure = [&layout](const std::string& text, int box) {
        CScMenuUtility::DrawWordRight(text.c_str(), layout.box(box), kFigureColour);
    };
    CScMenuUtility::DrawWordCenter(figures.name.c_str(), layout.box(BOX_NAME), kPixelWhite);
    CScMenuUtility::DrawWordCenter(figures.subtitle.c_str(), layout.box(BOX_SUBTITLE),
                                   kSubtitleColour);
    drawFigure(std::to_string(figures.year) + "Year", BOX_YEAR);
    drawFigure(figures.salaryOrTeamwork, BOX_SALARY);
    drawFigure(std::to_string(figures.renown), BOX_RENOWN);
    drawFigure(CScMenuUtility::MakePriceWord(figures.money), BOX_MONEY);
    // The points come from the options and not from a career, so both hubs show the same balance.
    drawFigure(std::to_string(CScSaveMgr::instance().m_option.gPoints) + 'G', BOX_G_POINTS);
}

void drawAilments(const Ailments& ailments) {
    constexpr int kGap = 2;
    const std::pair<int, Frame> icons[] = {{ailments.cold, FRAME_COLD},
                                           {ailments.foodPoisoning, FRAME_FOOD_POISONING},
                                           {ailments.injury, FRAME_INJURY}};
    // The place moves on only after an icon has been drawn, so the row has no holes: with a cold
    // and an injury, the injury stands directly beside the cold.
    TGXRECT place = hubLayout().box(BOX_FIRST_AILMENT);
    for (const auto& [treatments, icon] : icons) {
        if (treatments != 0) {
            CScMenuUtility::DrawBoundLeftUpFrame(place, icon, RES_PZX_MYL_MAIN);
            place = movedBy(place, place.w + kGap, 0);
        }
    }
}

// The day is ruled out first, so the second test leaves 5 to 7 and 17 to 20 for twilight. 21 to 4
// is night.
StadiumLight lightAt(int hour) {
    if (hour >= 8 && hour <= 16) {
        return STADIUM_DAY;
    }
    return hour >= 5 && hour <= 20 ? STADIUM_TWILIGHT : STADIUM_NIGHT;
}

std::string_view withoutLeadingMarkup(std::string_view text) {
    // Takes off one code at a time, so several in a row all go: "!C!cFF0000Win" becomes "Win". A
    // colour code is eight characters long, "!C" is two, and any other "!" loses just that one
    // character. An empty text ends the loop.
    while (text.substr(0, 1) == "!") {
        const std::string_view code = text.substr(0, 2);
        const size_t length = code == "!c" ? sizeof "!cRRGGBB" - 1 : code == "!C" ? 2 : 1;
        // A colour code cut off by the end of the text is shorter than eight characters, and more
        // than the text holds must not be removed.
        text.remove_prefix(std::min(length, text.size()));
    }
    return text;
}

/// Empty before the first year.
std::string goalOfYear(int year) {
    constexpr int kGoalColumn = 0;
    // Year 1 reads row 0 of the table. The test for earlier years keeps a negative row from being
    // asked for.
    return std::string(
        year < 1 ? ""
                 : withoutLeadingMarkup(menuText(RES_XLS_SEASON_SUBJECT, kGoalColumn, year - 1)));
}

}  // namespace

void CScCommonUI::DrawStadium(int variant) {
    constexpr TGXPOINT kCorner = {-120, -97};
    // The palette has to be switched before the picture is drawn. If it is not there, the stadium
    // is still drawn, in the colours it has.
    if (CGxChangePaletteWRT* palette = CScResMgr::instance().GetPal(RES_MPL_EVENT_STADIUM)) {
        palette->ChangePalette(variant);
    }
    MenuSprites(RES_PZX_EVENT_STADIUM).drawAt(FRAME_STADIUM, kCorner.x, kCorner.y);
    if (variant == STADIUM_NIGHT) {
        // This call takes a place on the screen, so the menu's centre is added by hand to bring
        // the floodlights level with the stadium's top edge.
        MenuSprites(RES_PZX_MYL_EVENT_BASE)
            .drawOnScreen(FRAME_FLOODLIGHTS, 0, menuCentre().y + kCorner.y);
    }
}

// Draws from back to front: the background, the panel with its labels, then the values on top of
// them. Changing the order would let the panel cover the values.
void CScCommonUI::DrawMylLockerBase() {
    const MyLeaguePlayer& player = CScSaveMgr::instance().m_myLeague.player;
    // The year has already been counted on while the event that closes it runs.
    const int year = player.year - (CScProtocol::instance().m_event.yearEnd ? 1 : 0);
    DrawBackGround(BACKGROUND_TILED);
    drawPanel(FRAME_PLAYER_STATE_LABELS, FRAME_PLAYER_FIGURE_LABELS);
    drawMorale(player.morale, kContentPlayerMorale);
    drawFigures({player.name.str(), player.nickname.str(), year,
                 CScMenuUtility::MakePriceWord(player.salary), player.popularity, player.money});
    DrawStadium(lightAt(GetCurrentHour()));
    drawAilments(player.ailments);
}

void CScCommonUI::DrawSeaLockerBase() {
    const SeasonBlock& season = CScSaveMgr::instance().m_season;
    const SeasonDirector& club = season.director;
    // A new year shows only once its goal has been announced.
    const int year = club.year - (season.goalNoticeDue ? 1 : 0);
    DrawBackGround(BACKGROUND_TILED);
    drawPanel(FRAME_TEAM_STATE_LABELS, FRAME_TEAM_FIGURE_LABELS);
    drawMorale(club.morale, kContentTeamMorale);
    // While the goal of year 1 is still to be announced, the year here is 0: the subtitle stays
    // empty, and the figure is raised to 1 so that no year 0 appears.
    drawFigures({menuText(RES_XLS_TEAM, TEAM_COLUMN_NAME, season.team), goalOfYear(year),
                 std::max(year, 1), std::to_string(club.effectiveTeamwork()), club.fame,
                 club.money});
    CScMenuUtility::DrawBoundLeftUpFrame(hubLayout().box(BOX_SCENE), FRAME_OFFICE,
                                         RES_PZX_MYL_EVENT_BASE);
    drawAilments(season.ailments);
}
