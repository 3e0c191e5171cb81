// The roll with which a career ends, and what the career leaves behind.

#include <algorithm>

#include "hollin/career/events/event_layout.h"
#include "hollin/career/events/event_manager.h"
#include "hollin/career/mode_menu.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

using namespace EventArt;

struct EndingPicture {
    int row;
    Backdrop backdrop;
    Animation animation;
    bool offersLegend = false;
};

constexpr EndingPicture kEndings[] = {
    {ENDING_RELEASED, BACKDROP_RESTAURANT, FINALE_RELEASED},
    {ENDING_JOURNEYMAN, BACKDROP_STADIUM, FINALE_JOURNEYMAN, true},
    {ENDING_COACH, BACKDROP_OFFICE, FINALE_COACH, true},
    {ENDING_STAR, BACKDROP_STADIUM, FINALE_STAR, true},
    {ENDING_LEGEND, BACKDROP_STADIUM, FINALE_LEGEND, true},
    {ENDING_PLAYER_INJURED, BACKDROP_HOSPITAL, FINALE_PLAYER_INJURED},
    {ENDING_PLAYER_ILL, BACKDROP_RESTAURANT, FINALE_PLAYER_ILL},
    {ENDING_RESPECTED, BACKDROP_STADIUM, FINALE_RESPECTED},
    {ENDING_RENOWNED, BACKDROP_STADIUM, FINALE_RENOWNED},
    {ENDING_IMMORTAL, BACKDROP_OFFICE, FINALE_IMMORTAL},
    {ENDING_DISMISSED, BACKDROP_STADIUM, FINALE_DISMISSED},
    {ENDING_TEAM_INJURED, BACKDROP_CLINIC, FINALE_TEAM_INJURED},
    {ENDING_TEAM_ILL, BACKDROP_OFFICE, FINALE_DISMISSED},
};

constexpr char kNoLegendSlot[] = "!CCannot register as a legendary player.!C";

TGXRECT rollWindow() {
    return MenuLayout(RES_PZX_MYL_MAIN, FRAME_ENDING_ROLL).box(ROLL_TEXT);
}

void announceBonus(int bonus) {
    firstBox().show(Purpose::ENDING_BONUS, MSGBOX_OK,
                    "!CAcquired %d G Points as an ending bonus.!C", bonus);
}

LegendSlot legendOf(const MyLeaguePlayer& player) {
    constexpr int kPrice = 20000;
    const auto ability = [&](eAbilityType type) { return player.GetAbility(type, true, true); };
    LegendSlot legend;
    legend.name.set(player.name.str());
    legend.description.set("Legendary' my league' player");
    legend.position = static_cast<uint8_t>(player.position);
    legend.face = player.face;
    legend.playerType = static_cast<uint8_t>(player.playerType);
    legend.hairColour = player.hairColour;
    legend.skinColour = player.skinColour;
    legend.kicking = ability(ABILITY_KICKING);
    legend.speed = ability(ABILITY_SPEED);
    legend.technique = ability(ABILITY_TECHNIQUE);
    legend.stamina = ability(ABILITY_STAMINA);
    legend.price = kPrice;
    return legend;
}

}  // namespace

int32_t& CScEventMgr::pendingEnding() const {
    CScSaveMgr& saves = CScSaveMgr::instance();
    return m_season ? saves.m_season.pendingEnding : saves.m_myLeague.pendingEnding;
}

void CScEventMgr::SetEnding(int row) {
    constexpr int kRollOut = 10;
    m_ending = {};
    m_ending.text =
        withPlayerName(dialogue(menuValue(m_tables.scripts, kEndingTextColumn, row + 1)));
    m_ending.bonus = std::max(menuValue(m_tables.scripts, kEndingBonusColumn, row + 1), 0);
    for (const EndingPicture& known : kEndings) {
        if (known.row == row) {
            m_ending.backdrop = known.backdrop;
            m_ending.animation = known.animation;
            m_ending.offersLegend = known.offersLegend && !m_season;
        }
    }
    m_ending.scroll = -rollWindow().h;
    m_ending.scrollEnd =
        CScMenuUtility::measureMarkup(m_ending.text.c_str(), rollWindow().w).height + kRollOut;
    pendingEnding() = row;
    saveBlock();
}

