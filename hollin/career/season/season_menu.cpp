/*
 * Runs the season's screens according to the current menu state. InitProcess, DrawProcess and
 * handleInput each switch on CSStatic::MENU_STATE_ and pass the work to a handler, to the event or
 * race manager, or to the common screens. EventProcess handles the frame's key, advances the
 * animation counters and then clears the key. The handlers share the season block held by the save
 * manager, and the event manager is given two checkers that read that block to decide whether the
 * career has ended.
 */
#include "hollin/career/season/season_menu.h"

#include "hollin/career/saves/save_manager.h"
#include "hollin/career/season/stored_season.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

using namespace MenuState;

constexpr int kDismissalMissedGoals = 3;
constexpr int kFinalYear = 14;
constexpr int kRenownedFame = 2000;
constexpr int kImmortalFame = 2500;
/// Matches in a row with an ailment that a manager survives.
constexpr int kLongestAilingRun = 9;

using SeasonSave::season;

}  // namespace

// Built on the first call and kept until the program ends. Nothing resets it between visits by
// itself, so a screen that needs a fresh start must clear its own part, as
// INIT_HANDLE_SEA_TEAMINFO does with `told`.
SeasonHub& seasonHub() {
    static SeasonHub hub;
    return hub;
}

SeasonItemList& seasonItemList() {
    static SeasonItemList list;
    return list;
}

// Both managers exist from the start, so the dispatchers call through them without a null check.
CScMenuSeason::CScMenuSeason()
    : m_events(std::make_unique<CScEventMgr>()), m_race(std::make_unique<CScRaceMgr>()) {}

void CScMenuSeason::InitProcess() {
    switch (CSStatic::MENU_STATE_) {
        case SEA_NEW:
            return INIT_HANDLE_SEA_NEW();
        case SEA_CONTINUE:
            return INIT_HANDLE_SEA_CONTINUE();
        case SEA_COUNTRY_SELECT:
            return INIT_HANDLE_SEA_COUNTRY_SELECT();
        case SEA_EVENTSCRIPT:
            return INIT_HANDLE_SEA_EVENTSCRIPT();
        case SEA_LOCKER:
            return INIT_HANDLE_SEA_LOCKER();
        case SEA_TEAMINFO:
            return INIT_HANDLE_SEA_TEAMINFO();
        case SEA_TEAMRECORD:
            return INIT_HANDLE_SEA_TEAMRECORD();
        case SEA_TEAMPLAYERRECORD:
            return INIT_HANDLE_SEA_TEAMPLAYERRECORD();
        case SEA_MONEYITEM:
            return INIT_HANDLE_SEA_MONEYITEM();
        case SEA_GPOINTITEAM:
            return INIT_HANDLE_SEA_GPOINTITEAM();
        case SEA_BUYPLAYER:
            return INIT_HANDLE_SEA_BUYPLAYER();
        case SEA_PRE_RACE:
            return INIT_HANDLE_SEA_PRE_RACE();
        case SEA_DIRECTOR_JUDGE:
            return INIT_HANDLE_SEA_DIRECTOR_JUDGE();
        case SEA_NEXT_YEAR:
            return CScCommonUI::INIT_HANDLE_NEXT_YEAR();
        default:
            return;
    }
}

// SEA_NEW and SEA_CONTINUE have no case because their setup passes straight on to another state.
void CScMenuSeason::DrawProcess() {
    CScCommonUI& common = CScCommonUI::instance();
    switch (CSStatic::MENU_STATE_) {
        case SEA_COUNTRY_SELECT:
            return common.DRAW_HANDLE_MAIN_EDITPLAYER();
        case SEA_EVENTSCRIPT:
            return m_events->drawScreen();
        case SEA_LOCKER:
            return DRAW_HANDLE_SEA_LOCKER();
        case SEA_TEAMINFO:
            return DRAW_HANDLE_SEA_TEAMINFO();
        case SEA_TEAMRECORD:
            return DRAW_HANDLE_SEA_TEAMRECORD();
        case SEA_TEAMPLAYERRECORD:
            return DRAW_HANDLE_SEA_TEAMPLAYERRECORD();
        case SEA_MONEYITEM:
            return DRAW_HANDLE_SEA_MONEYITEM();
        case SEA_GPOINTITEAM:
            return DRAW_HANDLE_SEA_GPOINTITEAM();
        case SEA_BUYPLAYER:
            return DRAW_HANDLE_SEA_BUYPLAYER();
        case SEA_PRE_RACE:
            return m_race->Draw();
        case SEA_DIRECTOR_JUDGE:
            return DRAW_HANDLE_SEA_DIRECTOR_JUDGE();
        case SEA_NEXT_YEAR:
            return common.DRAW_HANDLE_NEXT_YEAR();
        default:
            return;
    }
}

