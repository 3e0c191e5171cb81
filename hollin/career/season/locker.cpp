// The season's hub: its buttons, the matchday's one action, and the notices of changes.

#include "hollin/career/hub/hub_rules.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/career/season/season_layout.h"
#include "hollin/career/season/season_menu.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

using namespace MenuState;
using Toolkit = CScMenuUtility;

constexpr int kSubListSizes[] = {4, 4, 0, 5};
constexpr int kCloseFrames = 2;
constexpr int kSettleFrames = 2;
/// The frames in which an opening sub-list slides from its button to its place.
constexpr int kSlideFrames = 6;
constexpr int kNeutralTeamwork = 100;
constexpr int kGoalColumn = 0;

struct ActionNeeds {
    int fame;
    int cost;  ///< Thousands.
    int cheaperWith;
    int cheaperCost;
};

constexpr ActionNeeds kTrainingNeeds[] = {{0, 0, kEmptySlot, 0},
                                          {300, 0, kEmptySlot, 0},
                                          {500, 0, kEmptySlot, 0},
                                          {1000, 0, kEmptySlot, 0}};
constexpr ActionNeeds kActivityNeeds[] = {{0, 2, ITEM_FIRST_TEAM_ACTIVITY_AID, 1},
                                          {300, 0, kEmptySlot, 0},
                                          {500, 4, kEmptySlot, 4},
                                          {1000, 5, ITEM_FIRST_TEAM_ACTIVITY_AID + 3, 2},
                                          {0, 4, ITEM_TEAM_INSURANCE, 2}};

const ActionScene kTrainingScenes[] = {
    {3, ActionScene::kNoStrip, 0, RES_PZX_MYL_TRAINING, 9},
    {8, 9, 5, RES_PZX_MYL_TRAINING, 0},
    {8, 9, 5, RES_PZX_MYL_TRAINING, 10},
    {10, 11, 4, RES_PZX_MYL_TRAINING, 11},
};
const ActionScene kActivityScenes[] = {
    {2, ActionScene::kNoStrip, 0, RES_PZX_MYL_EVENT_CHAR, 26},
    {ActionScene::kStadium, ActionScene::kNoStrip, 0, RES_PZX_MYL_EVENT_CHAR, 20},
    {1, ActionScene::kNoStrip, 0, RES_PZX_MYL_EVENT_CHAR, 25},
    {13, ActionScene::kNoStrip, 0, RES_PZX_MYL_EVENT_CHAR, 23},
    {0, ActionScene::kNoStrip, 0, RES_PZX_MYL_EVENT_CHAR, 24},
};

struct Range {
    int lowest = 0;
    int highest = 0;

    int draw() const { return Toolkit::GenerateRandomValue(lowest, highest); }
};

/// What an activity gives, and what its own item adds.
struct ActivityResult {
    Range teamwork;
    Range morale;
    Range fame;
    int money;
    TeamResult bonus;
};

const ActivityResult kActivityResults[] = {
    {{}, {10, 15}, {}, -2, {0, 0, 1, 0, {}}},
    {{}, {-17, -13}, {2, 4}, 1, {0, 0, 0, 5, {}}},
    {{}, {18, 22}, {1, 3}, -4, {0, 5, 0, 0, {}}},
    {{1, 5}, {9, 11}, {2, 4}, -5, {0, 0, 3, 0, {}}},
};

SeasonBlock& season() {
    return CScSaveMgr::instance().m_season;
}

SeasonDirector& director() {
    return season().director;
}

void save() {
    CScSaveMgr::instance().SaveSeason();
}

void refuse(const char* text) {
    firstBox().show(Purpose::ACTION_REFUSED, MSGBOX_OK, text);
}

const char* fameRefusal(int fame) {
    return fame >= 1000  ? "!CNot enough fame.!C!N<Over 1000 is required>"
           : fame >= 500 ? "!CNot enough fame.!C!N<Over 500 is required>"
                         : "!CNot enough fame.!C!N<Over 300 is required>";
}

int moraleBand(int morale) {
    return morale > 70 ? 0 : morale > 40 ? 1 : morale > 20 ? 2 : 3;
}

int costOf(const ActionNeeds& needs) {
    return director().items.holds(needs.cheaperWith) ? needs.cheaperCost : needs.cost;
}

int subListSize(int button) {
    return static_cast<size_t>(button) < std::size(kSubListSizes) ? kSubListSizes[button] : 0;
}

void startScene(const ActionScene& scene) {
    SeasonHub& hub = seasonHub();
    hub.scene = scene;
    hub.sceneCounter = 0;
}

void trainingResult(int kind) {
    SeasonDirector& club = director();
    TeamResult& shown = CScProtocol::instance().m_results.team;
    shown = {};
    shown.teamwork = club.GetTranningTeamWork(kind);
    shown.morale = club.GetTranningFighting(kind);
    club.teamwork += shown.teamwork;
    club.morale += shown.morale;
    for (const int aid : {ITEM_TRAINING_TEAMWORK_AID, ITEM_TRAINING_MORALE_AID}) {
        if (club.items.holds(aid)) {
            shown.captions.add(aid);
        }
    }
    club.actionAvailable = 0;
    save();
    firstBox().show(Purpose::TEAM_TRAINING_RESULT, MSGBOX_TEAM_RESULT);
}

