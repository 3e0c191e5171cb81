#include "hollin/career/cup/cup_menu.h"

#include "hollin/career/cup/cup_layout.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/layout/team_choice_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/screen_ids.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace CupArt;
using namespace MenuState;
using Toolkit = CScMenuUtility;

constexpr int kSlideTicks = 3;

void countInTotals(CupPointInfo& totals, int scored, int conceded) {
    totals.goalsFor += scored;
    totals.goalsAgainst += conceded;
    totals.wins += scored > conceded;
    totals.draws += scored == conceded;
}

/// The cup keeps them by row of the team, whatever slot each footballer had in the match.
void keepConditions(CupBlock& cup) {
    const LineUp& lineUp = CSStatic::SGameDataSet.lineUp.user;
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        const int row = lineUp[slot] - kPlayerRowsPerTeam * cup.team;
        if (lineUp[slot] < kFirstAceId && row >= 0 && row < kPlayerRowsPerTeam) {
            cup.conditions[row] = CSStatic::SGameReturnSet.condition[slot];
        }
    }
}

}  // namespace

void CScMenuCup::InitProcess() {
    switch (CSStatic::MENU_STATE_) {
        case CUP_NEW:
            return INIT_HANDLE_CUP_NEW();
        case CUP_CONTINUE:
            return INIT_HANDLE_CUP_CONTINUE();
        case CUP_CUPSELECT:
            return INIT_HANDLE_CUP_CUPSELECT();
        case CUP_TEAMSELECT:
            return CScCommonUI::instance().INIT_HANDLE_MAIN_EDITPLAYER();
        case CUP_PRE_RACE:
            return INIT_HANDLE_CUP_PRE_RACE();
        case CUP_END_RACE:
            return INIT_HANDLE_CUP_END_RACE();
        default:
            return;
    }
}

void CScMenuCup::DrawProcess() {
    switch (CSStatic::MENU_STATE_) {
        case CUP_CUPSELECT:
            return DRAW_HANDLE_CUP_CUPSELECT();
        case CUP_TEAMSELECT:
            return CScCommonUI::instance().DRAW_HANDLE_MAIN_EDITPLAYER();
        case CUP_PRE_RACE:
            return m_race.Draw();
        default:
            return;
    }
}

void CScMenuCup::handleInput() {
    switch (CSStatic::MENU_STATE_) {
        case CUP_CUPSELECT:
            return EVENT_HANDLE_CUP_CUPSELECT();
        case CUP_TEAMSELECT:
            return CScCommonUI::instance().EVENT_HANDLE_MAIN_EDITPLAYER();
        case CUP_PRE_RACE:
            return m_race.Event(m_key);
        default:
            return;
    }
}

void CScMenuCup::INIT_HANDLE_CUP_NEW() {
    CScSaveMgr::instance().InitCup();
    CScSaveMgr::instance().SaveCup();
    passOnTo(CUP_CUPSELECT);
}

void CScMenuCup::INIT_HANDLE_CUP_CONTINUE() {
    CScSaveMgr::instance().LoadCup();
    passOnTo(CUP_PRE_RACE);
}

