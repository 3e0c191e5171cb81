// What the hub's trainings and activities change, and what the player earns between them.

#include "hollin/career/hub/hub_rules.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/required_table.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/random.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

using Toolkit = CScMenuUtility;

// Applies the training or activity chosen in the hub to the stored player, and awards nicknames
// and skills. TrainningSetting and EventSetting take the choice from m_hub, roll its effects,
// change the career, mark the action as used, save and open a box; the figures for the box go
// through the results shared in CScProtocol. NickNameMaker and SkillGetter compare the career with
// its conditions, award at most one thing a call, and return 1 if they opened a box, otherwise 0.
constexpr int kNicknameConditions = 3;
// Columns 0 to 8 hold the conditions, three columns for each, so raising kNicknameConditions would
// make the loop read these columns as a condition.
constexpr int kNicknameColumn = 9;
constexpr int kNicknameWordsColumn = 10;
constexpr int kNicknameBonusColumn = 11;
constexpr int kSkillNameColumn = 0;
constexpr int kSkillEffectColumn = 1;

using MyLeagueSave::career;

/// What an activity changes, and what its aid adds to that.
struct Activity {
    EffectRange popularity;
    EffectRange morale;
    int money;
    int aidPopularity;
    int aidMorale;
    int aidMoney;
};

// Indexed by activity; the hospital visit is handled before the table is read. In the first row a
// popularity roll of 3 becomes 6 with the aid, while morale and money get nothing from it.
constexpr Activity kActivities[] = {
    {{2, 4}, {-10, -5}, 0, 3, 0, 0},     {{-3, -2}, {10, 13}, 0, 0, 5, 0},
    {{3, 4}, {-2, -1}, -2, 0, 0, 1},     {{8, 10}, {-25, -20}, 3, 2, 0, 2},
    {{12, 15}, {-20, -15}, 0, 2, 10, 0},
};

/// Takes the first free slot, or the first one when all are taken.
void storeSkill(SlotList<kSkillsOfEachSign>& slots, int skill) {
    if (!slots.add(skill)) {
        // The skill in slot 0 is lost and the others stay, so further awards to a full list
        // replace slot 0 again.
        slots[0] = skill;
    }
}

// Each condition is a subject, a comparator and a value in neighbouring columns, and all those
// present must hold. Condition 1, for example, is read from columns 3, 4 and 5.
bool nicknameEarned(const TZXLLoader& table, int row) {
    bool checked = false;
    for (int condition = 0; condition < kNicknameConditions; ++condition) {
        const int subject = table.GetVal(3 * condition, row);
        // A subject below 1 ends the list, so conditions must be filled from the left; any after a
        // gap are ignored.
        if (subject < 1) {
            break;
        }
        checked = true;
        const int comparator = table.GetVal(3 * condition + 1, row);
        const int value = table.GetVal(3 * condition + 2, row);
        if (CScMenuMyLeague::Checker(career().player.GetValue(subject), comparator, value) == 0) {
            return false;
        }
    }
    // Still false if the row has no condition at all, which keeps an empty row from awarding its
    // nickname.
    return checked;
}

/// One of four bonuses, as a line of the announcement.
std::string payNicknameBonus(MyLeaguePlayer& player) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    std::string line = "!C!NAcquired additional bonus!!C!N";
    const int bonus = Random(4);
    int amount = 0;
    if (bonus == 0) {
        amount = Toolkit::GenerateRandomValue(5, 20);
        player.popularity += amount;
        line += "Popularity : +";
    } else if (bonus == 1) {
        amount = Toolkit::GenerateRandomValue(10, 30);
        player.morale += amount;
        line += "Morale : +";
    } else if (bonus == 2) {
        amount = Toolkit::GenerateRandomValue(1, 5);
        player.money += amount;
        line += "Money : +";
    } else {
        // Paid in hundreds: a draw of 3 gives 300 points.
        amount = 100 * Toolkit::GenerateRandomValue(1, 8);
        saves.m_option.gPoints += amount;
        line += "G Point : +";
    }
    // G points belong to the options and the other three bonuses to the career, so only the store
    // that changed is written.
    if (bonus == 3) {
        saves.SaveOption();
    } else {
        saves.SaveMyLeague();
    }
    return line + std::to_string(amount);
}

}  // namespace

