// The hub between two matches: its buttons, what each leads to, and the one action of a matchday.

#include "hollin/career/events/event_layout.h"
#include "hollin/career/hub/hub_rules.h"
#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace MenuState;
using namespace EventArt;

constexpr int kSlideEndPasses = 3;
constexpr int kStripSpeed = 4;
constexpr int kSlideFirstSpeed = 15;

using MyLeagueSave::player;

// Training and activities share the single action of a matchday; the other buttons stay open after
// it has been used.
bool actionAllowed(int button) {
    return (button != HUB_TRAINING && button != HUB_ACTIVITIES) || player().actionAvailable != 0;
}

void refuse(const char* reason) {
    firstBox().show(Purpose::ACTION_REFUSED, MSGBOX_OK, reason);
}

/// The screens behind the information and shop buttons, by sub-button.
constexpr int kInformationScreens[] = {MYL_MYINFO, MYL_MYITEMNSKILL, MYL_MYRECORD, MYL_TEAMRECORD};
constexpr int kShopScreens[] = {MYL_SHOP_WEAR, MYL_SHOP_NONVOLATILE, MYL_SHOP_VOLATILE};

struct ActivityScene {
    int backdrop;
    int animation;
};
// Indexed by the activity's sub-button number in chooseActivity, so the rows must keep the order
// of the activities.
constexpr ActivityScene kActivityScenes[] = {
    {BACKDROP_STADIUM, ACTIVITY_FANS},     {BACKDROP_LOUNGE, ACTIVITY_REST},
    {BACKDROP_STADIUM, ACTIVITY_SCHOOL},   {BACKDROP_STUDIO, ACTIVITY_ADVERT},
    {BACKDROP_OFFICE, ACTIVITY_INTERVIEW}, {BACKDROP_HOSPITAL, ACTIVITY_HOSPITAL},
};

}  // namespace

// Sorts morale into bands so that warnOfMorale can tell when a limit is crossed: above 60 is band
// 0, 41 to 60 is 1, 21 to 40 is 2, and 0 to 20 is 3. Negative morale gives -1.
int moraleBand(int morale) {
    if (morale < 0) {
        return -1;
    }
    if (morale > 60) {
        return 0;
    }
    return morale > 40 ? 1 : morale > 20 ? 2 : 3;
}

