// Runs the pre-match screens: menu states 4 to 13.
#include <utility>

#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/transitions.h"

namespace {

using UI = CScCommonUI;

// One row of the table that drives the pre-match screens. A null `event` or `draw` means the state
// has no such step, and `scrolledList` is set only where the cursor moves through a list that
// scrolls.
struct Screen {
    MenuState::Id state;
    void (UI::*init)();
    void (UI::*event)();
    void (UI::*draw)(int);
    LineUpView CScProtocol::*scrolledList = nullptr;
};

constexpr Screen kScreens[] = {
    {MenuState::START, &UI::INIT_HANDLER_START, nullptr, nullptr},
    {MenuState::TEAM_SELECT, &UI::INIT_HANDLER_TEAM_SELECT, &UI::EVENT_HANDLER_TEAM_SELECT,
     &UI::Native_Draw_TeamSelect},
    {MenuState::ACE_SELECT, &UI::INIT_HANDLER_ACE_SELECT, &UI::EVENT_HANDLER_ACE_SELECT,
     &UI::Native_Draw_AceSelect},
    {MenuState::RACE_INFO, &UI::INIT_HANDLER_RACE_INFO, &UI::EVENT_HANDLER_RACE_INFO,
     &UI::Native_Draw_RaceInfo},
    {MenuState::RACE_SETTING, &UI::INIT_HANDLER_RACE_SETTING, &UI::EVENT_HANDLER_RACE_SETTING,
     &UI::Native_Draw_RaceSetting},
    {MenuState::MYENTRY_CHANGE, &UI::INIT_HANDLER_MYENTRY_CHANGE, &UI::EVENT_HANDLER_MYENTRY_CHANGE,
     &UI::Native_Draw_MyEntryChange, &CScProtocol::m_userLineUp},
    {MenuState::OPPENTRY_INFO, &UI::INIT_HANDLER_OPPENTRY_INFO, &UI::EVENT_HANDLER_OPPENTRY_INFO,
     &UI::Native_Draw_OppEntryChange, &CScProtocol::m_opponentLineUp},
    {MenuState::STRATEGY_SETTING, &UI::INIT_HANDLER_STRATEGY_SETTING,
     &UI::EVENT_HANDLER_STRATEGY_SETTING, &UI::Native_Draw_StategySetting},
    {MenuState::MYTEAM_INFO, &UI::INIT_HANDLE_MYTEAM_INFO, &UI::EVENT_HANDLE_MYTEAM_INFO,
     &UI::DRAW_HANDLE_MYTEAM_INFO, &CScProtocol::m_myTeamLineUp},
    {MenuState::STRATEGY_CHK, &UI::INIT_HANDLE_STRATEGY_CHK, &UI::EVENT_HANDLE_STRATEGY_CHK,
     &UI::DRAW_HANDLE_STRATEGY_CHK},
};

/// Null outside the pre-match states.
const Screen* currentScreen() {
    for (const Screen& screen : kScreens) {
        if (screen.state == CSStatic::MENU_STATE_) {
            return &screen;
        }
    }
    return nullptr;
}

int firstScreenOf(int mode) {
    // An unknown mode answers NONE, on which INIT_HANDLER_START reserves nothing.
    switch (mode) {
        case MODE_EXHIBITION:
            return MenuState::TEAM_SELECT;
        case MODE_MY_LEAGUE:
            return MenuState::RACE_INFO;
        case MODE_SEASON:
        case MODE_CUP:
            return MenuState::ACE_SELECT;
        default:
            return MenuState::NONE;
    }
}

}  // namespace

void CScCommonUI::RunRace() {
    // One pass of the running screen. A new state is set up before its first drawing, and the
    // drawing comes before the input, so a key shows its effect in the next pass at the earliest.
    if (CSStatic::REQUIRE_INIT_) {
        InitRace();
        CSStatic::REQUIRE_INIT_ = false;
    }
    DrawRace();
    // While input is blocked, EventRace is left out as a whole: no handler runs, advanceAnimations
    // is not called and m_nKey is not emptied.
    if (!CScreenMng::instance().blocksInput()) {
        EventRace();
    }
}

void CScCommonUI::InitRace() {
    if (const Screen* screen = currentScreen()) {
        (this->*screen->init)();
    }
}

void CScCommonUI::DrawRace() {
    const Screen* screen = currentScreen();
    if (screen && screen->draw) {
        // The drawing wants the row on the screen and not in the list: item 7 in a list scrolled
        // to top row 5 is drawn as 2. Screens without a list get the item itself.
        const int topRow =
            screen->scrolledList ? (CScProtocol::instance().*screen->scrolledList).topRow : 0;
        (this->*screen->draw)(m_mainGrid.item() - topRow);
    }
}

void CScCommonUI::EventRace() {
    const Screen* screen = currentScreen();
    // m_slideLock holds back only the handler. The animations below go on, which the carousel
    // needs, as its lock ends by their count.
    if (screen && screen->event && !m_slideLock) {
        (this->*screen->event)();
    }
    CScProtocol::instance().advanceAnimations();
    // Drops a key that no handler took, such as one pressed during a slide, so that it does not
    // act later.
    m_nKey = MC_KEY_NONE;
}

void CScCommonUI::INIT_HANDLER_START() {
    // The start state draws nothing and takes no keys. It only passes on to the first screen that
    // the mode calls for.
    const int screen = firstScreenOf(CScProtocol::instance().m_preMatch.mode);
    if (screen != MenuState::NONE) {
        CSStatic::RESERVE_STATE_(screen);
        m_nKey = MC_KEY_NONE;
    }
}

int CScCommonUI::takeKey() {
    // Takes the key and empties it in one step, so a press is answered once. A second call in the
    // same pass finds no key, which is why handlers keep the result.
    return CScMenuUtility::KeyMap(std::exchange(m_nKey, MC_KEY_NONE));
}

// What the screens' init handlers share. `selects` is passed on to the soft keys; the strategy
// view gives false, having nothing to choose.
void CScCommonUI::openMatchScreen(int screenId, bool selects) {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.restartAnimations();
    protocol.showSoftKeys(true, selects);
    protocol.m_nSoftKeyScreen = screenId;
}
