// The event state of a career: endings first, then events, and then the hub.

#include "hollin/career/events/event_layout.h"
#include "hollin/career/events/event_manager.h"
#include "hollin/career/mode_menu.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

// The box's purpose decides what follows: answerBox closes the year on SEASON_COMPLETE, so the
// season's year goes on only once this notice is answered.
void announceSeasonEnd(const SeasonDirector& club) {
    std::string notice =
        club.bSubJectSuccess() ? "!CSeason complete." : "!CSeason complete(goal was not achieved)";
    notice +=
        "!C!NTeamwork will be reduced by " + CScMenuUtility::itoa2(club.teamworkLossPercent) + "%.";
    if (club.lossReductionUsed != 0) {
        notice += "!C!N!cff0000<Applied item reduction correction>!c000000";
    }
    firstBox().show(Purpose::SEASON_COMPLETE, MSGBOX_OK, notice.c_str());
}

}  // namespace

// Picks one thing to show, in order of weight: an ending already pending, a script still active,
// an ending due now, the season's opening script, an ordinary event. The hub is reserved only when
// GetEvent finds nothing.
void CScEventMgr::enterScreen(EndingChecks checks) {
    m_endingChecks = std::move(checks);
    openModeScreen(CSStatic::MENU_STATE_);
    // A flag left from before would make handleInput close the year as soon as nothing is active.
    // beginScript sets it again if the script it starts is the year-end one.
    CScProtocol::instance().m_event.yearEnd = false;
    if (pendingEnding() != 0) {
        return startEnding(pendingEnding());
    }
    if (m_active) {
        return;
    }
    const int badEnding = m_endingChecks.ofAilments();
    const int ending = m_endingChecks.atYearEnd();
    const SeasonDirector& club = CScSaveMgr::instance().m_season.director;
    // Both checks may have an ending to offer; the one from ailments wins.
    if (badEnding != kNoEnding || ending != kNoEnding) {
        startEnding(badEnding != kNoEnding ? badEnding : ending);
    } else if (m_season && club.newSeasonEventRun == 0 && club.year > 1) {
        m_skipping = false;
        SetEvent(club.bSubJectSuccess() ? SCRIPT_GOAL_REACHED : SCRIPT_GOAL_MISSED);
    } else if (!GetEvent()) {
        goToHub();
    }
}

// SetEvent goes through init, which clears the state of the scene, and runs up to the script's
// first stop. SetEnding comes after it so that nothing it sets is wiped. init leaves m_skipping
// alone, hence the reset here.
void CScEventMgr::startEnding(int row) {
    m_skipping = false;
    m_event = kNoEvent;
    SetEvent(row);
    SetEnding(row);
}

// A call takes one branch only, and a reserved change of state takes none. The year-end branches
// are reached once m_active is false: my league closes its year at once, while a season first
// shows its notice.
void CScEventMgr::handleInput(int key) {
    if (CSStatic::EXIST_RESERVE_STATE_()) {
        return;
    }
    SeasonDirector& club = CScSaveMgr::instance().m_season.director;
    const bool yearEnd = CScProtocol::instance().m_event.yearEnd;
    if (m_rolling) {
        EventEnding(key);
    } else if (m_active && firstBox().isOpen()) {
        if (const std::optional<BoxAnswer> answer = firstBox().feed(CScMenuUtility::KeyMap(key))) {
            answerBox(*answer);
        }
    } else if (m_active) {
        Key(CGsInputKey::GxKey2GsKey(key));
    } else if (yearEnd && !m_season) {
        closeYear();
    } else if (yearEnd && club.seasonEndNoticeShown == 0) {
        club.seasonEndNoticeShown = 1;
        announceSeasonEnd(club);
        // Without this the next call would not feed the box just opened. The flag above keeps the
        // notice from being shown again, until closeYear clears it for the next year.
        m_active = true;
    } else if (!GetEvent()) {
        goToHub();
    }
}

void CScEventMgr::answerBox(BoxAnswer answer) {
    const int purpose = answer.purpose;
    if (purpose == Purpose::SALARY || purpose == Purpose::EXPENDITURE) {
        // The payday step stopped the script while its boxes were up; the answer resumes it at the
        // next step.
        GetNextStat();
    } else if (purpose == Purpose::SEASON_COMPLETE) {
        // The exchange empties m_ailmentNotice while reading it, so the notice is shown once.
        // Answering that box then falls to the last branch, which lets handleInput look for the
        // next event.
        closeYear();
    } else if (const char* notice = std::exchange(m_ailmentNotice, nullptr)) {
        firstBox().show(m_season ? int{Purpose::TEAM_AILMENT_EVENT} : Purpose::AILMENT_NOTICE,
                        MSGBOX_OK, notice);
    } else {
        m_active = false;
    }
}

void CScEventMgr::closeYear() {
    // An ending takes the place of the new year, so it is checked before anything is reset or
    // saved.
    if (const int ending = m_endingChecks.atYearEnd(); ending != kNoEnding) {
        return startEnding(ending);
    }
    if (m_season) {
        CScSaveMgr::instance().m_season.director.seasonEndNoticeShown = 0;
    }
    // Cleared before the save and the move to the next year, so that handleInput does not close
    // the same year twice.
    m_active = CScProtocol::instance().m_event.yearEnd = false;
    saveBlock();
    CScProtocol::instance().goForward(m_season ? MenuState::SEA_NEXT_YEAR
                                               : MenuState::MYL_NEXT_YEAR);
}

void CScEventMgr::drawScreen() {
    using namespace EventArt;
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    if (CScProtocol::instance().m_screenAnimation >= kReady) {
        const TGXRECT skip = MenuLayout(RES_PZX_MYL_MAIN, FRAME_DIALOGUE).box(DIALOGUE_SKIP);
        touch.AddKeyTouchRect(MC_KEY_BACK, movedBy(skip, menuCentre().x, menuHeight()));
    }
    touch.m_defaultKey = MC_KEY_SELECT;
    if (m_rolling) {
        DrawEnding();
    } else if (m_active) {
        Draw();
    }
}
