// The matchday's one action in the season's hub: a training, an activity or a visit to the
// hospital, each with its scene, its result and the ailment that may follow it.

#include "hollin/career/events/event_layout.h"
#include "hollin/career/hub/hub_rules.h"
#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/career/season/season_menu.h"
#include "hollin/career/season/stored_season.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

using Toolkit = CScMenuUtility;

using SeasonSave::director;
using SeasonSave::save;
using SeasonSave::season;

// Decides whether a chosen training or activity may be done, plays its scene, then applies and
// saves the outcome. chooseTraining and chooseActivity test morale, fame and money against the
// tables here and stage a scene in the shared SeasonHub. runScene counts its frames and hands over
// to one of three result functions, picked by the hub's lastMain and lastSub. Those spend the
// matchday's action, change the SeasonDirector and open a box. finishAction then returns the hub
// to its main buttons and, except after the hospital, rolls for an ailment.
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
// The costs must agree with what is really taken: 2, 4 and 5 here match the -2, -4 and -5 in
// kActivityResults, and the last row's 4 and 2 match the sums in hospitalResult. Rows with
// kEmptySlot repeat their cost as cheaperCost, so costOf gives the same sum whatever holds answers
// for that slot.
constexpr ActionNeeds kActivityNeeds[] = {{0, 2, ITEM_FIRST_TEAM_ACTIVITY_AID, 1},
                                          {300, 0, kEmptySlot, 0},
                                          {500, 4, kEmptySlot, 4},
                                          {1000, 5, ITEM_FIRST_TEAM_ACTIVITY_AID + 3, 2},
                                          {0, 4, ITEM_TEAM_INSURANCE, 2}};

using namespace EventArt;
using namespace MyLeagueArt;

const ActionScene kTrainingScenes[] = {
    {BACKDROP_TRAINING_GROUND, ActionScene::kNoStrip, 0, RES_PZX_MYL_TRAINING,
     TRAINING_TEAM_PASSING},
    {BACKDROP_TRACK, STRIP_FENCE, 5, RES_PZX_MYL_TRAINING, TRAINING_SPRINT},
    {BACKDROP_TRACK, STRIP_FENCE, 5, RES_PZX_MYL_TRAINING, TRAINING_TEAM_RUN},
    {BACKDROP_HILLS, STRIP_TREES, 4, RES_PZX_MYL_TRAINING, TRAINING_TEAM_DRILL},
};
const ActionScene kActivityScenes[] = {
    {BACKDROP_RESTAURANT, ActionScene::kNoStrip, 0, RES_PZX_MYL_EVENT_CHAR, ACTIVITY_DINNER},
    {BACKDROP_STADIUM, ActionScene::kNoStrip, 0, RES_PZX_MYL_EVENT_CHAR, ACTIVITY_FANS},
    {BACKDROP_LOUNGE, ActionScene::kNoStrip, 0, RES_PZX_MYL_EVENT_CHAR, ACTIVITY_PARTY},
    {BACKDROP_OFFICE, ActionScene::kNoStrip, 0, RES_PZX_MYL_EVENT_CHAR, ACTIVITY_INTERVIEW},
    {BACKDROP_HOSPITAL, ActionScene::kNoStrip, 0, RES_PZX_MYL_EVENT_CHAR, ACTIVITY_HOSPITAL},
};

/// What an activity gives, and what its own item adds.
struct ActivityResult {
    EffectRange teamwork;
    EffectRange morale;
    EffectRange fame;
    int money;
    TeamResult bonus;
};

// Indexed by activity kind, with four rows for five activities, because the hospital goes through
// hospitalResult and must not reach this table.
const ActivityResult kActivityResults[] = {
    {{}, {10, 15}, {}, -2, {0, 0, 1, 0, {}}},
    {{}, {-17, -13}, {2, 4}, 1, {0, 0, 0, 5, {}}},
    {{}, {18, 22}, {1, 3}, -4, {0, 5, 0, 0, {}}},
    {{1, 5}, {9, 11}, {2, 4}, -5, {0, 0, 3, 0, {}}},
};

void refuse(const char* text) {
    firstBox().show(Purpose::ACTION_REFUSED, MSGBOX_OK, text);
}

const char* fameRefusal(int fame) {
    return fame >= 1000  ? "!CNot enough fame.!C!N<Over 1000 is required>"
           : fame >= 500 ? "!CNot enough fame.!C!N<Over 500 is required>"
                         : "!CNot enough fame.!C!N<Over 300 is required>";
}

int costOf(const ActionNeeds& needs) {
    return director().items.holds(needs.cheaperWith) ? needs.cheaperCost : needs.cost;
}

