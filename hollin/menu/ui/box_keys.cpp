// What keys do to a message box. The text entries have a file of their own.
#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/app/application.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

// Turns keys into answers. A screen hands its key to feed, MessageBoxKey drops it while the box is
// still opening, and applyKey picks the handler for the kind. Handlers move a cursor, change the
// saves or the shared CScProtocol state, or set m_result; as soon as that differs from
// MSGBOX_RESULT_NONE the box is answered and feed returns the result with its purpose. Training,
// equipping and upgrading are carried out here, and messages about them open on the second box
// while the first keeps its place.
constexpr char kNotEnoughGPoints[] = "!C!cFF0000Not enough G Points.";

bool isSideways(int key) {
    return key == MC_KEY_LEFT || key == MC_KEY_RIGHT;
}

bool isUpOrDown(int key) {
    return key == MC_KEY_UP || key == MC_KEY_DOWN;
}

bool dismisses(int key) {
    return key == MC_KEY_SELECT || key == MC_KEY_BACK;
}

void explainRefusal(eSuperShotRefusal refusal) {
    const auto tell = [](const char* text) {
        secondBox().show(Purpose::SKILL_NOTICE, MSGBOX_OK, text);
    };
    switch (refusal) {
        case SUPER_SHOT_NEEDS_POPULARITY:
            return tell("!CNot enough Popularity.");
        case SUPER_SHOT_NEEDS_PREVIOUS:
            return tell("!CThe previous skill must be learned.!C");
        case SUPER_SHOT_ALREADY_LEARNED:
            return tell("!CThis skill ahs been learned.");
        case SUPER_SHOT_NEEDS_G_POINTS:
            // Has a purpose of its own, so that whoever reads the answer can tell a lack of G
            // Points from the other refusals.
            return secondBox().show(Purpose::SKILL_TOO_DEAR, MSGBOX_OK, kNotEnoughGPoints);
        default:
            // Any other value, such as no refusal at all, opens no box.
            return;
    }
}

// Doesn't set m_result, so the list stays open whether the skill was equipped or refused. The
// skill is used as an index and must be a valid one.
void equipSkill(int skill) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    MyLeaguePlayer& player = saves.m_myLeague.player;
    if (!player.superShotsLearned[skill]) {
        secondBox().show(Purpose::SKILL_NOTICE, MSGBOX_OK,
                         "!CSkill needs to be learned.!C!NCheck at [Training > Super Shoot].!C");
        return;
    }
    secondBox().show(Purpose::SKILL_NOTICE, MSGBOX_OK, "!C%s equipped.",
                     menuText(RES_XLS_SPECIAL_SKILL, SUPER_SHOT_COLUMN_NAME, skill));
    // Has to be set before the save below, or the old choice would be written.
    player.currentSuperShot = skill;
    saves.SaveMyLeague();
}

/// Goes in steps from none to all the room that the ability has left, and round again.
int steppedIncrement(int increment, int current, int key) {
    constexpr int kStep = Tag_Sea_PlayerUp::kStep;
    // An ability already at or above kMaxAbility has a room of 0, and both directions then give 0.
    const int room = std::max(kMaxAbility - current, 0);
    if (key == MC_KEY_RIGHT) {
        // With a step of 10 and a room of 25, right goes 0, 10, 20, 25 and back to 0; the last
        // step is cut to what is left.
        return increment < room ? std::min(increment + kStep, room) : 0;
    }
    // Taking one off before dividing makes a cut step fall to the multiple below: with a step of
    // 10, 25 becomes 20 and 20 becomes 10. Below one step it wraps to the whole room.
    return increment < kStep ? room : (increment - 1) / kStep * kStep;
}