void CScEventMgr::EventEnding(int key) {
    constexpr int kHurriedStep = 3;
    if (!firstBox().isOpen()) {
        if (m_ending.scroll <= m_ending.scrollEnd) {
            m_ending.scroll += key == MC_KEY_BACK || key == MC_KEY_SELECT ? kHurriedStep : 1;
        } else {
            announceEnding();
        }
        return;
    }
    const std::optional<BoxAnswer> answer = firstBox().feed(key);
    if (!answer) {
        return;
    }
    if (answer->purpose == Purpose::LEGEND_REGISTERED) {
        announceBonus(m_ending.bonus);
    } else if (answer->purpose != Purpose::REGISTER_LEGEND) {
        EndingReward();
    } else if (answer->yes()) {
        firstBox().show(Purpose::LEGEND_REGISTERED, MSGBOX_OK,
                        "!CRegistered as a legendary player.!C");
    } else {
        leaveScreen();
    }
}

void CScEventMgr::announceEnding() const {
    const CScSaveMgr& saves = CScSaveMgr::instance();
    if (!m_season && saves.m_myLeague.kept != 0) {
        firstBox().show(Purpose::ENDING_BONUS, MSGBOX_OK, kNoLegendSlot);
    } else if (m_ending.bonus == 0) {
        firstBox().show(Purpose::GAME_OVER, MSGBOX_OK, "!CGame over");
    } else if (!m_ending.offersLegend) {
        announceBonus(m_ending.bonus);
    } else if (saves.m_option.hasFreeLegendSlot()) {
        firstBox().show(Purpose::REGISTER_LEGEND, MSGBOX_YESNO,
                        "!CWould you like register as a legendary player playable on the season "
                        "mode?!C!N(Does not apply to equipped items and Super Shoot).!N");
    } else {
        firstBox().show(Purpose::LEGEND_REGISTERED, MSGBOX_OK, kNoLegendSlot);
    }
}

void CScEventMgr::EndingReward() const {
    CScSaveMgr& saves = CScSaveMgr::instance();
    uint8_t& kept = m_season ? saves.m_season.kept : saves.m_myLeague.kept;
    if (kept == 0) {
        saves.m_option.gPoints += m_ending.bonus;
        if (m_ending.offersLegend && saves.m_option.hasFreeLegendSlot()) {
            saves.m_option.RegisterLegend(legendOf(saves.m_myLeague.player));
        } else if (m_ending.offersLegend) {
            kept = 1;
            saves.SaveMyLeague();
        }
    }
    saves.SaveOption();
    if (kept == 0) {
        CScSaveMgr::DeleteFile(m_season ? kSeasonFile : kMyLeagueFile);
    }
    leaveScreen();
}

void CScEventMgr::DrawEnding() const {
    constexpr int kBlinkPeriod = 6;
    constexpr int kFinaleAboveCentre = 5;
    const bool secondLights =
        CScProtocol::instance().m_selectionAnimation % kBlinkPeriod >= kBlinkPeriod / 2;
    CScCommonUI::drawTiledBackdrop();
    drawBackdrop(m_ending.backdrop);
    MenuSprites(RES_PZX_MYL_EVENT_BASE).drawOnScreen(FRAME_ENDING_LIGHTS + secondLights, 0, 0);
    CScMenuUtility::DrawBoundAni(makeRect(0, -kFinaleAboveCentre, 0, 0), m_ending.animation,
                                 RES_PZX_MYL_EVENT_CHAR, true);
    CScMenuUtility::DrawMyBox(MenuLayout(RES_PZX_MYL_MAIN, FRAME_ENDING_ROLL).box(ROLL_PANEL),
                              BOX_STYLE_DIALOG);
    const TGXRECT window = toScreen(rollWindow());
    CScMenuUtility::DrawClipRectWordBBF(rollWindow(), window.x, window.y - m_ending.scroll,
                                        m_ending.text.c_str());
}
