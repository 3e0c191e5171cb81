// The machine that runs a script from one stop to the next.

#include "hollin/career/events/event_manager.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/transitions.h"

namespace {

/// Scripts that lead to one another without ever stopping are given up after so many steps.
constexpr int kMostSteps = 2000;

}  // namespace

// The two careers are saved separately, and m_season tells which of them is being played.
void CScEventMgr::saveBlock() const {
    if (m_season) {
        CScSaveMgr::instance().SaveSeason();
    } else {
        CScSaveMgr::instance().SaveMyLeague();
    }
}

void CScEventMgr::goToHub() const {
    CSStatic::RESERVE_STATE_(m_season ? MenuState::SEA_LOCKER : MenuState::MYL_LOCKER);
    CScCommonUI::instance().m_nKey = 0;
    saveBlock();
}

// Clears the scene and the progress flags, but neither m_event nor m_skipping, which outlive a
// script.
void CScEventMgr::init() {
    m_active = m_redraw = m_rolling = false;
    m_row = kNoEvent;
    m_column = 0;
    m_backdrop = {};
    m_effect.reset();
    m_portraits = {};
    m_line = {};
    m_choice = {};
    m_ailmentNotice = nullptr;
    EventProgress& progress = CScProtocol::instance().m_event;
    progress.running = progress.yearEnd = false;
}

// init must come first, as it would undo the progress and the position set below. The progress
// notes that a script runs, its row, and whether it is the one that ends the year.
void CScEventMgr::beginScript(int row) {
    init();
    const int yearEndScript = m_season ? int{SCRIPT_TEAM_YEAR_END} : SCRIPT_PLAYER_YEAR_END;
    CScProtocol::instance().m_event = {true, row, row == yearEndScript};
    jumpTo(row);
}

// Unlike beginScript this keeps the backdrop, the portraits and the year-end flag, so a follow-up
// script plays on in the same scene.
void CScEventMgr::jumpTo(int row) {
    m_row = row;
    m_column = 0;
    m_active = true;
}

void CScEventMgr::SetEvent(int row) {
    beginScript(row);
    GetNextStat();
}

// Runs steps until one has to wait, for a key, a box or an animation. Scripts that still have not
// stopped after kMostSteps are dropped, and the player is sent to the hub.
void CScEventMgr::GetNextStat() {
    m_redraw = true;
    m_line = {};
    for (int step = 0; step < kMostSteps; ++step) {
        if (!runStep()) {
            return;
        }
    }
    init();
    goToHub();
}

// True means that the next step may run at once, false that the script waits here.
bool CScEventMgr::runStep() {
    // A script may fill all sixteen steps and have no end step. The last one is read from columns
    // 30 and 31, and the next call then finds 32 and ends the script.
    if (m_column >= kFollowUpColumn) {
        return endScript(kFollowUpColumn);
    }
    const int opcode = menuValue(m_tables.scripts, m_column, m_row);
    const int argument = menuValue(m_tables.scripts, m_column + 1, m_row);
    // Moved on before the step runs, so that a script that stops here resumes with the next step.
    // jumpTo and endScript overwrite it.
    m_column += 2;
    switch (opcode) {
        case STEP_BACKGROUND:
            return changeBackdrop(argument);
        case STEP_LEFT_PORTRAIT:
            return changePortrait(LEFT, argument);
        case STEP_RIGHT_PORTRAIT:
            return changePortrait(RIGHT, argument);
        case STEP_RIGHT_LINE:
            return showLine(RIGHT, argument);
        case STEP_LEFT_LINE:
            return showLine(LEFT, argument);
        case STEP_NARRATION:
            return showLine(NOBODY, argument);
        case STEP_CHOICE:
            return offerChoice(argument);
        case STEP_PAYDAY:
            payIncome();
            return false;
        case STEP_SELECTOR:
            return followSelector();
        case STEP_G_POINTS:
            payGPoints(argument);
            return false;
        case STEP_ENDING_ROLL:
            // From now on handleInput passes keys to EventEnding, and drawScreen calls DrawEnding
            // instead of Draw.
            m_rolling = true;
            CScreenMng::instance().fadeOut();
            return false;
        default:
            return endScript(kFollowUpColumn);
    }
}

bool CScEventMgr::changeBackdrop(int backdrop) {
    // With no old picture to change from, or while skipping, the new one is in place at once and
    // the script need not wait.
    if (m_skipping || m_backdrop.shown == kNoPicture) {
        m_backdrop.shown = backdrop;
        return true;
    }
    m_backdrop = {m_backdrop.shown, backdrop, true, 0};
    return false;
}

bool CScEventMgr::changePortrait(Side side, int portrait) {
    Picture& picture = m_portraits[side];
    const bool empty = picture.shown == kNoPicture;
    if (m_skipping || (empty && portrait == kNoPicture)) {
        picture.shown = portrait;
        return true;
    }
    // An empty side has no old portrait to take away, so the slide starts at its middle frame.
    picture = {picture.shown, portrait, true, empty ? kSlideFrames / 2 : 0};
    return false;
}

bool CScEventMgr::offerChoice(int row) {
    // Skipping ends here, as the player has to choose for himself.
    m_skipping = false;
    m_choice = {};
    for (int choice = 0; choice < kMostChoices; ++choice) {
        const std::string text = menuText(m_tables.choices, choice, row);
        // The first text is kept even when empty, so there is at least one choice; after it the
        // first empty text ends the list.
        if (choice > 0 && text.empty()) {
            break;
        }
        m_choice.texts.push_back(text);
    }
    return false;
}

// The column is that of the follow-up's opcode, with its argument beside it: 32 for the first
// choice, 34 for the second, 36 for the third.
bool CScEventMgr::endScript(int followUpColumn) {
    const int followUp = menuValue(m_tables.scripts, followUpColumn, m_row);
    const int argument = menuValue(m_tables.scripts, followUpColumn + 1, m_row);
    m_column = kFollowUpColumn;
    m_active = CScProtocol::instance().m_event.running = false;
    if (followUp == FOLLOW_SCRIPT) {
        jumpTo(argument);
        return true;
    }

    SeasonDirector& club = CScSaveMgr::instance().m_season.director;
    // The same condition lets enterScreen start the goal script. Setting newSeasonEventRun makes
    // it false, so that script is not started again in this season.
    if (m_season && club.year > 1 && club.newSeasonEventRun == 0) {
        club.newSeasonEventRun = 1;
    } else {
        SetMask();
    }
    if (followUp == FOLLOW_REWARD) {
        // The reward waits for the player, so the scene stays active. answerBox later clears
        // m_active, and handleInput then asks for another event.
        MakeRewardWord(argument);
        m_redraw = false;
        m_active = true;
        return false;
    }
    if (followUp != FOLLOW_HUB) {
        const int script = chooseEvent();
        // The script counts only if chooseEvent has set m_event. True lets the loop in GetNextStat
        // run the new script straight away; otherwise the hub follows.
        if (m_event != kNoEvent) {
            beginScript(script);
            return true;
        }
    }
    goToHub();
    return false;
}