void buyUpgrade() {
    CScProtocol& protocol = CScProtocol::instance();
    CScSaveMgr& saves = CScSaveMgr::instance();
    // A copy is needed, because m_playerUp is emptied further down while the slot is still in use.
    const Tag_Sea_PlayerUp order = protocol.m_playerUp;
    if (order.slot < 0 || order.slot >= kSquadSlots) {
        return;
    }
    // Checked before anything changes, so a refused order leaves points and player as they were. A
    // balance equal to the price is enough.
    if (saves.m_option.gPoints < order.GetPrice()) {
        secondBox().show(Purpose::UPGRADE_TOO_DEAR, MSGBOX_OK, kNotEnoughGPoints);
        return;
    }
    saves.m_option.gPoints -= order.GetPrice();
    Player_Info& player = saves.m_season.squad[order.slot];
    // Pointers into the saved player, in the order of the increments. Nothing is capped in the
    // loop below; the limit rests on steppedIncrement keeping within the room.
    const std::array abilities = {&player.kicking, &player.speed, &player.technique,
                                  &player.stamina};
    for (size_t i = 0; i < abilities.size(); ++i) {
        *abilities[i] += order.increments[i];
    }
    // The squad belongs to the season and the points to the options, so both have to be saved for
    // the purchase to be kept whole.
    saves.SaveSeason();
    saves.SaveOption();

    // Starts a new order for the same player with no increments, so that a second select doesn't
    // buy the same steps again.
    Tag_Sea_PlayerUp& next = protocol.m_playerUp = {};
    next.slot = order.slot;
    next.upgradeMode = true;
    for (size_t i = 0; i < abilities.size(); ++i) {
        next.current[i] = *abilities[i];
        // The line-up holds its own copy of the abilities, which would go on showing the old
        // values.
        protocol.m_userLineUp.rows[order.slot].abilities[i] = static_cast<int16_t>(*abilities[i]);
    }
    secondBox().show(Purpose::UPGRADE_DONE, MSGBOX_OK, "!CPlayer upgrade has been completed.");
}

// A finished exchange outranks the flags, and among those the first in the list wins: gifts and
// notices together give NET_WAIT_GIFTS. MSGBOX_RESULT_NONE means that the wait goes on.
int waitResultOf(const OnlineStatus& online) {
    if (online.done) {
        return online.error ? NET_WAIT_ERROR : NET_WAIT_FINISHED;
    }
    const std::pair<bool, NetWaitResult> byPrecedence[] = {
        {online.noBackup, NET_WAIT_NO_BACKUP},
        {online.backupExists, NET_WAIT_BACKUP_EXISTS},
        {online.giftsArrived, NET_WAIT_GIFTS},
        {online.noticesArrived, NET_WAIT_NOTICES},
    };
    for (const auto& [flag, result] : byPrecedence) {
        if (flag) {
            return result;
        }
    }
    return MSGBOX_RESULT_NONE;
}

}  // namespace

void CScPopUpMgr::MessageBoxKey(int key) {
    if (m_openCounter <= kOpeningDraws) {
        return;
    }
    applyKey(key);
    if (m_result != MSGBOX_RESULT_NONE) {
        m_answered = true;
        // The touch that answered must not reach the screen as well.
        CBBGTouchMgr::instance().ClearAllTouchRect();
        CBBGTouchMgr::instance().forgetTouched();
    }
}

// Gives nothing both for a closed box and for one that is still waiting for its answer.
std::optional<BoxAnswer> CScPopUpMgr::feed(int key) {
    if (!m_open) {
        return std::nullopt;
    }
    MessageBoxKey(key);
    if (!m_answered) {
        return std::nullopt;
    }
    return BoxAnswer{purpose(), GetResult()};
}

void CScPopUpMgr::applyKey(int key) {
    // Comes first, so the kinds with two buttons never reach the switch.
    if (hasTwoButtons()) {
        return keyTwoButtons(key);
    }
    switch (m_kind) {
        case MSGBOX_NET_WAIT:
            return NET_WORK_STAT_EVENT();
        case MSGBOX_INPUT_ID:
        case MSGBOX_INPUT_GROUP:
            return keyRankingEntry(key);
        case MSGBOX_INPUT_NAME:
            return keyNameEntry(key);
        case MSGBOX_NOTICE:
            return keyNotice(CScMenuUtility::KeyMap(key));
        case MSGBOX_ACE_SKILL:
        case MSGBOX_SKILL_EQUIP:
            return keySkillList(CScMenuUtility::KeyMap(key));
        case MSGBOX_PLAYER_UPGRADE:
            return keyPlayerUpgrade(key);
        default:
            m_result = dismisses(key) ? MSGBOX_RESULT_CLOSED : m_result;
    }
}