// Gives 1 or 0. An unknown comparator gives 0, so a nickname row that uses one can't be earned.
int CScMenuMyLeague::Checker(int value, int comparator, int target) {
    switch (comparator) {
        case COMPARE_EQUAL:
            return value == target;
        case COMPARE_GREATER:
            return value > target;
        case COMPARE_LESS:
            return value < target;
        case COMPARE_AT_LEAST:
            return value >= target;
        case COMPARE_AT_MOST:
            return value <= target;
        default:
            return 0;
    }
}

// An ordinary training raises one ability, costs morale and shows its figures from the shared
// result. The super shot instead charges G points and morale, and reports how many times are left;
// it reads that count from m_hub without changing it.
void CScMenuMyLeague::TrainningSetting() {
    MyLeaguePlayer& player = career().player;
    CScSaveMgr& saves = CScSaveMgr::instance();
    AbilityResult& result = CScProtocol::instance().m_results.training;
    ++player.trainingsThisYear;
    // The result outlives the call, so the last training's captions and gains must be cleared
    // before new ones are added.
    result = {};
    const int training = m_hub.sub;
    if (training != TRAIN_SUPER_SHOT) {
        int gain = Toolkit::GenerateRandomValue(5, 8);
        result.morale = Toolkit::GenerateRandomValue(-6, -3);
        // The equipment items must follow each other in the order of the trainings, since the item
        // is found by adding the training's index.
        const int equipment = ITEM_FIRST_TRAINING_EQUIPMENT + training;
        if (player.trainingEquipment.holds(equipment)) {
            result.captions.add(equipment);
            gain += 2;
        }
        result.abilities[training] = gain;
        player.actionAvailable = 0;
        // The result is in the table's column order and the player's abilities in another, so the
        // mapping is needed. Just the trained column was given a gain.
        for (int column = 0; column < 4; ++column) {
            player.abilities[kAbilitiesInTableOrder[column]] += result.abilities[column];
        }
        player.morale += result.morale;
        saves.SaveMyLeague();
        firstBox().show(Purpose::TRAINING_RESULT, MSGBOX_TRAINING_RESULT);
        return;
    }
    const int skill = m_hub.superShot;
    if (m_hub.superShotRemaining < 1) {
        firstBox().show(Purpose::TRAINING_RESULT, MSGBOX_OK,
                        "!CYou have acquired a skill!!C!NCheck your player info.");
    } else {
        firstBox().show(Purpose::TRAINING_RESULT, MSGBOX_OK,
                        "!C%d times left, until a skill is acquired.", m_hub.superShotRemaining);
    }
    saves.m_option.gPoints -= menuValue(RES_XLS_SPECIAL_SKILL, SUPER_SHOT_COLUMN_G_COST, skill);
    player.morale -= Toolkit::GenerateRandomValue(
        menuValue(RES_XLS_SPECIAL_SKILL, SUPER_SHOT_COLUMN_LEAST_MORALE_COST, skill),
        menuValue(RES_XLS_SPECIAL_SKILL, SUPER_SHOT_COLUMN_GREATEST_MORALE_COST, skill));
    player.actionAvailable = 0;
    // Both saves are needed: morale and the used action are in the career, the G points in the
    // options.
    saves.SaveMyLeague();
    saves.SaveOption();
}