void activityResult(int kind) {
    SeasonDirector& club = director();
    const ActivityResult& rule = kActivityResults[kind];
    TeamResult& shown = CScProtocol::instance().m_results.team;
    shown = {};
    shown.teamwork = rule.teamwork.draw();
    shown.morale = rule.morale.draw();
    shown.fame = rule.fame.draw();
    shown.money = rule.money;
    const int aid = ITEM_FIRST_TEAM_ACTIVITY_AID + kind;
    if (club.items.holds(aid)) {
        shown.captions.add(aid);
        shown.teamwork += rule.bonus.teamwork;
        shown.morale += rule.bonus.morale;
        shown.fame += rule.bonus.fame;
        shown.money += rule.bonus.money;
    }
    club.actionAvailable = 0;
    club.money += shown.money;
    club.fame += shown.fame;
    club.morale += shown.morale;
    club.teamwork += shown.teamwork;
    save();
    firstBox().show(Purpose::TEAM_ACTIVITY_RESULT, MSGBOX_TEAM_EVENT_RESULT);
}

void hospitalResult() {
    constexpr int kVisit = 4;
    constexpr int kInsured = 2;
    SeasonDirector& club = director();
    const int treated = club.GoHosipital();
    club.actionAvailable = 0;
    club.money -= kVisit;
    if (club.items.holds(ITEM_TEAM_INSURANCE)) {
        club.money += kInsured;
    }
    save();
    firstBox().show(Purpose::TEAM_ACTIVITY_RESULT, MSGBOX_OK,
                    CScMenuSeason::MAKE_HOSPITAL_WORD(treated).c_str());
}

/// What may follow an action, by the sub-button that chose it.
void rollAilment(int purpose, int sub) {
    const int morale = director().morale;
    int chance = moraleRisk(morale) + actionRisk(sub);
    chance = isCarefree(morale) ? 0 : chance + director().year;
    Ailments& ailments = season().ailments;
    const char* notice = purpose == Purpose::TEAM_TRAINING_RESULT ? rollInjury(ailments, chance)
                                                                  : rollIllness(ailments, chance);
    if (notice != nullptr) {
        secondBox().show(Purpose::TEAM_AILMENT_NOTICE, MSGBOX_OK, notice);
    }
}

}  // namespace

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

void prepareSquadLineUp() {
    PreMatchArea& choices = CScProtocol::instance().m_preMatch;
    const SeasonBlock& block = season();
    choices.team.user = static_cast<int8_t>(block.team);
    for (int entry = 0; entry < kTeamSquadEntries; ++entry) {
        choices.condition.user[entry] = block.conditions[entry];
        choices.lineUp.user[entry] = block.squad[entry].id;
    }
    choices.lineUp.user[kAceSlot] = kNoPlayerId;
    FormationDigits digits{};
    for (int digit = 0; digit < static_cast<int>(digits.size()); ++digit) {
        digits[digit] = menuValue(RES_XLS_TEAM, TEAM_COLUMN_FORMATION + digit, block.team);
    }
    choices.formation.user = digits;
    choices.formationIndex.user =
        static_cast<int16_t>(formationIndexOf(digits, choices.formationIndex.user));
    choices.strategy.user = kBalancedStrategy;
}

void CScMenuSeason::INIT_HANDLE_SEA_LOCKER() {
    SeasonHub& hub = seasonHub();
    SeasonDirector& club = director();
    m_mainGrid.MountKey(LOCKER_BUTTON_COUNT, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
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
        const std::string goal = std::string("!C<This season's goal>!N") +
                                 menuText(RES_XLS_SEASON_SUBJECT, kGoalColumn, club.year - 1);
        firstBox().show(Purpose::SEASON_GOAL, MSGBOX_OK, goal.c_str());
        season().goalNoticeDue = 0;
        save();
    }
    hub.mainCursor = m_mainGrid.m_col;
    openModeScreen(SEA_LOCKER);
}

void CScMenuSeason::EVENT_HANDLE_SEA_LOCKER() {
    takeLockerInput();
    seasonHub().mainCursor = m_mainGrid.m_col;
}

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

