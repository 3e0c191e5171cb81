// The career's loop: a new career or a continued one, the events, the hub, the match and the
// manager's judgement, and round again.

#include "hollin/career/my_league/my_league_menu.h"

#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/draw/player_images.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/screen_ids.h"
#include "hollin/menu/ui/transitions.h"

namespace {

using namespace MenuState;

using MyLeagueSave::career;

}  // namespace

CScMenuMyLeague::CScMenuMyLeague() = default;

CScMenuMyLeague::~CScMenuMyLeague() = default;

// Runs once-only set-up for the state in MENU_STATE_. MYL_NEW and MYL_CONTINUE have a case here
// but none in DrawProcess or handleInput, because their handlers only prepare and pass on to
// another state. A new state of the career needs its case in each of the three switches that it
// uses; a state without one is passed over silently.
void CScMenuMyLeague::InitProcess() {
    switch (CSStatic::MENU_STATE_) {
        case MYL_NEW:
            return INIT_HANDLE_MYL_NEW();
        case MYL_CONTINUE:
            return INIT_HANDLE_MYL_CONTINUE();
        case MYL_SELECT_POS:
            return INIT_HANDLE_MYL_SELECT_POS();
        case MYL_COUNTRY_SELECT:
            return INIT_HANDLE_MYL_COUNTRY_SELECT();
        case MYL_SET_MY:
            return INIT_HANDLE_MYL_SET_MY();
        case MYL_LOCKER:
            return INIT_HANDLE_MYL_LOCKER();
        case MYL_MYITEMNSKILL:
            return INIT_HANDLE_MYL_MYITEMNSKILL();
        case MYL_MYINFO:
            return INIT_HANDLE_MYL_MYINFO();
        case MYL_MYRECORD:
            return INIT_HANDLE_MYL_MYRECORD();
        case MYL_TEAMRECORD:
            return INIT_HANDLE_MYL_TEAMRECORD();
        case MYL_SHOP_WEAR:
            return INIT_HANDLE_MYL_SHOP_WEAR();
        case MYL_SHOP_VOLATILE:
            return INIT_HANDLE_MYL_SHOP_VOLATILE();
        case MYL_SHOP_NONVOLATILE:
            return INIT_HANDLE_MYL_SHOP_NONVOLATILE();
        case MYL_EVENTSCRIPT:
            return INIT_HANDLE_MYL_EVENTSCRIPT();
        case MYL_PRE_RACE:
            return INIT_HANDLE_MYL_PRE_RACE();
        case MYL_DIRECTOR_JUDGE:
            return INIT_HANDLE_MYL_DIRECTOR_JUDGE();
        case MYL_NEXT_YEAR:
            return INIT_HANDLE_MYL_NEXT_YEAR();
        default:
            return;
    }
}

// Two states are not drawn by this class itself: the match preparation is drawn by m_race and the
// change of year by the shared UI.
void CScMenuMyLeague::DrawProcess() {
    switch (CSStatic::MENU_STATE_) {
        case MYL_SELECT_POS:
            return DRAW_HANDLE_MYL_SELECT_POS();
        case MYL_COUNTRY_SELECT:
            return DRAW_HANDLE_MYL_COUNTRY_SELECT();
        case MYL_SET_MY:
            return DRAW_HANDLE_MYL_SET_MY();
        case MYL_LOCKER:
            return DRAW_HANDLE_MYL_LOCKER();
        case MYL_MYITEMNSKILL:
            return DRAW_HANDLE_MYL_MYITEMNSKILL();
        case MYL_MYINFO:
            return DRAW_HANDLE_MYL_MYINFO();
        case MYL_MYRECORD:
            return DRAW_HANDLE_MYL_MYRECORD();
        case MYL_TEAMRECORD:
            return DRAW_HANDLE_MYL_TEAMRECORD();
        case MYL_SHOP_WEAR:
            return DRAW_HANDLE_MYL_SHOP_WEAR();
        case MYL_SHOP_VOLATILE:
            return DRAW_HANDLE_MYL_SHOP_VOLATILE();
        case MYL_SHOP_NONVOLATILE:
            return DRAW_HANDLE_MYL_SHOP_NONVOLATILE();
        case MYL_EVENTSCRIPT:
            return DRAW_HANDLE_MYL_EVENTSCRIPT();
        case MYL_PRE_RACE:
            return m_race.Draw();
        case MYL_DIRECTOR_JUDGE:
            return DRAW_HANDLE_MYL_DIRECTOR_JUDGE();
        case MYL_NEXT_YEAR:
            return CScCommonUI::instance().DRAW_HANDLE_NEXT_YEAR();
        default:
            return;
    }
}

// Handlers read the key from m_key, and only the race manager gets it as an argument.
// MYL_NEXT_YEAR has no case, so no key reaches that screen from here.
void CScMenuMyLeague::handleInput() {
    switch (CSStatic::MENU_STATE_) {
        case MYL_SELECT_POS:
            return EVENT_HANDLE_MYL_SELECT_POS();
        case MYL_COUNTRY_SELECT:
            return EVENT_HANDLE_MYL_COUNTRY_SELECT();
        case MYL_SET_MY:
            return EVENT_HANDLE_MYL_SET_MY();
        case MYL_LOCKER:
            return EVENT_HANDLE_MYL_LOCKER();
        case MYL_MYITEMNSKILL:
            return EVENT_HANDLE_MYL_MYITEMNSKILL();
        case MYL_MYINFO:
            return EVENT_HANDLE_MYL_MYINFO();
        case MYL_MYRECORD:
            return EVENT_HANDLE_MYL_MYRECORD();
        case MYL_TEAMRECORD:
            return EVENT_HANDLE_MYL_TEAMRECORD();
        case MYL_SHOP_WEAR:
            return EVENT_HANDLE_MYL_SHOP_WEAR();
        case MYL_SHOP_VOLATILE:
            return EVENT_HANDLE_MYL_SHOP_VOLATILE();
        case MYL_SHOP_NONVOLATILE:
            return EVENT_HANDLE_MYL_SHOP_NONVOLATILE();
        case MYL_EVENTSCRIPT:
            return EVENT_HANDLE_MYL_EVENTSCRIPT();
        case MYL_PRE_RACE:
            return m_race.Event(m_key);
        case MYL_DIRECTOR_JUDGE:
            return EVENT_HANDLE_MYL_DIRECTOR_JUDGE();
        default:
            return;
    }
}

