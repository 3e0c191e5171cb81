// The old year fades in, and rolls over to the new one.
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/image/palette/palette_switcher.h"
#include "hollin/menu/layout/hub_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/transitions.h"

namespace {

using namespace HubArt;

// The first tick of each phase.
constexpr int kFadeInTick = 5;
// The two years change places from this tick up to the one before kNewYearTick. The phases must
// stay in rising order, and the new year must start at least 2 ticks after the roll, or kRollSteps
// in drawRoll would be zero and divide the drop by it.
constexpr int kRollTick = 25;
constexpr int kNewYearTick = 35;
constexpr int kLeaveTick = 41;

constexpr int kOpaque = CScCommonUI::kOpaqueYear;

TGXRECT yearBox(YearBox box) {
    return MenuLayout(RES_PZX_MYL_EVENT_BASE, FRAME_YEAR_PLACES).box(box);
}

// The save already holds the new year when this screen is drawn, so callers get the old year by
// taking 1 from the result.
int newYear() {
    const CScSaveMgr& saves = CScSaveMgr::instance();
    return CScProtocol::instance().m_nMenuMode == MODE_SEASON ? saves.m_season.director.year
                                                              : saves.m_myLeague.player.year;
}

void drawScenery(int tick) {
    constexpr int kStadiumIndent = 120;
    CGsGraphics::instance().ClearScreen(kPixelBlack);
    MenuSprites(RES_PZX_MYL_EVENT_BASE)
        .drawOnScreen(blinkFrame(FRAME_YEAR_PLACES, tick + kNewYearTick), 0, 0);
    if (CGxChangePaletteWRT* palette = CScResMgr::instance().GetPal(RES_MPL_EVENT_STADIUM)) {
        palette->ChangePalette(STADIUM_DAY);
    }
    const TGXRECT place = yearBox(BOX_YEAR_STADIUM);
    MenuSprites(RES_PZX_EVENT_STADIUM)
        .drawOnScreen(FRAME_STADIUM, place.x + kStadiumIndent, place.y);
}

void drawYearWord(int level) {
    constexpr int kWordIndent = 80;
    const TGXRECT place = yearBox(BOX_YEAR_WORD);
    MenuSprites(RES_PZX_RACE_FONT)
        .drawOnScreen(FontArt::FRAME_YEAR_WORD, place.x + kWordIndent, place.y,
                      level == kOpaque ? DRAWOP_COPY : DRAWOP_BLEND, level);
}

void drawYear(int year, int level) {
    CScCommonUI::DrawYearNumber(year, level, 0);
    drawYearWord(level);
}

void drawRoll(int year, int tick) {
    // One less than the phase's ticks, so that its last tick completes the roll. At tick 25 the
    // drop is 0 and only the old year is in place; at tick 34 it is 9 * height / 9, which puts the
    // new year at offset 0, just where drawYear shows it from tick 35.
    constexpr int kRollSteps = kNewYearTick - kRollTick - 1;
    const int height = yearBox(BOX_YEAR_TENS).h;
    const int drop = (tick - kRollTick) * height / kRollSteps;
    // Both years are drawn a digit's height apart, so the clip hides whatever lies outside the
    // window. It is released before the word is drawn, which would otherwise be cut by it too.
    CScMenuUtility::SetClipRect(
        movedBy(yearBox(BOX_YEAR_WINDOW), -menuCentre().x, -menuCentre().y));
    CScCommonUI::DrawYearNumber(year - 1, kOpaque, drop);
    CScCommonUI::DrawYearNumber(year, kOpaque, drop - height);
    CScMenuUtility::ReleaseClipRect();
    drawYearWord(kOpaque);
}

}  // namespace

void CScCommonUI::INIT_HANDLE_NEXT_YEAR() {
    // The phases are counted from this zero; a count left by an earlier screen could skip some of
    // them.
    CScProtocol::instance().m_screenAnimation = 0;
}

void CScCommonUI::DRAW_HANDLE_NEXT_YEAR() {
    const int tick = CScProtocol::instance().m_screenAnimation;
    drawScenery(tick);
    // Each test has only a lower bound, so the phases must be tested from the last to the first.
    if (tick >= kLeaveTick) {
        CScreenMng::instance().fadeOut();
        CScProtocol::instance().goBack();
        m_nKey = 0;
    } else if (tick >= kNewYearTick) {
        drawYear(newYear(), kOpaque);
    } else if (tick >= kRollTick) {
        drawRoll(newYear(), tick);
    } else if (tick >= kFadeInTick) {
        // The level is 0 at tick 5 and rises by 1 a tick until it is held at kOpaque.
        drawYear(newYear() - 1, std::min(tick - kFadeInTick, kOpaque));
    }
}
