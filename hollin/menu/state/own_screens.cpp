// Which handlers serve each screen that the menu state runs itself.
#include <utility>

#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/state/menu_state.h"
#include "hollin/platform/jni/java_bridge.h"
#include "hollin/platform/mc/key_codes.h"

// One row of the screen table. A null handler means that the step is skipped, so a row can stop
// after its state and take the defaults for the rest.
struct CScMenuState::Screen {
    using Handler = void (CScMenuState::*)();

    MenuState::Id state = MenuState::NONE;
    UiStatus status = UI_STATUS_NONE;  ///< With none, the shell keeps the last one.
    Handler init = nullptr;
    Handler draw = nullptr;
    Handler event = nullptr;
};

// The table is static, so the returned pointer stays valid after the call. The search goes by
// state, so the order of the rows does not matter.
const CScMenuState::Screen* CScMenuState::screenOf(int state) {
    using namespace MenuState;
    using Self = CScMenuState;
    // The loading tip has no event handler, so a key pressed there is dropped.
    static constexpr Screen kScreens[] = {
        {MAIN_LOGO, UI_STATUS_LOGO, &Self::INIT_HANDLE_MAIN_LOGO, &Self::DRAW_HANDLE_MAIN_LOGO,
         &Self::EVENT_HANDLE_MAIN_LOGO},
        {MAIN_TITLE, UI_STATUS_TITLE, &Self::INIT_HANDLE_MAIN_TITLE, &Self::DRAW_HANDLE_MAIN_TITLE,
         &Self::EVENT_HANDLE_MAIN_TITLE},
        {MAIN_MAINMENU, UI_STATUS_MAIN_MENU, &Self::INIT_HANDLE_MAIN_MAINMENU,
         &Self::DRAW_HANDLE_MAIN_MAINMENU, &Self::EVENT_HANDLE_MAIN_MAINMENU},
        {MAIN_SETUP, UI_STATUS_OPTIONS, &Self::INIT_HANDLE_MAIN_SETUP,
         &Self::DRAW_HANDLE_MAIN_SETUP, &Self::EVENT_HANDLE_MAIN_SETUP},
        {MAIN_HELP, UI_STATUS_HELP, &Self::INIT_HANDLE_MAIN_HELP, &Self::DRAW_HANDLE_MAIN_HELP,
         &Self::EVENT_HANDLE_MAIN_HELP},
        {MAIN_LOADING_TIP, UI_STATUS_LOADING_TIP, &Self::Init_LoadingTipBar,
         &Self::Draw_LoadingTipBar},
        {MAIN_EDITPLAYER, UI_STATUS_NAME_EDITING, &Self::INIT_HANDLE_MAIN_EDITPLAYER,
         &Self::DRAW_HANDLE_MAIN_EDITPLAYER, &Self::EVENT_HANDLE_MAIN_EDITPLAYER},
        {MAIN_TROPHY, UI_STATUS_TROPHY_ROOM, &Self::INIT_HANDLE_MAIN_TROPHY,
         &Self::DRAW_HANDLE_MAIN_TROPHY, &Self::EVENT_HANDLE_MAIN_TROPHY},
        {MAIN_EX_HELP, UI_STATUS_EXTRA_HELP, &Self::INIT_HANDLE_MAIN_EX_HELP,
         &Self::DRAW_HANDLE_MAIN_EX_HELP, &Self::EVENT_HANDLE_MAIN_EX_HELP},
        // These draw nothing and read no key.
        {MAIN_GIFT},
        {MAIN_SPECIAL, UI_STATUS_FIRST_EMPTY_SCREEN},
        {MAIN_RANKING, UI_STATUS_SECOND_EMPTY_SCREEN},
        {PAVLOD_UPLOAD},
        {PAVLOD_DOWNLOAD},
    };
    for (const Screen& screen : kScreens) {
        if (screen.state == state) {
            return &screen;
        }
    }
    return nullptr;
}

// Runs when REQUIRE_INIT_ is set, before the new screen's first drawing. The status is changed
// before the screen's own handler is called.
void CScMenuState::InitProcess() {
    // The exchange clears the flag as it reads it, so InitMain runs just once. It comes before the
    // screen's handler, which can therefore count on the required files having been loaded or
    // created.
    if (std::exchange(m_bFirstInit, false)) {
        InitMain();
    }
    const Screen* screen = screenOf(CSStatic::MENU_STATE_);
    if (screen && screen->status != UI_STATUS_NONE) {
        changeUIStatus(screen->status);
    }
    if (screen && screen->init) {
        (this->*screen->init)();
    }
}

// Runs on each frame of an own screen, even while a transition blocks input, so a handler must not
// depend on EventProcess having run.
void CScMenuState::DrawProcess() {
    if (const Screen* screen = screenOf(CSStatic::MENU_STATE_); screen && screen->draw) {
        (this->*screen->draw)();
    }
}

void CScMenuState::EventProcess() {
    if (const Screen* screen = screenOf(CSStatic::MENU_STATE_); screen && screen->event) {
        (this->*screen->event)();
    }
    // The counters advance for every own screen, with or without a handler, but only after the
    // handler, which still sees the values that were drawn.
    CScProtocol::instance().advanceAnimations();
    // The key is used up here. Run clears it again for the frames that do not come this way.
    m_nKey = MC_KEY_NONE;
}

// This and the handlers below only forward, so that the shell's table can hold members of one
// class while CScCommonUI does the work.
void CScMenuState::INIT_HANDLE_MAIN_SETUP() {
    CScCommonUI::instance().INIT_HANDLE_MAIN_SETUP();
}

void CScMenuState::DRAW_HANDLE_MAIN_SETUP() {
    CScCommonUI::instance().DRAW_HANDLE_MAIN_SETUP();
}

// The key need not be passed on, because OnKeyPress has already put a copy into CScCommonUI.
void CScMenuState::EVENT_HANDLE_MAIN_SETUP() {
    CScCommonUI::instance().EVENT_HANDLE_MAIN_SETUP();
}

void CScMenuState::INIT_HANDLE_MAIN_HELP() {
    CScCommonUI::instance().INIT_HANDLE_MAIN_HELP();
}

void CScMenuState::DRAW_HANDLE_MAIN_HELP() {
    CScCommonUI::instance().DRAW_HANDLE_MAIN_HELP();
}

void CScMenuState::EVENT_HANDLE_MAIN_HELP() {
    CScCommonUI::instance().EVENT_HANDLE_MAIN_HELP();
}

void CScMenuState::INIT_HANDLE_MAIN_EDITPLAYER() {
    CScCommonUI::instance().INIT_HANDLE_MAIN_EDITPLAYER();
}

void CScMenuState::DRAW_HANDLE_MAIN_EDITPLAYER() {
    CScCommonUI::instance().DRAW_HANDLE_MAIN_EDITPLAYER();
}

void CScMenuState::EVENT_HANDLE_MAIN_EDITPLAYER() {
    CScCommonUI::instance().EVENT_HANDLE_MAIN_EDITPLAYER();
}
