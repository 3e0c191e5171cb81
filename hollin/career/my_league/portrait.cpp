// What the creation, information and shop screens draw alike: the created footballer, his
// ability chart, and the panels behind them.

#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/particles/emitter_list.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/draw/player_images.h"
#include "hollin/match/players/motion.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_geometry.h"
#include "hollin/menu/ui/menu_toolkit.h"

// Keeps one loaded picture and reuses it while the look stays the same, because drawPortrait calls
// this on each draw. A new look replaces the whole object rather than updating the old one.
void CScMenuMyLeague::makePortrait(int look) {
    if (m_portrait && m_portraitLook == look) {
        return;
    }
    m_portrait = std::make_unique<CScPlayerImg>();
    m_portrait->Init();
    // The career's team and the look are set before Load, so the load works from them.
    m_portrait->UpdateImageInfo(MyLeagueSave::career().team, look);
    m_portrait->Load(false);
    m_portraitLook = look;
}

void CScMenuMyLeague::drawPortrait(TGXRECT place, int look, int kitItem, int socksItem) {
    makePortrait(look);
    const MyLeaguePlayer& player = MyLeagueSave::player();
    const TGXPOINT feet = centreOf(toScreen(place));
    // The colours of the portrait count from 1.
    m_portrait->Draw2(0, MOTION_STAND, false, feet.x, feet.y, kitItem, socksItem,
                      player.hairColour + 1, player.skinColour + 1);
    m_portrait->DoPlay(0, MOTION_STAND);
}

// Draws from back to front: the tiled background, the two boxes, then the layout's own pictures. A
// screen calls this before its own contents, which would otherwise be covered.
void drawScreenPanels(const MenuLayout& layout) {
    using namespace MyLeagueArt;
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    CScMenuUtility::DrawMyBox(layout.box(BOX_PANEL), BOX_STYLE_SCREEN);
    CScMenuUtility::DrawMyBox(layout.box(BOX_SECOND_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
}

// The abilities come in table order: kicking, speed, technique, stamina. The chart's boxes are
// measured from its own origin, so each is moved by the centre of the place before use.
void drawAbilityChart(TGXRECT place, const std::array<int, 4>& abilities) {
    using namespace MyLeagueArt;
    const TGXPOINT centre = centreOf(place);
    const MenuLayout chart(RES_PZX_MYL_MAIN, FRAME_CHART);
    MenuSprites(RES_PZX_MYL_MAIN).drawAt(FRAME_CHART, centre.x, centre.y);
    const auto [kicking, speed, technique, stamina] = abilities;
    CScCommonUI::instance().DrawStatRect(movedBy(chart.box(CHART_AREA), centre.x, centre.y),
                                         kicking, speed, technique, stamina, false);
    for (int ability = 0; ability < 4; ++ability) {
        // The printed figure stops at kMaxAbility even when the caller passes more.
        CScMenuUtility::DrawWordCenter(
            std::min(abilities[ability], kMaxAbility),
            movedBy(chart.box(CHART_FIRST_FIGURE + ability), centre.x, centre.y), kPixelWhite);
    }
}

void emitCharmAura(TGXRECT place) {
    constexpr int kTicksBetween = 6;
    constexpr int kSparkleFrame = 18;  ///< Of the menus' particle pictures, as a touch's.
    // Called on each draw, but a new emitter starts only when the counter divides by 6: at 0, 6,
    // 12 and so on.
    if (CScProtocol::instance().m_screenAnimation % kTicksBetween != 0) {
        return;
    }
    const TGXPOINT feet = centreOf(toScreen(place));
    CGsParticleMgr::instance().CreateEmitter(feet.x, feet.y, kSparkleFrame, kRecordMaxParticles,
                                             false, "004.ptc", false, false);
}