bool CScMenuSeason::lockerWaits() {
    SeasonHub::ButtonAnimation& animation = seasonHub().buttons;
    if (!animation.running) {
        return false;
    }
    ++animation.counter;
    const int frames =
        animation.target == SeasonHub::kNoTarget ? kCloseFrames : kSlideFrames + kSettleFrames;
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

void CScMenuSeason::finishAction(int purpose) {
    SeasonHub& hub = seasonHub();
    hub.sceneRunning = false;
    director().actionAvailable = 0;
    hub.subListOpen = false;
    m_mainGrid.moveToItem(0);
    const bool hospital = hub.lastMain == BUTTON_ACTIVITIES && hub.lastSub == kHospital;
    if (!hospital) {
        rollAilment(purpose, hub.lastSub);
    }
    save();
    SetLockerButtonAni(SeasonHub::kNoTarget);
}

bool CScMenuSeason::tellMoraleChange() {
    const int morale = director().morale;
    if (morale == m_lastMorale) {
        return false;
    }
    const int oldBand = moraleBand(m_lastMorale);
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
    const int teamwork = club.effectiveTeamwork();
    if (teamwork == m_lastTeamwork) {
        return false;
    }
    const int before = club.LowUpTeamWork(m_lastTeamwork);
    const int now = club.LowUpTeamWork(teamwork);
    m_lastTeamwork = teamwork;
    if (before == now || now == kNeutralTeamwork) {
        return false;
    }
    if (now < kNeutralTeamwork) {
        firstBox().show(Purpose::TEAM_ABILITY_WARNING, MSGBOX_OK,
                        "!CTeamwork has reduced abilities by %d%.", kNeutralTeamwork - now);
    } else {
        firstBox().show(Purpose::TEAM_ABILITY_WARNING, MSGBOX_OK,
                        "!CTeamwork has increased abilities by %d%.", now - kNeutralTeamwork);
    }
    return true;
}

void CScMenuSeason::runScene() {
    SeasonHub& hub = seasonHub();
    ++hub.sceneCounter;
    if (m_key != 0 && hub.sceneCounter < kSceneFrames) {
        hub.sceneCounter = kSceneFrames;
    }
    if (hub.sceneCounter < kSceneFrames) {
        return;
    }
    if (hub.lastMain == BUTTON_TRAINING) {
        trainingResult(hub.lastSub);
    } else if (hub.lastSub == kHospital) {
        hospitalResult();
    } else {
        activityResult(hub.lastSub);
    }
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

void CScMenuSeason::chooseTeamScreen(int sub) {
    constexpr int kScreens[] = {SEA_TEAMINFO, MYENTRY_CHANGE, SEA_TEAMRECORD, SEA_TEAMPLAYERRECORD};
    if (sub == 1) {
        Tag_Sea_PlayerUp& upgrade = CScProtocol::instance().m_playerUp;
        upgrade = {};
        upgrade.upgradeMode = true;
        prepareSquadLineUp();
    }
    CScProtocol::instance().goForward(kScreens[sub]);
    CScCommonUI::instance().m_nKey = 0;
}

void CScMenuSeason::chooseTraining(int kind) {
    const SeasonDirector& club = director();
    if (club.morale <= 0) {
        return refuse("!CNot enough morale for training.!C");
    }
    if (club.fame < kTrainingNeeds[kind].fame) {
        return refuse(fameRefusal(kTrainingNeeds[kind].fame));
    }
    startScene(kTrainingScenes[kind]);
    seasonHub().sceneRunning = true;
}

void CScMenuSeason::chooseActivity(int kind) {
    constexpr int kPlainActivity = 0;
    constexpr int kPaidActivity = 1;
    constexpr int kOuting = 2;
    const SeasonDirector& club = director();
    const ActionNeeds& needs = kActivityNeeds[kind];
    if (club.morale <= 0 && kind != kPlainActivity) {
        return refuse("!CNot enough morale to perform event.");
    }
    if (club.fame < needs.fame) {
        return refuse(fameRefusal(needs.fame));
    }
    startScene(kActivityScenes[kind]);
    if (kind == kPaidActivity) {
        seasonHub().sceneRunning = true;
        return;
    }
    if (kind == kOuting && club.money < needs.cost) {
        return refuse("!CNot enough money.");
    }
    if (kind == kHospital && !season().ailments.any()) {
        return refuse("!CNo injury or illness exists.");
    }
    const int cost = costOf(needs);
    if (cost > club.money) {
        return refuse("!CNot enough money.");
    }
    firstBox().show(Purpose::COST_QUESTION, MSGBOX_YESNO,
                    "!C%dK will be consumed.!C!NWould you like to perform the event?", cost);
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

void CScMenuSeason::openSubList(int button) {
    SeasonHub& hub = seasonHub();
    SetLockerButtonAni(button);
    hub.subListOpen = true;
    hub.firstSub = 0;
    m_secondGrid.MountKey(subListSize(button), 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
}

std::string CScMenuSeason::MAKE_HOSPITAL_WORD(int treated) {
    constexpr int kInsuredCost = -2;
    constexpr int kCost = -4;
    const bool insured = director().items.holds(ITEM_TEAM_INSURANCE);
    std::string money = "!N!CMoney : %dK";
    money.replace(money.find("%d"), 2, std::to_string(insured ? kInsuredCost : kCost));
    return treatmentLines(season().ailments, treated, "Injury has been cured.") + money +
           (insured ? "!C!N!N<Insurance> Money : +2" : "");
}