void CScMenuSeason::handleInput() {
    switch (CSStatic::MENU_STATE_) {
        case SEA_COUNTRY_SELECT:
            return EVENT_HANDLE_SEA_COUNTRY_SELECT();
        case SEA_EVENTSCRIPT:
            return m_events->handleInput(m_key);
        case SEA_LOCKER:
            return EVENT_HANDLE_SEA_LOCKER();
        case SEA_TEAMINFO:
            return EVENT_HANDLE_SEA_TEAMINFO();
        case SEA_TEAMRECORD:
            return EVENT_HANDLE_SEA_TEAMRECORD();
        case SEA_TEAMPLAYERRECORD:
            return EVENT_HANDLE_SEA_TEAMPLAYERRECORD();
        case SEA_MONEYITEM:
            return EVENT_HANDLE_SEA_MONEYITEM();
        case SEA_GPOINTITEAM:
            return EVENT_HANDLE_SEA_GPOINTITEAM();
        case SEA_BUYPLAYER:
            return EVENT_HANDLE_SEA_BUYPLAYER();
        case SEA_PRE_RACE:
            return m_race->Event(m_key);
        case SEA_DIRECTOR_JUDGE:
            return EVENT_HANDLE_SEA_DIRECTOR_JUDGE();
        default:
            return;
    }
}

void CScMenuSeason::EventProcess() {
    // Read before the key is handled, because a handler may change the state while this frame
    // still counts for the screen it began on.
    const bool scripted = CSStatic::MENU_STATE_ == SEA_EVENTSCRIPT;
    handleInput();
    // The event engine paces its own screen counter.
    CScProtocol& protocol = CScProtocol::instance();
    if (!scripted) {
        ++protocol.m_screenAnimation;
    }
    ++protocol.m_selectionAnimation;
    // Cleared last, so that a key acts for one frame; left in place it would be handled again on
    // the next call.
    m_key = MC_KEY_NONE;
}

void CScMenuSeason::EndProcess() {
    if (CSStatic::MENU_STATE_ == SEA_TEAMINFO) {
        CScProtocol::instance().m_firstCentreIcon = 0;
    }
}

void CScMenuSeason::LoadPreValue() {
    const SeasonDirector& director = season().director;
    m_lastMorale = director.morale;
    // A later comparison has to use effectiveTeamwork() as well, not the `teamwork` field.
    m_lastTeamwork = director.effectiveTeamwork();
}

void CScMenuSeason::INIT_HANDLE_SEA_NEW() {
    CScSaveMgr::instance().InitSeason();
    CScSaveMgr::instance().SaveSeason();
    passOnTo(SEA_COUNTRY_SELECT);
}

void CScMenuSeason::INIT_HANDLE_SEA_CONTINUE() {
    CScSaveMgr::instance().LoadSeason();
    passOnTo(SEA_EVENTSCRIPT);
}

void CScMenuSeason::INIT_HANDLE_SEA_COUNTRY_SELECT() {
    constexpr int kDescription = 0;
    CScProtocol::instance().m_nameEditing.seasonCountrySelect = true;
    CScCommonUI::instance().INIT_HANDLE_MAIN_EDITPLAYER();
    firstBox().show(Purpose::SEASON_GUIDE, MSGBOX_GUIDE_B,
                    menuString(RES_STR_SEASON_BASE, kDescription));
}

// A key goes either to the box or to the shared screen. The box is fed the mapped `m_key`, while
// the shared screen keeps its own `m_nKey`, which EventProcess does not clear.
void CScMenuSeason::EVENT_HANDLE_SEA_COUNTRY_SELECT() {
    if (firstBox().isOpen()) {
        firstBox().feed(CScMenuUtility::KeyMap(m_key));
        // The key that answers the box must not also choose a team.
        CScCommonUI::instance().m_nKey = 0;
        return;
    }
    CScCommonUI::instance().EVENT_HANDLE_MAIN_EDITPLAYER();
}

void CScMenuSeason::INIT_HANDLE_SEA_EVENTSCRIPT() {
    m_events->enterScreen({ENDING_CHECKER, BadEndingChecker});
}

// Asking has a side effect: the first call on matchday 1 with a check due uses up the flag and
// saves, so a second call returns `kNoEnding`.
int CScMenuSeason::ENDING_CHECKER() {
    SeasonDirector& director = season().director;
    if (director.matchday != 1 || director.endingCheckDue == 0) {
        return kNoEnding;
    }
    director.endingCheckDue = 0;
    CScSaveMgr::instance().SaveSeason();
    // Tested before the year, so three missed goals end the career in any year, the final one
    // included.
    if (director.missedGoals >= kDismissalMissedGoals) {
        return ENDING_DISMISSED;
    }
    if (director.year != kFinalYear) {
        return kNoEnding;
    }
    // The limits belong to the higher ending: fame 1999 is respected, 2000 is renowned and 2500 is
    // immortal.
    return director.fame < kRenownedFame   ? ENDING_RESPECTED
           : director.fame < kImmortalFame ? ENDING_RENOWNED
                                           : ENDING_IMMORTAL;
}

// Changes nothing, so it can be asked at any time. Nine ailing matches in a row are survived and
// the tenth brings the ending; if both runs are too long, injury wins.
int CScMenuSeason::BadEndingChecker() {
    const AilmentRuns& runs = season().director.ailmentRuns;
    if (runs.injured > kLongestAilingRun) {
        return ENDING_TEAM_INJURED;
    }
    return runs.ill > kLongestAilingRun ? ENDING_TEAM_ILL : kNoEnding;
}