void CScPopUpMgr::moveCursor(int key) {
    CScCommonUI::SetDirection(key);
    m_choices.KeyPressed(key);
}

void CScPopUpMgr::keyTwoButtons(int key) {
    // Only directions go through KeyMap here; back and select are compared with the key as it
    // came.
    if (const int direction = CScMenuUtility::KeyMap(key); isSideways(direction)) {
        moveCursor(direction);
    } else if (key == MC_KEY_BACK) {
        m_result = MSGBOX_RESULT_BACK;
    } else if (key == MC_KEY_SELECT && m_kind == MSGBOX_ITEM_CHOICE) {
        // Answers 0 or 1 as in ItemChoice. The general results are negative, so the two sets can't
        // be confused.
        m_result = cursor();
    } else if (key == MC_KEY_SELECT) {
        m_result = cursor() == 0 ? MSGBOX_RESULT_YES : MSGBOX_RESULT_NO;
    }
}

void CScPopUpMgr::keyNotice(int key) {
    const int shown = cursor();
    if (dismisses(key)) {
        m_result = MSGBOX_NOTICE_READ;
    } else if (isUpOrDown(key)) {
        m_scroll.KeyPressed(key);
    } else if (isSideways(key)) {
        m_choices.KeyPressed(key);
    }
    // showNotice runs only when the tab has changed, so scrolling doesn't load the same notice
    // again.
    if (cursor() != shown) {
        showNotice(cursor());
    }
    CScProtocol::instance().m_help.scrollTo(m_scroll.m_row);
}

void CScPopUpMgr::keySkillList(int key) {
    if (isSideways(key)) {
        moveCursor(key);
    } else if (key == MC_KEY_BACK) {
        m_result = MSGBOX_RESULT_BACK;
    } else if (key == MC_KEY_SELECT && m_kind == MSGBOX_ACE_SKILL) {
        trainSkill();
    } else if (key == MC_KEY_SELECT) {
        equipSkill(cursor());
    }
}

void CScPopUpMgr::trainSkill() {
    MyLeaguePlayer& player = CScSaveMgr::instance().m_myLeague.player;
    if (player.AceSkillCanLearn(cursor())) {
        player.AceSkillTrainning(cursor());
        // The number of the skill is the answer and ends the box, whereas a refusal leaves it open
        // under the message.
        m_result = cursor();
    } else {
        explainRefusal(player.superShotRefusal);
    }
}

void CScPopUpMgr::keyPlayerUpgrade(int key) {
    Tag_Sea_PlayerUp& order = CScProtocol::instance().m_playerUp;
    const int row = cursor();
    // The row after the last ability is the upgrade button, and it must not be used as an index
    // into the increments.
    const bool onAbility = row < Tag_Sea_PlayerUp::kAbilityCount;
    if (key == MC_KEY_BACK) {
        m_result = MSGBOX_RESULT_BACK;
    } else if (isUpOrDown(key)) {
        moveCursor(key);
    } else if (isSideways(key) && onAbility) {
        order.increments[row] = steppedIncrement(order.increments[row], order.current[row], key);
    } else if (key == MC_KEY_SELECT && onAbility) {
        // Moves on to the next row; from the last ability that is the upgrade button.
        m_choices.moveToItem(row + 1);
    } else if (key == MC_KEY_SELECT && order.GetPrice() == 0) {
        // With nothing ordered, select on the button simply closes the box.
        m_result = MSGBOX_RESULT_CLOSED;
    } else if (key == MC_KEY_SELECT) {
        buyUpgrade();
    }
    // buyUpgrade may have emptied the order that this reference points to, so the row is written
    // again after it.
    order.selectedRow = cursor();
}

void CScPopUpMgr::NET_WORK_STAT_EVENT() {
    const int result = waitResultOf(CScProtocol::instance().m_online);
    if (result != MSGBOX_RESULT_NONE) {
        m_result = result;
        // Sets the tick for menus once the wait has ended; until then the interval is left alone.
        CSStartUp::instance().m_interval = kMenuTickMs;
    }
}