// Rolls the activity's effects, adds the aid's bonus if the player owns it, and applies the sums.
// The hospital visit takes its own path, with a fixed fee and no roll.
void CScMenuMyLeague::EventSetting() {
    MyLeaguePlayer& player = career().player;
    EventResult& result = CScProtocol::instance().m_results.event;
    ++player.activitiesThisYear;
    result = {};
    const int activity = m_hub.sub;
    if (activity == ACTIVITY_HOSPITAL_VISIT) {
        constexpr int kFee = 3;
        const int cured = player.GoHosipital();
        player.actionAvailable = 0;
        result.money = -kFee;
        player.money -= kFee;
        CScSaveMgr::instance().SaveMyLeague();
        // Built after the treatment, because it needs the number cured and reads the player's
        // ailments as the visit left them.
        const std::string text = MAKE_HOSPITAL_WORD(cured);
        firstBox().show(Purpose::ACTIVITY_RESULT, MSGBOX_OK, text.c_str());
        return;
    }
    const Activity& rules = kActivities[activity];
    result.popularity = rules.popularity.roll();
    result.morale = rules.morale.roll();
    result.money = rules.money;
    // As with training equipment, the aids must be numbered in the order of the activities.
    const int aid = ITEM_FIRST_ACTIVITY_AID + activity;
    if (player.permanentItems.holds(aid)) {
        result.captions.add(aid);
        result.popularity += rules.aidPopularity;
        result.morale += rules.aidMorale;
        result.money += rules.aidMoney;
    }
    player.actionAvailable = 0;
    player.morale += result.morale;
    player.popularity += result.popularity;
    player.money += result.money;
    CScSaveMgr::instance().SaveMyLeague();
    firstBox().show(Purpose::ACTIVITY_RESULT, MSGBOX_EVENT_RESULT);
}

std::string CScMenuMyLeague::MAKE_HOSPITAL_WORD(int cured) {
    const MyLeaguePlayer& player = career().player;
    std::string text = treatmentLines(player.ailments, cured, "Recovered from injury.");
    // The fee is written out here, so it must be changed together with kFee in EventSetting.
    text += "!N!CMoney : -3K";
    if (player.permanentItems.holds(ITEM_PLAYER_INSURANCE)) {
        text += "!C!N!N<Insurance> Number of cure : +1";
    }
    return text;
}

// Awards the first row that is not yet earned and whose conditions hold, then returns; other rows
// that qualify wait for a later call.
int CScMenuMyLeague::NickNameMaker() {
    MyLeagueBlock& block = career();
    MyLeaguePlayer& player = block.player;
    const TZXLLoader& table = requiredTable(RES_XLS_NICK_CONDITION);
    // The table may have more rows than the player has flags, or fewer; the smaller count keeps
    // both lookups in range.
    const int rows = std::min<int>(table.GetY(), player.nicknamesEarned.size());
    for (int row = 0; row < rows; ++row) {
        if (player.nicknamesEarned[row] != 0 || !nicknameEarned(table, row)) {
            continue;
        }
        // Set before the bonus is paid, since paying it may already save the career.
        player.nicknamesEarned[row] = 1;
        const std::string nickname = menuText(RES_XLS_NICK_CONDITION, kNicknameColumn, row);
        std::string text = std::string("!CYou acquired a nickname.!C!N") +
                           menuText(RES_XLS_NICK_CONDITION, kNicknameWordsColumn, row) +
                           "!C!N[!cff0000" + nickname + "!c000000]";
        if (Random(100) < table.GetVal(kNicknameBonusColumn, row)) {
            text += payNicknameBonus(player);
        }
        firstBox().show(Purpose::NICKNAME_EARNED, MSGBOX_OK, text.c_str());
        player.SetNickName(nickname);
        // Needed even after a bonus has saved, because the nickname itself is set only after that.
        CScSaveMgr::instance().SaveMyLeague();
        return 1;
    }
    return 0;
}

// A plus skill goes first; the minus skills are asked only when there is none, so one call never
// awards both.
int CScMenuMyLeague::SkillGetter() {
    MyLeaguePlayer& player = career().player;
    int row = player.GetPlusSkill();
    if (row != kNoSkill) {
        storeSkill(player.plusSkills, row);
    } else if (const int minus = player.GetMinusSkill(); minus != kNoSkill) {
        storeSkill(player.minusSkills, minus);
        // The skill table lists the minus skills after all the plus ones, so the text's row is
        // shifted while the stored number is not.
        row = minus + kSkillsOfEachSign;
    } else {
        return 0;
    }
    CScSaveMgr::instance().SaveMyLeague();
    const std::string text = std::string("!CAcquired skill.!C!N") +
                             menuText(RES_XLS_SKILL_BASE, kSkillNameColumn, row) +
                             "!C!NEffect : [!cff0000" +
                             menuText(RES_XLS_SKILL_BASE, kSkillEffectColumn, row) + "!c000000]";
    firstBox().show(Purpose::SKILL_ACQUIRED, MSGBOX_OK, text.c_str());
    return 1;
}