// The handler runs before the counters move and before the key is cleared, so it sees the key that
// was set for this pass.
void CScMenuMyLeague::EventProcess() {
    handleInput();
    CScProtocol& protocol = CScProtocol::instance();
    // The event script paces its lines with the screen counter itself.
    if (CSStatic::MENU_STATE_ != MYL_EVENTSCRIPT) {
        ++protocol.m_screenAnimation;
    }
    // This counter runs in every state, the event script included. The belongings screen takes its
    // cursor's blinking from it.
    ++protocol.m_selectionAnimation;
    // A key counts for one pass only. Left in place, it would be handled again on the next pass,
    // and the cursor would keep moving.
    m_key = MC_KEY_NONE;
}

// Reads MENU_STATE_ as the state being left, so it has to run before that variable takes the next
// state.
void CScMenuMyLeague::EndProcess() {
    const int leaving = CSStatic::MENU_STATE_;
    if (leaving == MYL_MYINFO || leaving == MYL_SHOP_WEAR || leaving == MYL_SET_MY ||
        leaving == MYL_SELECT_POS) {
        // The portrait and its look number go together: -1 stands for no portrait, as it does in a
        // new object, so the number never describes a portrait that has been freed.
        m_portrait.reset();
        m_portraitLook = -1;
    }
    // The card starts the charm's sparkles while it draws, and they are not tied to the portrait.
    // Without this they would outlive the screen that they belong to.
    if (leaving == MYL_MYINFO || leaving == MYL_SHOP_WEAR) {
        CGsParticleMgr::instance().DeleteAllEmitter();
    }
}

// The block is reset first and saved second; the other way round, the save would keep the career
// as it was before the reset. Both happen before the club is chosen, so the save already holds the
// fresh career during the creation.
void CScMenuMyLeague::INIT_HANDLE_MYL_NEW() {
    CScSaveMgr::instance().InitMyLeague();
    CScSaveMgr::instance().SaveMyLeague();
    passOnTo(MYL_COUNTRY_SELECT);
}

// A continued career enters through the event script and not through the hub, so events and
// endings that are due get their turn first.
void CScMenuMyLeague::INIT_HANDLE_MYL_CONTINUE() {
    passOnTo(MYL_EVENTSCRIPT);
}

void CScMenuMyLeague::INIT_HANDLE_MYL_COUNTRY_SELECT() {
    // Set before the shared screen opens, because the team selection tells by this flag that it is
    // choosing a club for my league.
    CScProtocol::instance().m_nameEditing.myLeagueCountrySelect = true;
    CScCommonUI::instance().INIT_HANDLE_MAIN_EDITPLAYER();
}

// The club is chosen on the team selection that the careers share, which reads the flag.
void CScMenuMyLeague::EVENT_HANDLE_MYL_COUNTRY_SELECT() {
    CScCommonUI::instance().EVENT_HANDLE_MAIN_EDITPLAYER();
}

void CScMenuMyLeague::DRAW_HANDLE_MYL_COUNTRY_SELECT() {
    CScCommonUI::instance().DRAW_HANDLE_MAIN_EDITPLAYER();
}

// Hands the two static checkers to the event manager as plain function pointers, so it can ask
// about endings without holding a pointer to this menu.
EndingChecks CScMenuMyLeague::endingChecks() const {
    return {&CScMenuMyLeague::ENDING_CHECKER, &CScMenuMyLeague::BadEndingChecker};
}

void CScMenuMyLeague::INIT_HANDLE_MYL_EVENTSCRIPT() {
    m_events.enterScreen(endingChecks());
}

void CScMenuMyLeague::bindRace() {
    m_race.bindCurrentMode();
}

// The order matters: the choices are emptied, then given their mode, then the race manager is
// bound to the current mode, and only after that does it set its stage and initialise. Binding
// earlier would happen before the mode is written.
void CScMenuMyLeague::INIT_HANDLE_MYL_PRE_RACE() {
    openModeScreen(SCREEN_ID_COMPETITION);
    PreMatchArea& choices = CScProtocol::instance().m_preMatch;
    // Comes before the mode is set, so that nothing chosen for an earlier match is carried over
    // and the new mode is not lost.
    choices.reset();
    choices.mode = MODE_MY_LEAGUE;
    bindRace();
    m_race.SettingStage();
    m_race.Init();
}

void CScMenuMyLeague::INIT_HANDLE_MYL_NEXT_YEAR() {
    constexpr uint32_t kFadeMilliseconds = 1500;
    // The fade takes 1.5 seconds and is asked for before the shared screen of the new year sets
    // itself up.
    CScreenMng::instance().SetMode(SCREEN_MODE_FADE_IN, 0, WIPE_RANDOM, kFadeMilliseconds);
    CScCommonUI::INIT_HANDLE_NEXT_YEAR();
}
