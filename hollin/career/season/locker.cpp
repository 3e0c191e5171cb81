// The season's hub: its buttons and sub-lists, the goal of the year, and the notices of what
// morale and teamwork now cost.

#include "hollin/career/hub/hub_rules.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/career/season/season_layout.h"
#include "hollin/career/season/season_menu.h"
#include "hollin/career/season/stored_season.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

using namespace MenuState;
using Toolkit = CScMenuUtility;

constexpr int kCloseFrames = 2;
constexpr int kSettleFrames = 2;
constexpr int kGoalColumn = 0;

using SeasonSave::director;
using SeasonSave::save;
using SeasonSave::season;

// Band 0 is the best. The limits belong to the lower band: 71 is in band 0, 70 in band 1, 40 in
// band 2 and 20 in band 3.
int moraleBand(int morale) {
    return morale > 70 ? 0 : morale > 40 ? 1 : morale > 20 ? 2 : 3;
}

// The cast turns a negative button into a huge number, so one comparison covers both ends. A
// button without a list gets 0.
int subListSize(int button) {
    return static_cast<size_t>(button) < std::size(SeasonHub::kSubListSizes)
               ? SeasonHub::kSubListSizes[button]
               : 0;
}

}  // namespace

// Starts the movement of the buttons, either towards `target` or, with `kNoTarget`, back to the
// closed row. Emptying the whole record first sets the counter to 0 and drops the rectangle of the
// last target. From here on `lockerWaits` holds back all input until the frames have passed.
void CScMenuSeason::SetLockerButtonAni(int target) {
    SeasonHub::ButtonAnimation& animation = seasonHub().buttons;
    animation = {};
    animation.running = true;
    animation.target = target;
    if (target != SeasonHub::kNoTarget) {
        animation.targetRect =
            MenuLayout(RES_PZX_MYL_MAIN, SeasonArt::FRAME_LOCKER_BUTTONS).box(target);
    }
}

// Copies the season's team, squad, conditions and formation into the pre-match choices, which the
// line-up screen works on. Both ways to that screen call it first: the hub's team list and the
// signing of a legend. Without it the screen would show the line-up of whatever was played or
// edited before.
void prepareSquadLineUp() {
    PreMatchArea& choices = CScProtocol::instance().m_preMatch;
    const SeasonBlock& block = season();
    choices.team.user = static_cast<int8_t>(block.team);
    for (int entry = 0; entry < kTeamSquadEntries; ++entry) {
        choices.condition.user[entry] = block.conditions[entry];
        choices.lineUp.user[entry] = block.squad[entry].id;
    }
    // No ace is carried over: the slot is emptied after the squad is copied, so that neither the
    // loop nor an earlier line-up leaves a player in it.
    choices.lineUp.user[kAceSlot] = kNoPlayerId;
    FormationDigits digits{};
    for (int digit = 0; digit < static_cast<int>(digits.size()); ++digit) {
        // The formation comes from the team's row of the table, one digit in each of the columns
        // from `TEAM_COLUMN_FORMATION` on, and not from the saved season.
        digits[digit] = menuValue(RES_XLS_TEAM, TEAM_COLUMN_FORMATION + digit, block.team);
    }
    choices.formation.user = digits;
    choices.formationIndex.user =
        static_cast<int16_t>(formationIndexOf(digits, choices.formationIndex.user));
    choices.strategy.user = kBalancedStrategy;
}