void CScMenuCup::INIT_HANDLE_CUP_CUPSELECT() {
    m_slide = 0;
    m_carousel.MountKey(CUP_KIND_COUNT, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    openModeScreen(CUP_CUPSELECT);
}

void CScMenuCup::EVENT_HANDLE_CUP_CUPSELECT() {
    if (m_slide != 0) {
        return;
    }
    if (firstBox().isOpen()) {
        firstBox().feed(m_key);
    } else if (m_key == MC_KEY_SELECT) {
        chooseCup();
    } else if (m_key == MC_KEY_BACK) {
        leaveScreen();
    } else if (m_key == MC_KEY_LEFT || m_key == MC_KEY_RIGHT) {
        CScCommonUI::SetDirection(m_key);
        m_carousel.KeyPressed(m_key);
        m_slide = m_key == MC_KEY_RIGHT ? 1 : -1;
        CScProtocol::instance().m_screenAnimation = 0;
    }
}

void CScMenuCup::chooseCup() const {
    CupBlock& cup = CScSaveMgr::instance().m_cup;
    cup.kind = static_cast<eCupKind>(m_carousel.m_col);
    cup.lengthOption = menuValue(RES_XLS_CUP_BASE, CUP_COLUMN_LENGTH, cup.kind);
    cup.levelMark = menuValue(RES_XLS_CUP_BASE, CUP_COLUMN_LEVEL, cup.kind);
    cup.prize = CScCommonUI::GetCupReward(cup.kind);
    CScProtocol::instance().goForward(CUP_TEAMSELECT);
    CScCommonUI::instance().m_nKey = 0;
}

void CScMenuCup::DRAW_HANDLE_CUP_CUPSELECT() {
    const int ticks = CScProtocol::instance().m_screenAnimation;
    const int kind = m_carousel.m_col;
    const MenuLayout layout(RES_PZX_CUP_ICON, FRAME_CAROUSEL);
    const auto drawMark = [&](int box, int firstFrame, CupColumn column) {
        Toolkit::DrawBoundFrame(layout.box(box),
                                firstFrame + menuValue(RES_XLS_CUP_BASE, column, kind),
                                RES_PZX_CUP_ICON);
    };
    CBBGTouchMgr::instance().ClearAllTouchRect();
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    Toolkit::DrawMyBox(layout.box(CAROUSEL_PANEL), BOX_STYLE_SCREEN);
    layout.draw();

    if (ticks >= kSlideTicks) {
        m_slide = 0;
    }
    const int step = layout.box(CAROUSEL_NEXT).x - layout.box(CAROUSEL_CURRENT).x;
    const int stillToSlide = m_slide * (step - step * std::min(ticks, kSlideTicks) / kSlideTicks);
    Toolkit::SetClipRect(layout.box(CAROUSEL_WINDOW));
    for (int place = -2; place <= 2; ++place) {
        Toolkit::DrawBoundFrame(
            movedBy(layout.box(CAROUSEL_CURRENT), place * step + stillToSlide, 0),
            FRAME_CUP_PICTURES + Mod(kind + place, CUP_KIND_COUNT), RES_PZX_CUP_ICON);
    }
    Toolkit::ReleaseClipRect();
    Toolkit::DrawBoundFrame(layout.box(CAROUSEL_CURRENT), blinkFrame(FRAME_CAROUSEL_ARROWS, ticks),
                            RES_PZX_CUP_ICON);

    drawMark(CAROUSEL_LENGTH, FRAME_LENGTH_MARKS, CUP_COLUMN_LENGTH);
    drawMark(CAROUSEL_LEVEL, FRAME_LEVEL_MARKS, CUP_COLUMN_LEVEL);
    Toolkit::DrawWordCenter(CScCommonUI::GetCupReward(kind), layout.box(CAROUSEL_PRIZE),
                            kPixelWhite, "G");
    layout.addKeyTouch(MC_KEY_LEFT, TOUCH_PREVIOUS_CUP);
    layout.addKeyTouch(MC_KEY_SELECT, TOUCH_THIS_CUP);
    layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_NEXT_CUP);
}

void CScMenuCup::INIT_HANDLE_CUP_PRE_RACE() {
    PreMatchArea& choices = CScProtocol::instance().m_preMatch;
    openModeScreen(SCREEN_ID_COMPETITION);
    choices.reset();
    choices.mode = MODE_CUP;
    m_race.bindCurrentMode();
    m_race.SettingStage();
    m_race.Init();
}

void CScMenuCup::INIT_HANDLE_CUP_END_RACE() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    saves.LoadCup();
    m_race.bindCurrentMode();
    m_race.recordUserMatch();
    const auto [scored, conceded] = CSStatic::SGameReturnMy.score;
    countInTotals(saves.m_network.cupPoints, scored, conceded);
    keepConditions(saves.m_cup);
    ++saves.m_cup.matchday;
    saves.SaveNetWork();
    saves.SaveCup();
    leaveScreen();
}

void CScMenuCup::ChkCupPoint(int group, int slotA, int slotB, int goalsA, int goalsB, bool played) {
    CScCommonUI::ChkCupPoint(CUP_STAGE_GROUPS, group, slotA, slotB, goalsA, goalsB,
                             &CScSaveMgr::instance().m_cup.worldCup, played);
}

void CScMenuCup::MyCountryDraw(int team) {
    using namespace TeamChoiceArt;
    CScCommonUI::MyCountryDraw(BOX_FIRST_RATING, BOX_TEAM_FORMATION, BOX_TEAM_KIT, BOX_TEAM_FLAG,
                               BOX_TEAM_NAME, 1, 1, team, false);
}

TGXRECT CScMenuCup::MyFlagPos(int position) {
    constexpr int kRaise = 44;
    return movedBy(CScCommonUI::Draw_TeamSelect_GetFlagPos(position), 0, -kRaise);
}