// Any action in progress is dropped on entry. What happens to the cursor depends on whether the
// player came back from a screen or arrived afresh.
void CScMenuMyLeague::INIT_HANDLE_MYL_LOCKER() {
    m_hub.actionRunning = false;
    m_hub.actionFrames = 0;
    m_hub.scene = {};
    m_hub.superShotRemaining = m_hub.superShot = 0;
    m_mainGrid.MountKey(HUB_BUTTON_COUNT, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    if (CScProtocol::instance().isGoingBack()) {
        // The information and shop screens are opened with the sub-menu left open, so coming back
        // restores the same top button and sub-button.
        if (m_hub.subMenuOpen) {
            m_mainGrid.moveToItem(m_hub.top);
            m_secondGrid.MountKey(nSubButtonCnt[m_hub.top], 1, KEYPAD_DIRECTIONS,
                                  KEYMAP_WRAP_COLUMNS);
            m_secondGrid.moveToItem(m_hub.sub);
            SetLockerButtonAni(m_hub.top);
        } else {
            m_mainGrid.moveToItem(HUB_MATCH);
            SetLockerButtonAni(-1);
        }
    } else {
        LoadPreValue();
        m_hub.subMenuOpen = false;
        SetLockerButtonAni(-1);
    }
    openModeScreen(MYL_LOCKER);
}

// Starts the slide that opens a button's sub-menu, or closes it when given -1. A button starts
// from its own place in the row of top buttons; -1 has no starting place.
void CScMenuMyLeague::SetLockerButtonAni(int button) {
    Hub::Slide& slide = m_hub.slide;
    // Resets the pass count along with the rest, so it has to come before the fields are filled.
    slide = {};
    slide.target = button;
    slide.running = true;
    slide.speed = kSlideFirstSpeed;
    if (button >= 0) {
        slide.rect = MenuLayout(RES_PZX_MYL_MAIN, MyLeagueArt::FRAME_TOP_BUTTONS).box(button);
    }
    // Nothing can be touched while the buttons move.
    CBBGTouchMgr::instance().ClearAllTouchRect();
}

// Answers whether the slide still holds up input. Once the button has reached the title's place,
// or at once for a closing slide, it counts three passes. The third still answers true, so a
// closing slide swallows three input steps and the fourth is handled.
bool CScMenuMyLeague::countSlide() {
    Hub::Slide& slide = m_hub.slide;
    if (!slide.running) {
        return false;
    }
    const TGXRECT title =
        MenuLayout(RES_PZX_MYL_MAIN, MyLeagueArt::FRAME_SUB_BUTTONS).box(MyLeagueArt::SUB_TITLE);
    if (slide.target < 0 || slide.rect.x == title.x) {
        if (++slide.passes >= kSlideEndPasses) {
            slide.running = false;
        }
    }
    return true;
}

// Tries the possible takers of a key in order of precedence, and the first that is busy ends the
// step. The slide comes first, then the boxes, then pending notices, then a running action, and
// last the menus.
void CScMenuMyLeague::EVENT_HANDLE_MYL_LOCKER() {
    if (countSlide()) {
        return;
    }
    // Asked before the first box because ailment notices appear here, raised by the answer to a
    // box that was open in the first.
    if (secondBox().isOpen()) {
        secondBox().feed(CScMenuUtility::KeyMap(m_key));
        return;
    }
    if (firstBox().isOpen()) {
        const int cursor = firstBox().cursor();
        if (const std::optional<BoxAnswer> answer =
                firstBox().feed(CScMenuUtility::KeyMap(m_key))) {
            answerHubBox(answer->purpose, answer->result, cursor);
        }
        return;
    }
    // These are tried one at a time from the left: if one has something to show, those after it
    // wait for a later step.
    if (NickNameMaker() != 0 || SkillGetter() != 0 || warnOfMorale()) {
        return;
    }
    if (m_hub.actionRunning) {
        if (m_hub.actionFrames < kSceneFrames) {
            // Any key jumps to the end of the scene. The result is worked out on the step that
            // reaches kSceneFrames, and since the outer test fails from then on, it happens once
            // for each action. The action still counts as running until endAction, which
            // answerHubBox calls when the result box is closed.
            m_hub.actionFrames = m_key != MC_KEY_NONE ? kSceneFrames : m_hub.actionFrames + 1;
            if (m_hub.actionFrames == kSceneFrames && m_hub.top == HUB_TRAINING) {
                TrainningSetting();
            } else if (m_hub.actionFrames == kSceneFrames) {
                EventJudge();
                EventSetting();
            }
        }
        return;
    }
    if (m_hub.subMenuOpen) {
        return keySubMenu();
    }
    keyTopButtons();
}

// Carries on after a box of the hub has been answered: a closed result ends the action and rolls
// for an ailment, while a chosen super shot or an accepted cost starts one. Other answers change
// nothing, so the sub-menu stays as it was.
void CScMenuMyLeague::answerHubBox(int purpose, int result, int /*cursor*/) {
    MyLeagueBlock& block = MyLeagueSave::career();
    MyLeaguePlayer& me = block.player;
    if (purpose == Purpose::TRAINING_RESULT && result == MSGBOX_RESULT_CLOSED) {
        const bool superShot = m_hub.sub == TRAIN_SUPER_SHOT;
        endAction();
        // With a morale risk of 10, a super shot in year 3 gives 10 + 5 + 1 = 16. A carefree
        // player loses the first two parts but keeps the half year, which leaves 1.
        int chance = moraleRisk(me.morale) + (superShot ? 5 : 0);
        if (isCarefree(me.morale)) {
            chance = 0;
        }
        chance += me.year / 2;
        // A null notice means that nothing happened. Otherwise it goes into the second box.
        if (const char* notice = rollInjury(me.ailments, chance)) {
            secondBox().show(Purpose::AILMENT_NOTICE, MSGBOX_OK, notice);
        }
        CScSaveMgr::instance().SaveMyLeague();
    } else if (purpose == Purpose::ACTIVITY_RESULT && result == MSGBOX_RESULT_CLOSED) {
        const int activity = m_hub.sub;
        endAction();
        // Unlike in training, being carefree removes the whole chance here, the year included.
        const int chance =
            isCarefree(me.morale) ? 0 : moraleRisk(me.morale) + actionRisk(activity) + me.year;
        if (activity != ACTIVITY_HOSPITAL_VISIT) {
            if (const char* notice = rollIllness(me.ailments, chance)) {
                secondBox().show(Purpose::AILMENT_NOTICE, MSGBOX_OK, notice);
            }
        }
        // Saved after the roll, so that a new ailment is stored together with the action that
        // brought it.
        CScSaveMgr::instance().SaveMyLeague();
    } else if (purpose == Purpose::SUPER_SHOT_LIST && result >= 0 && result < kSuperShotCount) {
        prepareAction(BACKDROP_TRAINING_GROUND, ActionScene::kNoStrip,
                      MyLeagueArt::TRAINING_SUPER_SHOT, RES_PZX_MYL_TRAINING);
        m_hub.actionRunning = true;
        // The trainings still to go: if the table asks for 5 and 2 are done, 3 remain.
        m_hub.superShotRemaining =
            menuValue(RES_XLS_SPECIAL_SKILL, SUPER_SHOT_COLUMN_TRAININGS, result) -
            me.superShotTrainings[result];
        m_hub.superShot = result;
    } else if (purpose == Purpose::COST_QUESTION && result == MSGBOX_RESULT_YES) {
        // chooseActivity has already prepared the scene, so a yes only has to set it going.
        m_hub.actionRunning = true;
    }
}

void CScMenuMyLeague::endAction() {
    m_hub.actionRunning = false;
    m_hub.subMenuOpen = false;
    m_mainGrid.moveToItem(0);
    SetLockerButtonAni(-1);
}

// Warns when morale moves into another band below the top one. A fall from 45 to 38 goes from band
// 1 to 2 and warns, while 38 to 30 stays in band 2 and does not.
bool CScMenuMyLeague::warnOfMorale() {
    const int morale = player().morale;
    if (morale == m_previousMorale) {
        return false;
    }
    const int before = moraleBand(m_previousMorale);
    // Stored before the bands are compared, so a change is judged once, whether or not it leads to
    // a warning.
    m_previousMorale = morale;
    const int band = moraleBand(morale);
    if (band == before || band == 0) {
        return false;
    }
    // The box fills in the percent itself: its text has a sign after the number.
    firstBox().show(Purpose::ABILITY_WARNING, MSGBOX_OK,
                    "!CAbility has been decreased by %d%,!C!Ndue to the reduction in morale.",
                    player().LowerFighting());
    return true;
}

// Select opens a screen or tries an action, depending on the top button. The sub-menu is not
// closed here for either, because INIT_HANDLE_MYL_LOCKER and endAction rely on its state later.
void CScMenuMyLeague::keySubMenu() {
    if (m_key == MC_KEY_SELECT) {
        m_hub.sub = m_secondGrid.item();
        switch (m_hub.top) {
            case HUB_INFORMATION:
                return CScProtocol::instance().goForward(kInformationScreens[m_hub.sub]);
            case HUB_TRAINING:
                return chooseTraining(m_hub.sub);
            case HUB_SHOPS:
                return CScProtocol::instance().goForward(kShopScreens[m_hub.sub]);
            default:
                return chooseActivity(m_hub.sub);
        }
    }
    if (m_key == MC_KEY_BACK) {
        m_hub.subMenuOpen = false;
        return SetLockerButtonAni(-1);
    }
    if (m_key == MC_KEY_LEFT || m_key == MC_KEY_RIGHT) {
        CScCommonUI::SetDirection(m_key);
        m_secondGrid.KeyPressed(m_key);
        // Shifts the visible part of the row so that the selected sub-button stays in it.
        m_hub.firstVisible =
            windowFollowing(m_secondGrid.item(), m_hub.firstVisible, kVisibleSubButtons);
        CScProtocol::instance().m_selectionAnimation = 0;
    }
}

void CScMenuMyLeague::keyTopButtons() {
    const int button = m_mainGrid.item();
    if (m_key == MC_KEY_SELECT && button == HUB_MATCH) {
        CScProtocol::instance().goForward(MYL_PRE_RACE);
    } else if (m_key == MC_KEY_SELECT && actionAllowed(button)) {
        SetLockerButtonAni(button);
        m_hub.subMenuOpen = true;
        m_hub.top = button;
        m_hub.firstVisible = 0;
        m_secondGrid.MountKey(nSubButtonCnt[button], 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    } else if (m_key == MC_KEY_BACK) {
        leaveScreen();
    } else if (m_key == MC_KEY_LEFT || m_key == MC_KEY_RIGHT) {
        CScCommonUI::SetDirection(m_key);
        m_mainGrid.KeyPressed(m_key);
        // One further step in the same direction passes over a barred button. That is enough as
        // long as the two that can be barred are not neighbours on the wrapped row.
        if (!actionAllowed(m_mainGrid.item())) {
            m_mainGrid.KeyPressed(m_key);
        }
        CScProtocol::instance().m_selectionAnimation = 0;
    }
}

// Sets the scene without starting it; the caller sets actionRunning, at once or after a question.
// The package comes before the animation in the scene but after it in the parameters.
void CScMenuMyLeague::prepareAction(int backdrop, int strip, int animation, eResHandle package) {
    m_hub.scene = {backdrop, strip, kStripSpeed, package, animation};
    m_hub.actionFrames = 0;
    m_nStripSpeed = kStripSpeed;
}

void CScMenuMyLeague::chooseTraining(int training) {
    using namespace MyLeagueArt;
    if (player().morale == 0) {
        return refuse("!CNot enough morale for training.!C");
    }
    struct Drill {
        int backdrop;
        int strip;
        int animation;
    };
    constexpr Drill kDrills[] = {
        {BACKDROP_TRAINING_GROUND, ActionScene::kNoStrip, TRAINING_SHOT},
        {BACKDROP_TRACK, STRIP_FENCE, TRAINING_SPRINT},
        {BACKDROP_TRAINING_GROUND, ActionScene::kNoStrip, TRAINING_JUGGLE},
        {BACKDROP_TRACK, STRIP_FENCE, TRAINING_HAUL},
    };
    // A super shot has to be picked from a list first, and answerHubBox then starts it. It also
    // has no row in kDrills, so it must leave before the table is indexed.
    if (training == TRAIN_SUPER_SHOT) {
        firstBox().show(Purpose::SUPER_SHOT_LIST, MSGBOX_ACE_SKILL);
        return;
    }
    const Drill& drill = kDrills[training];
    prepareAction(drill.backdrop, drill.strip, drill.animation, RES_PZX_MYL_TRAINING);
    m_hub.actionRunning = true;
}

// Checks what the activity demands, prepares its scene, and either starts it or first asks about
// the cost. No money is taken here.
void CScMenuMyLeague::chooseActivity(int activity) {
    // The aids are numbered in the order of the activities, so adding the activity's number gives
    // the item that helps with it.
    constexpr int kActivityItem = ITEM_FIRST_ACTIVITY_AID + ACTIVITY_FOOTBALL_SCHOOL;
    const MyLeaguePlayer& me = player();
    // A day off stays possible at zero morale, when every other activity is refused.
    if (me.morale == 0 && activity != ACTIVITY_DAY_OFF) {
        return refuse("!CNot enough morale to progress event.!C");
    }
    int cost = 0;
    switch (activity) {
        case ACTIVITY_FOOTBALL_SCHOOL:
            if (me.popularity < 200) {
                return refuse("!CNot enough popularity.!C!N<200 required>");
            }
            if (me.money < 2) {
                return refuse("!CNot enough money.");
            }
            // Holding the football school's item brings the price down from 2 to 1.
            cost = me.permanentItems.holds(kActivityItem) ? 1 : 2;
            break;
        case ACTIVITY_ADVERTISEMENT:
            if (me.popularity < 400) {
                return refuse("!CNot enough popularity.!C!N<400 required>");
            }
            break;
        case ACTIVITY_TELEVISION:
            if (me.popularity < 600) {
                return refuse("!CNot enough popularity.!C!N<600 required>");
            }
            break;
        case ACTIVITY_HOSPITAL_VISIT:
            if (!me.ailments.any()) {
                return refuse("!CYou don't have an illness.");
            }
            if (me.money < 3) {
                return refuse("!CNot enough money.");
            }
            cost = 3;
            break;
        default:
            break;
    }
    const ActivityScene& scene = kActivityScenes[activity];
    prepareAction(scene.backdrop, ActionScene::kNoStrip, scene.animation, RES_PZX_MYL_EVENT_CHAR);
    // Free activities begin at once. For the rest the prepared scene waits, and a no leaves it
    // unused with the sub-menu still open.
    if (cost == 0) {
        m_hub.actionRunning = true;
    } else {
        firstBox().show(Purpose::COST_QUESTION, MSGBOX_YESNO,
                        "!C%dK will be used.!C!NWould you like to continue?", cost);
    }
}