// Entered afresh, the hub starts with its list closed. On the way back it restores the button and
// the sub-button used last, which are kept in the shared hub record because this screen's grids
// are mounted anew.
void CScMenuSeason::INIT_HANDLE_SEA_LOCKER() {
    SeasonHub& hub = seasonHub();
    SeasonDirector& club = director();
    m_mainGrid.MountKey(LOCKER_BUTTON_COUNT, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    // A new year starts its win runs from zero. This happens whenever the hub opens on matchday 1,
    // so a goal that asks for a run must have been judged before.
    if (club.matchday == 1) {
        club.winsInARow = 0;
        club.bestWinRun = 0;
        save();
    }
    if (!CScProtocol::instance().isGoingBack()) {
        LoadPreValue();
        hub.subListOpen = false;
        SetLockerButtonAni(SeasonHub::kNoTarget);
    } else {
        const int left = CSStatic::GET_PREV_STATE_();
        if (left == SEA_PRE_RACE || left == MYENTRY_CHANGE) {
            LoadPreValue();
        }
        hub.lastMain = std::clamp(hub.lastMain, 0, LOCKER_BUTTON_COUNT - 1);
        if (!hub.subListOpen) {
            m_mainGrid.moveToItem(hub.lastMain);
            SetLockerButtonAni(SeasonHub::kNoTarget);
        } else {
            // At least one column, because a size of 0 would give the clamp below an upper limit
            // of -1, under its lower one, which `std::clamp` does not allow.
            const int size = std::max(subListSize(hub.lastMain), 1);
            m_mainGrid.moveToItem(hub.lastMain);
            m_secondGrid.MountKey(size, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
            hub.lastSub = std::clamp(hub.lastSub, 0, size - 1);
            m_secondGrid.moveToItem(hub.lastSub);
            hub.firstSub = windowFollowing(hub.lastSub, hub.firstSub, kVisibleSubButtons);
            SetLockerButtonAni(hub.lastMain);
        }
    }
    hub.sceneRunning = false;
    if (season().goalNoticeDue != 0) {
        // Years count from 1 and table rows from 0, so the goal of year 1 is in row 0.
        const std::string goal = std::string("!C<This season's goal>!N") +
                                 menuText(RES_XLS_SEASON_SUBJECT, kGoalColumn, club.year - 1);
        firstBox().show(Purpose::SEASON_GOAL, MSGBOX_OK, goal.c_str());
        // Cleared and saved as soon as the box is up, so that the goal does not appear again after
        // the game is closed and restarted.
        season().goalNoticeDue = 0;
        save();
    }
    hub.mainCursor = m_mainGrid.m_col;
    openModeScreen(SEA_LOCKER);
}

// The cursor is copied here, after the call, because `takeLockerInput` returns from many places
// and each of them has to leave the shared record up to date.
void CScMenuSeason::EVENT_HANDLE_SEA_LOCKER() {
    takeLockerInput();
    seasonHub().mainCursor = m_mainGrid.m_col;
}

// The order of the checks sets who gets the key, and at most one of them does in a call: the
// button animation, the second box, the first box, a notice, a running scene, then the open list
// or the main buttons. Both boxes come before the notices, so a notice cannot replace a box that
// still waits for its answer.
void CScMenuSeason::takeLockerInput() {
    if (lockerWaits()) {
        return;
    }
    if (secondBox().isOpen()) {
        secondBox().feed(Toolkit::KeyMap(m_key));
        return;
    }
    if (firstBox().isOpen()) {
        if (const std::optional<BoxAnswer> answer = firstBox().feed(Toolkit::KeyMap(m_key))) {
            answerLockerBox(answer->purpose, answer->result);
        }
        return;
    }
    // The first notice ends the test. If morale and teamwork have both changed, teamwork is told
    // on a later call, once the morale box is closed.
    if (tellMoraleChange() || tellTeamworkChange()) {
        return;
    }
    if (seasonHub().sceneRunning) {
        return runScene();
    }
    if (seasonHub().subListOpen) {
        keySubList();
    } else {
        keyMainButtons();
    }
}

// Counts one frame per call and returns true on the last one too. Closing therefore takes two
// calls, and the third is the first to accept a key. Opening takes `kSlideFrames` and two more.
bool CScMenuSeason::lockerWaits() {
    SeasonHub::ButtonAnimation& animation = seasonHub().buttons;
    if (!animation.running) {
        return false;
    }
    ++animation.counter;
    const int frames = animation.target == SeasonHub::kNoTarget
                           ? kCloseFrames
                           : SeasonHub::kSlideFrames + kSettleFrames;
    if (animation.counter >= frames) {
        animation.running = false;
    }
    return true;
}

void CScMenuSeason::answerLockerBox(int purpose, int result) {
    SeasonHub& hub = seasonHub();
    switch (purpose) {
        case Purpose::SHOP_CHOICE:
            if (result == ITEM_CHOICE_MONEY_SHOP || result == ITEM_CHOICE_G_POINT_SHOP) {
                CScProtocol::instance().goForward(
                    result == ITEM_CHOICE_MONEY_SHOP ? SEA_MONEYITEM : SEA_GPOINTITEAM);
            }
            return;
        case Purpose::COST_QUESTION:
            // Only a yes starts the scene; `takeLockerInput` then runs it on the following calls,
            // ahead of the lists and buttons.
            hub.sceneRunning = result == MSGBOX_RESULT_YES;
            return;
        case Purpose::TEAM_TRAINING_RESULT:
        case Purpose::TEAM_ACTIVITY_RESULT:
            if (result == MSGBOX_RESULT_CLOSED) {
                finishAction(purpose);
            }
            return;
        default:
            return;
    }
}

// Tells of morale only when it has moved to another band. From 45 to 38 it goes from band 1 to 2
// and the box appears; from 38 to 30 it stays in band 2 and nothing is said. Arriving in band 0 is
// passed over in silence.
bool CScMenuSeason::tellMoraleChange() {
    const int morale = director().morale;
    if (morale == m_lastMorale) {
        return false;
    }
    const int oldBand = moraleBand(m_lastMorale);
    // Stored before the bands are compared, so that a change is judged once, whether or not it
    // leads to a box.
    m_lastMorale = morale;
    const int band = moraleBand(morale);
    if (band == oldBand || band == 0) {
        return false;
    }
    firstBox().show(Purpose::TEAM_ABILITY_WARNING, MSGBOX_OK,
                    "!CAbility has been decreased by %d%,!C!Ndue to the reduction in morale.",
                    director().LowerFighting());
    return true;
}

bool CScMenuSeason::tellTeamworkChange() {
    const SeasonDirector& club = director();
    // The golden trophy's bonus is included, so both its start and its end can cause a notice
    // while the team's own teamwork stays the same.
    const int teamwork = club.effectiveTeamwork();
    if (teamwork == m_lastTeamwork) {
        return false;
    }
    const int before = club.LowUpTeamWork(m_lastTeamwork);
    const int now = club.LowUpTeamWork(teamwork);
    m_lastTeamwork = teamwork;
    // What counts is the percent, not the teamwork itself: 210 to 240 is 100 both times and stays
    // silent, while 240 to 260 goes from 100 to 102 and is told. A return to the neutral percent
    // is not announced.
    if (before == now || now == kNeutralTeamwork) {
        return false;
    }
    showTeamworkNotice(now);
    return true;
}

void CScMenuSeason::keySubList() {
    SeasonHub& hub = seasonHub();
    const int key = Toolkit::KeyMap(m_key);
    if (key == MC_KEY_BACK) {
        hub.subListOpen = false;
        SetLockerButtonAni(SeasonHub::kNoTarget);
    } else if (key == MC_KEY_LEFT || key == MC_KEY_RIGHT) {
        CScCommonUI::SetDirection(key);
        m_secondGrid.KeyPressed(key);
        hub.firstSub = windowFollowing(m_secondGrid.m_col, hub.firstSub, kVisibleSubButtons);
    } else if (key == MC_KEY_SELECT) {
        hub.lastSub = m_secondGrid.m_col;
        // `lastMain` still names the button whose list is open, as `keyMainButtons` sets it just
        // before opening one. `lastSub` is kept so that the hub can put the cursor back after a
        // visit to another screen.
        switch (hub.lastMain) {
            case BUTTON_TEAM:
                return chooseTeamScreen(hub.lastSub);
            case BUTTON_TRAINING:
                return chooseTraining(hub.lastSub);
            case BUTTON_ACTIVITIES:
                return chooseActivity(hub.lastSub);
            default:
                return;
        }
    }
}

// `sub` indexes the screens unchecked, so the size of the team button's list must not exceed the
// four entries here.
void CScMenuSeason::chooseTeamScreen(int sub) {
    constexpr int kScreens[] = {SEA_TEAMINFO, MYENTRY_CHANGE, SEA_TEAMRECORD, SEA_TEAMPLAYERRECORD};
    if (sub == 1) {
        // The line-up screen also serves the signing of legends. `upgradeMode` marks this visit as
        // one to improve players, and emptying the record first removes what an earlier visit left
        // in it.
        Tag_Sea_PlayerUp& upgrade = CScProtocol::instance().m_playerUp;
        upgrade = {};
        upgrade.upgradeMode = true;
        prepareSquadLineUp();
    }
    CScProtocol::instance().goForward(kScreens[sub]);
    CScCommonUI::instance().m_nKey = 0;
}

void CScMenuSeason::keyMainButtons() {
    SeasonHub& hub = seasonHub();
    const int key = Toolkit::KeyMap(m_key);
    if (key == MC_KEY_BACK) {
        leaveScreen();
    } else if (key == MC_KEY_LEFT || key == MC_KEY_RIGHT) {
        CScCommonUI::SetDirection(key);
        m_mainGrid.KeyPressed(key);
        const bool skipped =
            m_mainGrid.m_col == BUTTON_TRAINING || m_mainGrid.m_col == BUTTON_ACTIVITIES;
        // Once the action between two matches is used up, landing on training or activities sends
        // the same key again, which moves the cursor one button further. `SetNextRace` makes the
        // action available again.
        if (director().actionAvailable == 0 && skipped) {
            m_mainGrid.KeyPressed(key);
        }
    } else if (key == MC_KEY_SELECT) {
        hub.lastMain = m_mainGrid.m_col;
        switch (hub.lastMain) {
            case BUTTON_LEGENDS:
                CScProtocol::instance().goForward(SEA_BUYPLAYER);
                CScCommonUI::instance().m_nKey = 0;
                return;
            case BUTTON_MATCH:
                CScProtocol::instance().goForward(SEA_PRE_RACE);
                CScCommonUI::instance().m_nKey = 0;
                return;
            case BUTTON_SHOP:
                firstBox().show(Purpose::SHOP_CHOICE, MSGBOX_ITEM_CHOICE,
                                "!CPlease select the item to be purchased.!N");
                return;
            default:
                return openSubList(hub.lastMain);
        }
    }
}

// The list counts as open at once, but its keys have to wait until `lockerWaits` has let the slide
// finish. The caller must have set `lastMain` to the same button, since `keySubList` goes by that.
void CScMenuSeason::openSubList(int button) {
    SeasonHub& hub = seasonHub();
    SetLockerButtonAni(button);
    hub.subListOpen = true;
    hub.firstSub = 0;
    m_secondGrid.MountKey(subListSize(button), 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
}