// Stages the picture and rewinds the counter but leaves sceneRunning alone. Until a caller sets
// that flag, the hub goes on drawing the office.
void startScene(const ActionScene& scene) {
    SeasonHub& hub = seasonHub();
    hub.scene = scene;
    hub.sceneCounter = 0;
}

void trainingResult(int kind) {
    SeasonDirector& club = director();
    TeamResult& shown = CScProtocol::instance().m_results.team;
    // This record is shared with the activities and the judgement after a match, and captions are
    // added one by one, so the previous result has to be wiped first.
    shown = {};
    shown.teamwork = club.GetTranningTeamWork(kind);
    shown.morale = club.GetTranningFighting(kind);
    club.teamwork += shown.teamwork;
    club.morale += shown.morale;
    // The two items only add their captions here; the amounts stay as the two calls above returned
    // them.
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
    shown.teamwork = rule.teamwork.roll();
    shown.morale = rule.morale.roll();
    shown.fame = rule.fame.roll();
    shown.money = rule.money;
    // The items' ids run in the same order as the activities, so kind 3 looks for
    // ITEM_FIRST_TEAM_ACTIVITY_AID + 3, the item that also lowers its cost in kActivityNeeds.
    const int aid = ITEM_FIRST_TEAM_ACTIVITY_AID + kind;
    if (club.items.holds(aid)) {
        shown.captions.add(aid);
        // The bonus goes into the shown figures before the director is changed, so the stored
        // totals move by exactly what the result holds.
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
    // Treatment comes before the text is made, because MAKE_HOSPITAL_WORD needs the value returned
    // here.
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
    // The year is added only for a manager who is not carefree. A base risk of 10 in year 3 gives
    // 13, while a carefree morale gives 0 in whatever year.
    chance = isCarefree(morale) ? 0 : chance + director().year;
    Ailments& ailments = season().ailments;
    const char* notice = purpose == Purpose::TEAM_TRAINING_RESULT ? rollInjury(ailments, chance)
                                                                  : rollIllness(ailments, chance);
    if (notice != nullptr) {
        secondBox().show(Purpose::TEAM_AILMENT_NOTICE, MSGBOX_OK, notice);
    }
}

}  // namespace

void CScMenuSeason::finishAction(int purpose) {
    SeasonHub& hub = seasonHub();
    hub.sceneRunning = false;
    director().actionAvailable = 0;
    hub.subListOpen = false;
    m_mainGrid.moveToItem(0);
    // lastMain has to be tested too, since lastSub is only a position within the list of its main
    // button.
    const bool hospital = hub.lastMain == BUTTON_ACTIVITIES && hub.lastSub == kHospital;
    if (!hospital) {
        rollAilment(purpose, hub.lastSub);
    }
    // Saved after the roll, so that a new injury or illness is stored along with the spent action.
    save();
    SetLockerButtonAni(SeasonHub::kNoTarget);
}

void CScMenuSeason::runScene() {
    SeasonHub& hub = seasonHub();
    ++hub.sceneCounter;
    // A key cuts the scene short by jumping to the last frame; the test below then fails and the
    // result follows in this same call.
    if (m_key != MC_KEY_NONE && hub.sceneCounter < kSceneFrames) {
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
    // The first activity stays open at zero morale. It raises morale by 10 to 15, which gives a
    // way back up when training and the other activities are refused.
    if (club.morale <= 0 && kind != kPlainActivity) {
        return refuse("!CNot enough morale to perform event.");
    }
    if (club.fame < needs.fame) {
        return refuse(fameRefusal(needs.fame));
    }
    startScene(kActivityScenes[kind]);
    // This activity costs nothing and brings money in, so it starts at once without the question
    // about its cost.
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
    // Having exactly the cost is enough: with its item, kind 3 costs 2 instead of 5, and a club
    // with 2 may go on.
    if (cost > club.money) {
        return refuse("!CNot enough money.");
    }
    // Nothing is paid and no scene runs yet. The money is taken in activityResult or
    // hospitalResult, once the scene has ended.
    firstBox().show(Purpose::COST_QUESTION, MSGBOX_YESNO,
                    "!C%dK will be consumed.!C!NWould you like to perform the event?", cost);
}

std::string CScMenuSeason::MAKE_HOSPITAL_WORD(int treated) {
    constexpr int kInsuredCost = -2;
    constexpr int kCost = -4;
    const bool insured = director().items.holds(ITEM_TEAM_INSURANCE);
    std::string money = "!N!CMoney : %dK";
    // The number is put in here, so the finished text needs no argument when it is shown. An
    // insured visit reads -2K, the net of 4 paid and 2 returned, and the line about the insurance
    // explains the difference.
    money.replace(money.find("%d"), 2, std::to_string(insured ? kInsuredCost : kCost));
    return treatmentLines(season().ailments, treated, "Injury has been cured.") + money +
           (insured ? "!C!N!N<Insurance> Money : +2" : "");
}
